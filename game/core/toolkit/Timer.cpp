/*
 * Runs a countdown as a sequence that advances once a frame and finishes through `End`.
 */
#include "game/core/toolkit/Timer.h"

#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(Timer)

void Timer::Run(float seconds)
{
    if (IsRunned)
        LogError("Timer Can not Run when: IsRunned == true");
    else
        _countdown = StartSequence(CountDown(seconds));
}

void Timer::End()
{
    Stop();
    onEnd.Raise();
}

Sequence Timer::CountDown(float seconds)
{
    while (seconds > 0) {
        seconds -= Time::Delta();
        // The last tick can be negative: 0.1 left minus a delta of 0.3 reports -0.2, and `onEnd`
        // follows a frame later.
        onTick.Raise(seconds);
        co_await NextFrame();
    }
    End();
}

} // namespace brumvex
