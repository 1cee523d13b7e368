/*
 * Turns a recipe into finished samples. Synthesize has AddLayer place each layer's notes in one
 * mix; each Note computes its pitch curve, makes the raw wave from it, then filters, distorts and
 * shapes it. Drive, reverberation, a high-pass, the end fade and the loudness follow on the whole
 * mix, in that order. One random generator is passed through all of it, so an added or dropped
 * draw changes everything random that comes later. Loops stay seamless because notes that fill
 * them make whole cycles, filters run twice and whatever passes the end is mixed in at the start.
 */
#include "tools/bake/sounds/Synthesizer.h"

#include "tools/bake/sounds/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace brumvex::bake {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kNyquist = kSampleRate / 2.f;
constexpr float kSilence = 0.001f;      ///< A decay or a reverberation has ended at this level, -60 dB
constexpr float kLoudness = 0.25f;      ///< Mean level of a sound's loudest stretch
constexpr float kLoudestStretch = 0.1f; ///< Seconds
constexpr float kEndFade = 0.02f;       ///< Seconds
constexpr float kLowestFrequency = 25;  ///< Hz; what lies below only uses up headroom
constexpr float kFormantResonance = 6;
constexpr float kDecayBody = 1.6f; ///< Above 1 a decay starts slowly, which gives a blow its weight
constexpr float kFaintBelow = 180; ///< Hz; ears and small loudspeakers make little of what is lower

float Ratio(float semitones)
{
    return std::exp2(semitones / 12);
}

float Fraction(double value)
{
    // Uses floor rather than truncation, so that negative phases wrap too: -0.25 becomes 0.75.
    return static_cast<float>(value - std::floor(value));
}

void Normalize(Signal& signal, float peak)
{
    if (const float found = Peak(signal); found > 0)
        Amplify(signal, peak / found);
}

/// Rounds off a wave's jump at phase 0, which would otherwise alias.
float SmoothJump(float phase, float step)
{
    // With a step of 0.1, phase 0.05 gives -0.25 and phase 0.95 gives 0.25; farther than one step
    // from the jump nothing changes.
    if (phase < step)
        return -std::pow(1 - phase / step, 2.f);
    if (phase > 1 - step)
        return std::pow(1 - (1 - phase) / step, 2.f);
    return 0;
}

// `step` is the phase advance per sample and must be below 0.5, or the corrections on both sides
// of a jump would overlap. A saw then meets at 0 from both sides: -1 + 1 just after the jump, 1 -
// 1 just before it. The square has a second jump at phase 0.5, hence its second correction.
float Oscillate(Wave wave, float phase, float step)
{
    switch (wave) {
    case Wave::triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::saw: return 2 * phase - 1 - SmoothJump(phase, step);
    case Wave::square:
        return (phase < 0.5f ? 1 : -1) + SmoothJump(phase, step) - SmoothJump(Fraction(phase + 0.5f), step);
    default: return std::sin(kTau * phase);
    }
}

enum class Pass { Low, Band, High };

/// A two-pole state-variable filter, which stays stable however fast its cutoff moves. A periodic signal goes through
/// twice, so that its start meets the state that its end leaves.
Signal Filter(const Signal& in, Pass pass, const Sweep& cutoff, float resonance, bool periodic)
{
    constexpr std::size_t kRetuneEvery = 16;
    Signal out(in.size());
    // The band output's gain at the cutoff equals the resonance, so a resonance of 6 makes that
    // frequency six times as loud.
    const float damping = 1 / resonance;
    float bandState = 0;
    float lowState = 0;
    float g = 0;
    // The states carry over into the second round, which overwrites the output of the first.
    for (int round = 0; round < (periodic ? 2 : 1); ++round) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (i % kRetuneEvery == 0) {
                // The tangent below grows without bound towards the Nyquist frequency, so the
                // cutoff stops at 0.9 of it, 19845 Hz.
                const float frequency = std::min(cutoff.At(static_cast<float>(i) / in.size()), 0.9f * kNyquist);
                g = std::tan(kTau / 2 * frequency / kSampleRate);
            }
            const float band = (bandState + g * (in[i] - lowState)) / (1 + g * (g + damping));
            const float low = lowState + g * band;
            bandState = 2 * band - bandState;
            lowState = 2 * low - lowState;
            out[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : in[i] - damping * band - low;
        }
    }
    return out;
}

/// The reverberation alone, `seconds` longer than the dry sound: damped echoes side by side, then diffusers in a row.
Signal Reverberate(Signal dry, float seconds)
{
    constexpr float kDamping = 0.4f;
    constexpr float kDiffusion = 0.6f;
    // Appends silence for the echoes to ring out in.
    dry.resize(dry.size() + SampleCount(seconds));
    Signal wet(dry.size());
    for (const std::size_t delay : {1123, 1289, 1451, 1613, 1787, 1979}) {
        // Chosen so that an echo falls to kSilence after `seconds`, whatever the delay. For 1 s
        // and a delay of 1123 this is about 0.84, and some 39 passes fit into the second.
        const float feedback = std::pow(kSilence, delay / (seconds * kSampleRate));
        Signal line = dry;
        float damped = 0;
        for (std::size_t i = delay; i < line.size(); ++i) {
            // A one-pole low-pass inside the loop, which makes high frequencies die away faster
            // than low ones.
            damped = std::lerp(line[i - delay], damped, kDamping);
            line[i] += feedback * damped;
            wet[i] += damped;
        }
    }
    for (const std::size_t delay : {241, 439, 557}) {
        // Each diffuser is an all-pass: it smears echoes in time but leaves the balance of
        // frequencies alone. It needs its old input as well as its new output, hence the copy.
        const Signal in = wet;
        for (std::size_t i = 0; i < wet.size(); ++i)
            wet[i] = -kDiffusion * in[i] + (i < delay ? 0 : in[i - delay] + kDiffusion * wet[i - delay]);
    }
    return wet;
}

/// One sounding of a layer. A layer that fills a whole loop is periodic: all in it makes a whole number of cycles.
class Note {
public:
    // Keeps references to the layer and the generator, so a note must not outlive either.
    Note(const SoundLayer& layer, float seconds, bool periodic, std::mt19937& random)
        : _layer(layer), _seconds(seconds), _count(SampleCount(seconds)), _periodic(periodic), _random(random)
    {}

    Signal Render(float semitones)
    {
        Signal signal = Shape(Source(Pitches(semitones)));
        if (_layer.drive > 0) {
            // Scaling the peak to `drive` first makes the distortion independent of how loud the
            // partials and filters came out. At 1 the peak becomes tanh(1), about 0.76; at 10 most
            // of the wave is pressed flat.
            Normalize(signal, _layer.drive);
            std::ranges::transform(signal, signal.begin(), [](float sample) { return std::tanh(sample); });
        }
        // Comes after the drive, so that a note keeps its timbre as it fades instead of growing
        // cleaner.
        ApplyEnvelope(signal);
        Normalize(signal, _layer.gain);
        return signal;
    }

private:
    float Progress(std::size_t i) const { return static_cast<float>(i) / _count; }

    float RandomSample() { return std::uniform_real_distribution<float>(-1, 1)(_random); }

    // In a periodic note, 0.3 Hz over 4 s is 1.2 cycles and becomes 1. A rate of 0 also gives 1,
    // which is not heard while the depth is 0.
    float Cycles(float rate) const { return _periodic ? std::max(1.f, std::round(rate * _seconds)) : rate * _seconds; }

    /// A smooth random line between -1 and 1 that ends where it starts.
    Signal Wander(float rate)
    {
        // At least two points are drawn even at rate 0, so a call left out for a depth of 0 would
        // shift all later random numbers.
        Signal points(static_cast<std::size_t>(std::max(2.f, rate * _seconds)));
        std::ranges::generate(points, [this] { return RandomSample(); });
        Signal line(_count);
        for (std::size_t i = 0; i < _count; ++i) {
            const double place = static_cast<double>(i) * points.size() / _count;
            const auto index = static_cast<std::size_t>(place);
            const float t = Fraction(place);
            // The last stretch leads back to the first point. The cubic in t has no slope at
            // either end, so the line has no kinks.
            line[i] = std::lerp(points[index], points[(index + 1) % points.size()], t * t * (3 - 2 * t));
        }
        return line;
    }

    /// The pitch at every sample, in cycles per sample.
    Signal Pitches(float semitones)
    {
        // The buffer first holds the random line; the loop then replaces each value with the pitch
        // computed from it.
        Signal pitches = Wander(_layer.wander.rate);
        const float vibratoCycles = Cycles(_layer.vibrato.rate);
        for (std::size_t i = 0; i < _count; ++i) {
            const float vibrato = _layer.vibrato.depth * std::sin(kTau * vibratoCycles * Progress(i));
            const float bend = semitones + vibrato + _layer.wander.depth * pitches[i];
            pitches[i] = _layer.pitch.At(Progress(i)) * Ratio(bend) / kSampleRate;
        }
        return pitches;
    }

    Signal Source(const Signal& pitches)
    {
        Signal signal(_count);
        if (_layer.wave == Wave::noise) {
            std::ranges::generate(signal, [this] { return RandomSample(); });
        } else if (_layer.wave == Wave::crackle) {
            // The first draw falls below the pitch with a probability equal to it: 441 Hz is 0.01
            // per sample, or 441 clicks a second on average. The second draw sets the click's
            // level.
            for (std::size_t i = 0; i < _count; ++i)
                signal[i] = std::abs(RandomSample()) < pitches[i] ? RandomSample() : 0;
        } else {
            for (std::size_t i = 0; i < _layer.partials.size(); ++i)
                AddPartial(signal, pitches, _layer.partials[i], 2.f / (2 + i));
        }
        return signal;
    }

    void AddPartial(Signal& signal, const Signal& pitches, double ratio, float gain) const
    {
        const double fundamentalCycles = std::accumulate(pitches.begin(), pitches.end(), 0.0);
        // For a loop, bends a multiple slightly so that it completes whole cycles. If the
        // fundamental makes 100.4 cycles, a multiple of 1 becomes 100 / 100.4.
        const auto fit = [&](double multiple) {
            return _periodic ? std::round(multiple * fundamentalCycles) / fundamentalCycles : multiple;
        };
        const double carrier = fit(ratio);
        const double modulator = fit(ratio * _layer.fm.rate);
        // A double, because 60 s at 440 Hz is 26400 cycles, where a float resolves only 1/512 of a
        // cycle.
        double cycles = 0;
        for (std::size_t i = 0; i < _count; ++i) {
            const auto step = static_cast<float>(pitches[i] * carrier);
            const float shift = _layer.fm.depth / kTau * std::sin(kTau * Fraction(cycles * modulator));
            // A partial at or above the Nyquist frequency would alias, so it is silent just for
            // those samples. The phase still advances, and the partial returns in step.
            if (step < 0.5f)
                signal[i] += gain * Oscillate(_layer.wave, Fraction(cycles * carrier + shift), step);
            cycles += pitches[i];
        }
    }

    Signal Shape(Signal signal) const
    {
        if (!_layer.formants.empty()) {
            Signal voice(_count);
            for (const Sweep& formant : _layer.formants)
                MixInto(voice, Filter(signal, Pass::Band, formant, kFormantResonance, _periodic), 0, false);
            signal = std::move(voice);
        }
        // An absent filter has no values, and Sweep::At cannot be asked about an empty sweep.
        const auto apply = [&](Pass pass, const Sweep& cutoff) {
            if (!cutoff.values.empty())
                signal = Filter(signal, pass, cutoff, _layer.resonance, _periodic);
        };
        apply(Pass::Low, _layer.lowpass);
        apply(Pass::Band, _layer.bandpass);
        apply(Pass::High, _layer.highpass);
        return signal;
    }

    void ApplyEnvelope(Signal& signal)
    {
        constexpr float kPulseAttack = 0.04f; // Of one pulse
        const Signal flutter = Wander(_layer.flutter.rate);
        const float pulses = Cycles(_layer.pulse.rate);
        for (std::size_t i = 0; i < _count; ++i) {
            const float phase = Fraction(pulses * Progress(i));
            // Rises over the first 4% of a beat, then falls as a cube: halfway through it is down
            // to 0.125.
            const float pulse = std::min(phase / kPulseAttack, std::pow(1 - phase, 3.f));
            float level = std::lerp(1.f, pulse, _layer.pulse.depth) * (1 + _layer.flutter.depth * flutter[i]);
            // A periodic note gets no attack, decay or release, as these would leave a dip at the
            // loop's seam.
            if (!_periodic) {
                const float time = _seconds * Progress(i);
                level *= std::min({1.f, time / _layer.attack, (_seconds - time) / _layer.release});
                if (_layer.decay > 0 && time > _layer.attack)
                    level *= std::pow(kSilence, std::pow((time - _layer.attack) / _layer.decay, kDecayBody));
            }
            signal[i] *= level;
        }
    }

    const SoundLayer& _layer;
    float _seconds;
    std::size_t _count;
    bool _periodic;
    std::mt19937& _random;
};

void AddLayer(Signal& mix, const SoundRecipe& recipe, const SoundLayer& layer, std::mt19937& random)
{
    const float ownLength = layer.length > 0 ? layer.length : layer.decay > 0 ? layer.attack + layer.decay : 0;
    const auto add = [&](float start, float semitones, float gain) {
        // Without a length of its own, a layer in a loop lasts the whole loop whatever its start,
        // and MixInto wraps it around. In a one-shot sound it lasts from its start to the end, so
        // a start at or past the end adds nothing.
        const bool periodic = recipe.loop && ownLength == 0;
        const float seconds = ownLength > 0 ? ownLength : periodic ? recipe.length : recipe.length - start;
        if (seconds <= 0)
            return;
        Signal note = Note(layer, seconds, periodic, random).Render(semitones);
        Amplify(note, gain);
        MixInto(mix, note, SampleCount(start), recipe.loop);
    };

    std::uniform_real_distribution<float> unit(0, 1);
    for (std::size_t i = 0; i < layer.at.size(); ++i) {
        if (layer.scatter.count == 0)
            add(layer.at[i], layer.notes[i % layer.notes.size()], 1);
        for (int piece = 0; piece < layer.scatter.count; ++piece) {
            // Each piece falls at random within its own slot: of 4 pieces, the second has a
            // lateness of 0.25 to 0.5. This avoids both a regular beat and large gaps.
            const float lateness = (piece + unit(random)) / layer.scatter.count;
            const float semitones = (2 * unit(random) - 1) * layer.scatter.semitones;
            // In a loop the level varies at random between 0.3 and 1, since a steady fade would
            // jump back at each repeat. Otherwise it sinks from 1 towards 0.15.
            const float gain = recipe.loop ? 1 - 0.7f * unit(random) : 1 - 0.85f * lateness;
            add(layer.at[i] + lateness * layer.scatter.over, semitones, gain);
        }
    }
}

void SetLoudness(Signal& signal)
{
    const std::size_t window = std::min(signal.size(), SampleCount(kLoudestStretch));
    // Only measured; the gain is applied to the full signal.
    const Signal heard = Filter(signal, Pass::High, Sweep{{kFaintBelow}}, 0.7f, false);
    float loudest = 0;
    // Windows overlap by about three quarters, so a short burst is not split between two. The 1
    // keeps the step above zero for tiny windows.
    for (std::size_t at = 0; at + window <= signal.size(); at += window / 4 + 1)
        loudest = std::max(loudest, RootMeanSquare(std::span(heard).subspan(at, window)));
    if (loudest > 0)
        Amplify(signal, std::min(kLoudness / loudest, kPeakLimit / Peak(signal)));
}

} // namespace

Signal Synthesize(const SoundRecipe& recipe, unsigned seed)
{
    std::mt19937 random(seed);
    Signal mix(SampleCount(recipe.length));
    for (const SoundLayer& layer : recipe.layers)
        AddLayer(mix, recipe, layer, random);

    if (recipe.drive > 0) {
        Normalize(mix, recipe.drive);
        std::ranges::transform(mix, mix.begin(), [](float sample) { return std::tanh(sample); });
    }
    if (recipe.reverb.mix > 0) {
        Signal wet = Reverberate(mix, recipe.reverb.time);
        // Sets the reverberation's mean level relative to the dry mix, so `mix` means the same for
        // any reverb time.
        if (const float level = RootMeanSquare(wet); level > 0)
            Amplify(wet, recipe.reverb.mix * RootMeanSquare(mix) / level);
        // The wet signal is longer than the mix. Its tail wraps to the start of a loop and is cut
        // off otherwise.
        MixInto(mix, wet, 0, recipe.loop);
    }
    mix = Filter(mix, Pass::High, Sweep{{kLowestFrequency}}, 0.7f, recipe.loop);
    if (!recipe.loop)
        FadeOut(mix, std::max(SampleCount(kEndFade), mix.size() / 8));
    // Has to be last, because the filter and the fade both change the levels it measures.
    SetLoudness(mix);
    return mix;
}

} // namespace brumvex::bake
