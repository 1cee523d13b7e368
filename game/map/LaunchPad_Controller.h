#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// The launch pad scene's entry.
class LaunchPad_Controller : public Component {
public:
    Event<> onShowLaunchPad; ///< The launch pad is on top of the states again

    /// Empty outside the launch pad.
    static Ref<LaunchPad_Controller> Instance();
    /// Without a launch pad, requests for it lead to the map, and the button that would lead there is hidden.
    static bool IsAvailable();
};

} // namespace brumvex
