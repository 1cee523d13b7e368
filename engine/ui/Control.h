#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace brumvex {

/// A widget that the player works with the pointer.
class Control : public WidgetPart, public PointerHandler {
public:
    bool interactable = true; ///< Off, it still stops the pointer but does nothing

    FIELDS(Control, interactable)

    /// It is active, enabled and interactable, and no `Group` above it says otherwise.
    bool IsUsable() const;
};

} // namespace brumvex
