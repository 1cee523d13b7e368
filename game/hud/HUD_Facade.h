#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// The entry of the interface in a level.
class HUD_Facade : public Component {
public:
    void PauseOpen() {}
    /// As the pause panel's own button does.
    void PauseResumePress() {}
};

} // namespace brumvex
