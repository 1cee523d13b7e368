#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"

namespace brumvex {

bool Control::IsUsable() const
{
    for (Ref<Object> object = Owner(); object; object = object->Parent())
        if (const auto group = object->Get<Group>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable && IsActiveAndEnabled();
}

} // namespace brumvex
