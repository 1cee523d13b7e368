#pragma once

#include "engine/base/Event.h"

namespace brumvex {

/// Shows our other games in the place of an advert, on platforms that can.
struct PluginAndoidCrossPromo {
    Action RewardSuccess; ///< Its video was watched
    Action CloseCross;

    static PluginAndoidCrossPromo& Instance();
};

} // namespace brumvex
