#pragma once

#include "game/core/toolkit/Singletons.h"

namespace brumvex {

/// Averages the frame rate over intervals of real time.
class FrameRateSampler {
public:
    /// Call it once a frame; after each `interval` of seconds there is a new sample.
    void CountFrame(float interval);

    float Rate() const { return _rate; }
    /// Of all samples; 0 before the first.
    int Average() const { return _samples > 0 ? _total / _samples : 0; }

private:
    float _sum = 0;
    int _frames = 0;
    float _rate = 0;
    int _total = 0;
    int _samples = 0;
};

/// The overlay's frame-rate window.
class HUDFPS : public Component {
public:
    Vec2 startRect{10, 40};  ///< Where it opens, in pixels from the top left
    bool updateColor = true; ///< Green from 50 frames a second, yellow above 30, else red
    bool allowDrag = true;
    float frequency = 0.5f; ///< Seconds between samples
    int nbDecimal = 1;

    FIELDS(HUDFPS, startRect, updateColor, allowDrag, frequency, nbDecimal)

    std::string Caption() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { _sampler.CountFrame(frequency); }
    void Draw() const;

    FrameRateSampler _sampler;
};

/// A frame-rate meter of its own: a button that shows the rate and its average, and starts the average anew.
class FPSMetter : public DontDestroyOnLoadInstance<FPSMetter> {
public:
    static constexpr const char* kObjectName = "_fps metter instance";

    int FramesPerSec() const { return RoundToInt(_sampler.Rate()); }
    int FramesPerLev() const { return _sampler.Average(); }

    void Show(bool active);
    void FPS() { _sampler = {}; }
    void Destroy() { brumvex::Destroy(Owner()); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Draw();

    FrameRateSampler _sampler;
};

} // namespace brumvex
