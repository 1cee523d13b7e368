/*
 * Runs coroutines that stretch over many frames. A run keeps a stack of nested sequences and
 * resumes the innermost; a `co_await` goes through `await_transform`, which records a wait in the
 * run or pushes an inner sequence. `Sequences::ResumeDue` is given a moment of the frame and
 * resumes the runs whose wait is over, measured against the shared `Timeline`.
 */
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/SequenceRun.h"
#include "engine/scene/Timeline.h"

namespace brumvex {

bool SequenceHandle::IsRunning() const
{
    const auto run = _run.lock();
    return run && !run->isStopped;
}

void SequenceHandle::Stop() const
{
    if (const auto run = _run.lock())
        run->Stop();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept
{
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Sequence::~Sequence()
{
    if (_coroutine)
        _coroutine.destroy();
}

void Sequence::promise_type::unhandled_exception()
{
    Guarded([] { throw; });
    // The coroutine is still executing, so this only sets the flag; `Resume` unwinds once control
    // is back.
    run->Stop();
}

std::suspend_always Sequence::promise_type::await_transform(Wait wait)
{
    run->BeginWait(wait);
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(Sequence&& inner)
{
    // The run is not waiting yet, so the loop in `Resume` starts the inner sequence at once, in
    // the same frame.
    run->Push(std::move(inner));
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(const SequenceHandle& other)
{
    if (other.IsRunning()) {
        // This clears `awaited`, so the assignment has to follow.
        run->BeginWait(NextFrame());
        run->awaited = other;
    }
    return {};
}

Sequence Until(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
}

void SequenceRun::Push(Sequence sequence)
{
    sequence._coroutine.promise().run = this;
    stack.push_back(std::move(sequence));
}

void SequenceRun::BeginWait(Wait wait)
{
    // Sums of frame times fall a hair short of round numbers; without this a wait would last a frame too long.
    constexpr double kTolerance = 1e-4;
    const Timeline& timeline = Service<Timeline>();
    isWaiting = true;
    moment = Moment::Frame;
    dueFrame = timeline.frame + 1;
    dueTime = 0;
    awaited = {};

    switch (wait.kind) {
    case Wait::Kind::Frames: dueFrame = timeline.frame + std::max(1, int(wait.amount)); break;
    case Wait::Kind::GameTime: dueTime = timeline.now + wait.amount - kTolerance; break;
    case Wait::Kind::RealTime: {
        // Half a second gives ceil(0.4999 * 60) = 30 frames; the cap keeps the conversion to an
        // integer in range.
        const double frames = std::ceil((std::min(double(wait.amount), 1e9) - kTolerance) * Time::kFramesPerSecond);
        dueFrame = timeline.frame + std::int64_t(std::max(1.0, frames));
        break;
    }
    case Wait::Kind::Step:
    case Wait::Kind::EndOfFrame:
        moment = wait.kind == Wait::Kind::Step ? Moment::Step : Moment::EndOfFrame;
        // Already past, so the next call for that moment resumes the run, even within this frame.
        dueFrame = 0;
        break;
    }
}

void SequenceRun::Resume()
{
    isExecuting = true;
    isWaiting = false;
    while (!isWaiting && !isStopped) {
        // Copied, because the resumed code may push onto the stack and move its elements.
        const Sequence::Coroutine innermost = stack.back()._coroutine;
        innermost.resume();
        if (innermost.done())
            stack.pop_back();
        isStopped |= stack.empty();
    }
    isExecuting = false;
    if (isStopped)
        Unwind();
}

void SequenceRun::Stop()
{
    if (!std::exchange(isStopped, true) && !isExecuting)
        Unwind();
}

void SequenceRun::Unwind()
{
    // Innermost first, since an inner sequence may refer to locals of the one awaiting it.
    while (!stack.empty())
        stack.pop_back();
}

void Sequences::ResumeDue(SequenceRun::Moment moment)
{
    const Timeline& timeline = Service<Timeline>();
    // By index, because resuming adds runs; those have had their turn already.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        // The list may grow during the call, but it holds pointers, so this reference stays valid.
        SequenceRun& run = *_runs[i];
        if (!run.isStopped && run.moment == moment && timeline.frame >= run.dueFrame && timeline.now >= run.dueTime &&
            !run.awaited.IsRunning())
            run.Resume();
    }
    std::erase_if(_runs, [](const auto& run) { return run->isStopped; });
}

} // namespace brumvex
