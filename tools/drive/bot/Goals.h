#pragma once

#include "engine/scene/Object.h"

namespace brumvex {

class Level_Controller;

/// Something to drive at.
struct Goal {
    Ref<Object> object;
    bool isPrey = false; ///< It is to be bitten or smashed, not merely reached
};

/// What a sensible player would drive at now: the nearest thing that serves the main mission, or first aid when hurt
/// unless `keepsFighting`. It prefers `current` unless something else is clearly nearer, and passes over `shunned` if
/// there is anything else.
Goal ChooseGoal(Level_Controller& level, const Ref<Object>& current, const Ref<Object>& shunned, bool keepsFighting);

} // namespace brumvex
