#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace brumvex {

struct SequenceRun;

/// What a sequence can wait for. Make one with the functions below. Each takes at least a frame or a step.
struct Wait {
    enum class Kind { Frames, Step, EndOfFrame, GameTime, RealTime };
    Kind kind;
    float amount;
};

inline Wait NextFrame()
{
    return {Wait::Kind::Frames, 1};
}
inline Wait Frames(int count)
{
    return {Wait::Kind::Frames, float(count)};
}
/// Resumes after the next physics step and its contact events.
inline Wait NextStep()
{
    return {Wait::Kind::Step, 0};
}
/// Resumes after the late callbacks.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}
inline Wait Seconds(float gameSeconds)
{
    return {Wait::Kind::GameTime, gameSeconds};
}
inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

/// Names a started sequence. Stopping one that has ended, or an empty handle, is harmless.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A sequence that stops itself still runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<SequenceRun> _run;
};

/// A coroutine that describes what happens over time. Start it with `Component::StartSequence`, or `co_await` it in
/// another. It can `co_await` a `Wait`, a `Sequence`, or the `SequenceHandle` of one that runs elsewhere.
///
/// Take parameters by value, and do not write one as a lambda with captures: both would dangle after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    ~Sequence();

private:
    friend struct SequenceRun;
    explicit Sequence(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

struct Sequence::promise_type {
    SequenceRun* run = nullptr;

    Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Sequence&& inner);
    std::suspend_always await_transform(const SequenceHandle& other);
};

/// Tests the condition at once, and then every frame.
Sequence Until(std::function<bool()> condition);

} // namespace brumvex
