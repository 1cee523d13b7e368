#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// The last scene: gives the save a moment, and ends the program.
class ExitSceneScr : public Component {
    void OnStart() override { StartSequence(Run()); }
    Sequence Run();
};

} // namespace brumvex
