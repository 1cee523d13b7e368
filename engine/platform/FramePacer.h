#pragma once

namespace brumvex {

/// Decides how many logic frames to run before each picture, so that they keep pace with a real clock.
class FramePacer {
public:
    /// After a longer stall the game goes on where it was, instead of rushing to catch up.
    static constexpr int kMostFrames = 10;

    /// The frames that have become due by `now`, in seconds since any fixed moment. They count as run.
    int TakeDueFrames(double now);

    /// Seconds from `now` until the next one is due.
    double Wait(double now) const { return _nextFrame - now; }

private:
    double _nextFrame = 0;
    bool _started = false;
};

} // namespace brumvex
