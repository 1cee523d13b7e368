#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// Counts seconds of game time down.
class Timer : public Component {
public:
    bool IsRunned = false; ///< The owner's own flag; while it is set, `Run` is refused
    Event<float> onTick;   ///< Every frame, with the seconds that are left
    Event<> onEnd;

    /// The first tick comes inside the call.
    void Run(float seconds);
    void Stop() { _countdown.Stop(); }
    /// Stops, and raises `onEnd`.
    void End();

private:
    Sequence CountDown(float seconds);

    SequenceHandle _countdown;
};

} // namespace brumvex
