#pragma once

#include "game/core/toolkit/Singletons.h"

namespace brumvex {

class HUD_Facade;

/// The running level's entry.
class Level_Controller : public Component {
public:
    Ref<HUD_Facade> HUD;

    /// Empty outside a level.
    static Ref<Level_Controller> Instance() { return SceneInstance<Level_Controller>(); }
};

} // namespace brumvex
