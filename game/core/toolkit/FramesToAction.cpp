/*
 * Counts frames towards an action and drives hand-advanced coroutines, both by way of a
 * `NextFrame` call from the owner.
 */
#include "game/core/toolkit/FramesToAction.h"

namespace brumvex {

void FramesToAction::NextFrame()
{
    // Equality makes it fire once, as the count then climbs past the limit until `Reset`. The
    // repeater resets after its action, so a limit of 3 fires on calls 3, 6 and 9.
    if (++_curFrame == _maxFrame)
        InvokeAction();
}

void FramesToAction::InvokeAction()
{
    if (_action)
        _action();
}

void RepeatersFramesToAction::InvokeAction()
{
    FramesToAction::InvokeAction();
    Reset();
}

FrameRoutine::FrameRoutine(Coroutine coroutine)
    : _frame(coroutine.address(), [](void* frame) { Coroutine::from_address(frame).destroy(); })
{}

std::optional<int> FrameRoutine::Advance() const
{
    // The routine may drop its owner's hold on it while it runs.
    const std::shared_ptr<void> frame = _frame;
    const Coroutine coroutine = Coroutine::from_address(frame.get());
    if (!coroutine.done())
        coroutine.resume();
    return coroutine.done() ? std::nullopt : std::optional(coroutine.promise().yielded);
}

void FramesCoroutineHandler::Run()
{
    if (_curState == State::Stoped)
        throw Error("Can not run corountine, because coroutine has been stopped");
    _curState = State::Running;
}

void FramesCoroutineHandler::Stop()
{
    _routine.reset();
    _curState = State::Stoped;
}

void FramesCoroutineHandler::WaitFrames(int framesWait)
{
    _curState = State::RunningWaitFrames;
    _framesLeft = framesWait;
}

bool FramesCoroutineHandler::NextFrame()
{
    if (!IsRunning())
        return false;
    // After `co_yield 3` the count goes 2, 1, 0, and the third call resumes the routine.
    if (_curState == State::RunningWaitFrames && --_framesLeft != 0)
        return true;

    _curState = State::Running;
    const Lifeline life = _life.Life();
    // The routine may destroy this handler, so `life` is tested before any member is touched
    // again.
    const std::optional<FrameRoutine> running = _routine;
    const std::optional<int> wait = running ? running->Advance() : std::nullopt;
    if (!life.Target())
        return false;
    // A routine that paused, stopped or replaced itself has already set the state; its yielded
    // count is dropped rather than overwriting that.
    if (running != _routine || !IsRunning())
        return IsRunning();

    if (wait)
        WaitFrames(*wait);
    else
        _curState = State::End;
    return IsRunning();
}

} // namespace brumvex
