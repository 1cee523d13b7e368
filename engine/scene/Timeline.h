#pragma once

#include "engine/scene/Time.h"

namespace brumvex {

/// The state behind `Time`, which only the engine's loop advances.
struct Timeline {
    std::int64_t frame = 0;
    double now = 0;
    float frameDelta = Time::RealDelta();
    float scale = 1;
    float step = Time::kDefaultStep;
    float runningStep = 0; ///< The length of the step under way; 0 outside one
    /// Counted in steps, not seconds, so that shortening the step does not set off a burst of them.
    double stepsOwed = 0;

    void BeginFrame();
    bool IsStepDue() const;
};

} // namespace brumvex
