/*
 * Finds the loaded scene's shared panels through the SceneInstance lookup.
 */
#include "game/map/IBaseUI.h"

#include "game/core/toolkit/Singletons.h"

namespace brumvex {

Ref<IBaseUI> IBaseUI::Current()
{
    return SceneInstance<IBaseUI>();
}

} // namespace brumvex
