#pragma once

#include <cstdint>

/// Logic runs at exactly 60 frames to the real second; game time is real time times the scale.
namespace brumvex::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kDefaultStep = 0.02f;

/// Game seconds that this frame covers; inside a physics step, the step's length.
float Delta();
/// Real seconds that a frame covers.
constexpr float RealDelta()
{
    return 1.0f / kFramesPerSecond;
}
/// Game seconds since the engine started.
float Now();
/// Real seconds since the engine started, counted in frames.
double RealNow();
std::int64_t FrameCount();

float Scale();
/// Takes effect with the next frame, except that 0 also stops this frame's remaining steps. Scene loads leave it alone.
void SetScale(float scale);

/// Game seconds in a physics step. At 0 no step runs.
float Step();
void SetStep(float seconds);
bool IsInStep();
/// How far this frame lies between the last step and the next, 0..1.
float StepFraction();

} // namespace brumvex::Time
