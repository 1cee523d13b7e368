#pragma once

#include "engine/base/Event.h"

#include <coroutine>
#include <optional>

namespace brumvex {

/// Counts calls, and runs an action once when the count reaches a limit. A limit of 0 or less is never reached.
class FramesToAction {
public:
    FramesToAction() = default;
    FramesToAction(int maxFrame, Action action) : _maxFrame(maxFrame), _action(std::move(action)) {}
    virtual ~FramesToAction() = default;

    void NextFrame();
    void Reset() { _curFrame = 0; }
    /// Leaves the count as it is.
    void SetMaxFrames(int count) { _maxFrame = count; }
    virtual void InvokeAction();

private:
    long _curFrame = 0;
    int _maxFrame = 0;
    Action _action;
};

/// Runs its action every `maxFrame` calls.
class RepeatersFramesToAction : public FramesToAction {
public:
    using FramesToAction::FramesToAction;

    void InvokeAction() override;
};

/// A coroutine that its owner advances by hand: `co_yield 3` resumes on the third call from now. Take parameters by
/// value.
class [[nodiscard]] FrameRoutine {
public:
    struct promise_type {
        int yielded = 0;

        FrameRoutine get_return_object() { return FrameRoutine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int frames)
        {
            yielded = frames;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    /// Runs to the next yield and gives its count; nothing once the routine has finished.
    std::optional<int> Advance() const;
    bool operator==(const FrameRoutine&) const = default;

private:
    using Coroutine = std::coroutine_handle<promise_type>;
    explicit FrameRoutine(Coroutine coroutine);

    std::shared_ptr<void> _frame;
};

/// Drives a `FrameRoutine`, one call for each frame or physics step. The routine may pause, stop or replace it.
class FramesCoroutineHandler {
public:
    enum class State { UnStarted, Running, RunningWaitFrames, Paused, Stoped, End };

    FramesCoroutineHandler() = default;
    explicit FramesCoroutineHandler(FrameRoutine routine) : _routine(std::move(routine)) {}

    /// An `Error` once it has been stopped.
    void Run();
    void Pause() { _curState = State::Paused; }
    void Stop();
    /// Whether the routine is still running.
    bool NextFrame();
    void WaitFrames(int framesWait);
    bool IsRunning() const { return _curState == State::Running || _curState == State::RunningWaitFrames; }

private:
    std::optional<FrameRoutine> _routine;
    long _framesLeft = 0;
    State _curState = State::UnStarted;
    Tracked _life; ///< Tells whether the routine has destroyed its handler
};

} // namespace brumvex
