#pragma once

#include "engine/scene/Sequence.h"

#include <cstdint>
#include <vector>

namespace brumvex {

/// One started sequence, with those it is nested in the middle of.
struct SequenceRun {
    /// The three places in a frame at which sequences resume.
    enum class Moment { Step, Frame, EndOfFrame };

    std::vector<Sequence> stack;
    Moment moment = Moment::Frame;
    std::int64_t dueFrame = 0;
    double dueTime = 0;
    SequenceHandle awaited;
    bool isWaiting = false;
    bool isExecuting = false;
    bool isStopped = false;

    void Push(Sequence sequence);
    void BeginWait(Wait wait);
    /// Runs on to the next wait, or to the end.
    void Resume();
    void Stop();

private:
    void Unwind();
};

/// Owns the running sequences and resumes them in the order in which they started.
class Sequences {
public:
    void Add(std::shared_ptr<SequenceRun> run) { _runs.push_back(std::move(run)); }
    void ResumeDue(SequenceRun::Moment moment);

private:
    std::vector<std::shared_ptr<SequenceRun>> _runs;
};

} // namespace brumvex
