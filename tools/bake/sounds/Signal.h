#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace brumvex::bake {

/// Samples of sound, full scale at 1. The channels of stereo sound alternate.
using Signal = std::vector<float>;

constexpr int kSampleRate = 44100;

/// The loudest sample that a baked file may hold, with room for what resampling and compression add.
constexpr float kPeakLimit = 0.85f;

/// The number of samples that one channel has in this time.
std::size_t SampleCount(double seconds);

float Peak(std::span<const float> signal);
float RootMeanSquare(std::span<const float> signal);
void Amplify(std::span<float> signal, float gain);

/// Adds `part` from `offset` on. What runs past the end comes in again at the start if `wrap` is set, else it is lost.
void MixInto(std::span<float> mix, std::span<const float> part, std::size_t offset, bool wrap);

/// Brings the last `count` samples down to silence.
void FadeOut(std::span<float> signal, std::size_t count);

/// Writes 16-bit WAV or Ogg Vorbis, by the file's extension.
void WriteSoundFile(const std::filesystem::path& file, std::span<const float> signal, int channels);

} // namespace brumvex::bake
