/*
 * Advances the shared `Timeline` by one frame and answers the `Time` functions from it.
 */
#include "engine/base/Math.h"
#include "engine/base/Services.h"
#include "engine/scene/Timeline.h"

namespace brumvex {

void Timeline::BeginFrame()
{
    constexpr double kMaxStepsPerFrame = 100;
    ++frame;
    frameDelta = Time::RealDelta() * scale;
    now += double(scale) / Time::kFramesPerSecond;
    // At scale 1 and a step of 0.02, a frame owes 1/60/0.02 = 0.83 of a step. The cap limits the
    // backlog when the scale is large or the step tiny.
    if (step > 0)
        stepsOwed = std::min(stepsOwed + double(scale) / Time::kFramesPerSecond / step, kMaxStepsPerFrame);
}

bool Timeline::IsStepDue() const
{
    // The tolerance makes up for rounding in the sum of fractions.
    return step > 0 && scale > 0 && stepsOwed > 1 - 1e-5;
}

float Time::Delta()
{
    const Timeline& timeline = Service<Timeline>();
    return timeline.runningStep > 0 ? timeline.runningStep : timeline.frameDelta;
}

float Time::Now()
{
    return float(Service<Timeline>().now);
}

double Time::RealNow()
{
    return double(FrameCount()) / kFramesPerSecond;
}

std::int64_t Time::FrameCount()
{
    return Service<Timeline>().frame;
}

float Time::Scale()
{
    return Service<Timeline>().scale;
}

void Time::SetScale(float scale)
{
    // Negative values become 0, as game time must not run backwards.
    Service<Timeline>().scale = std::max(0.0f, scale);
}

float Time::Step()
{
    return Service<Timeline>().step;
}

void Time::SetStep(float seconds)
{
    Service<Timeline>().step = std::max(0.0f, seconds);
}

bool Time::IsInStep()
{
    return Service<Timeline>().runningStep > 0;
}

float Time::StepFraction()
{
    return Clamp01(float(Service<Timeline>().stepsOwed));
}

} // namespace brumvex
