/*
 * Measures, scales, mixes and fades plain runs of floats, then writes them out through libsndfile.
 * Except for the writer, nothing here knows about channels: counts and offsets are in single
 * floats, so stereo needs twice the value that SampleCount gives.
 */
#include "tools/bake/sounds/Signal.h"

#include "tools/bake/Bytes.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace brumvex::bake {

std::size_t SampleCount(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float Peak(std::span<const float> signal)
{
    float peak = 0;
    for (const float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float RootMeanSquare(std::span<const float> signal)
{
    double sum = 0;
    for (const float sample : signal)
        sum += sample * sample;
    // The guard keeps an empty signal from dividing zero by zero, which would give NaN.
    return signal.empty() ? 0 : static_cast<float>(std::sqrt(sum / signal.size()));
}

void Amplify(std::span<float> signal, float gain)
{
    for (float& sample : signal)
        sample *= gain;
}

void MixInto(std::span<float> mix, std::span<const float> part, std::size_t offset, bool wrap)
{
    // With `wrap`, a part of 4 at offset 8 in a mix of 10 lands on 8, 9, 0 and 1; without it, the
    // loop stops after 9.
    for (std::size_t i = 0; i < part.size() && (wrap || offset + i < mix.size()); ++i)
        mix[(offset + i) % mix.size()] += part[i];
}

void FadeOut(std::span<float> signal, std::size_t count)
{
    count = std::min(count, signal.size());
    // Runs backwards from the end: a count of 4 scales the last four samples by 0.75, 0.5, 0.25
    // and 0.
    for (std::size_t i = 0; i < count; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / count;
}

void WriteSoundFile(const std::filesystem::path& file, std::span<const float> signal, int channels)
{
    const bool compressed = file.extension() == ".ogg";
    SF_INFO info{.samplerate = kSampleRate,
                 .channels = channels,
                 .format = compressed ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> out(sf_open(Fresh(file).c_str(), SFM_WRITE, &info), sf_close);
    const auto failure = [&] {
        return std::runtime_error(fmt::format("cannot write {}: {}", file.string(), sf_strerror(out.get())));
    };
    if (!out)
        throw failure();

    // The Vorbis encoder keeps what it is given on the stack.
    constexpr std::size_t kBlock = 8192;
    for (std::size_t at = 0; at < signal.size(); at += kBlock) {
        // Counts floats, not frames. The block size is even, so a stereo block never splits a
        // frame.
        const auto count = static_cast<sf_count_t>(std::min(kBlock, signal.size() - at));
        if (sf_write_float(out.get(), &signal[at], count) != count)
            throw failure();
    }
    // Released first, so that the deleter does not close the file a second time.
    if (sf_close(out.release()) != 0)
        throw failure();
}

} // namespace brumvex::bake
