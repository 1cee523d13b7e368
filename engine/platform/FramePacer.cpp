#include "engine/platform/FramePacer.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace brumvex {

int FramePacer::TakeDueFrames(double now)
{
    constexpr double kFrame = 1.0 / Time::kFramesPerSecond;
    // On a 60 Hz display the calls come just about when a frame is due. Without some slack their jitter would give
    // two frames and none by turns.
    constexpr double kSlack = kFrame / 4;

    _nextFrame = _started ? std::max(_nextFrame, now - (kMostFrames - 1) * kFrame) : now;
    _started = true;
    if (_nextFrame > now + kSlack)
        return 0;
    const int due = std::max(static_cast<int>((now - _nextFrame - kSlack) / kFrame) + 1, 1);
    _nextFrame += due * kFrame;
    return due;
}

} // namespace brumvex
