#pragma once

#include "engine/base/Enum.h"
#include "engine/content/Fields.h"
#include "engine/content/Node.h"

namespace brumvex::bake {

/// A frequency that glides evenly, as the ear hears it, through its values. In YAML one number, or a list.
struct Sweep {
    std::vector<float> values; ///< Hz

    /// `progress` is within 0..1.
    float At(float progress) const;
    void Load(const Node& node);
};

/// `crackle` is random clicks, `pitch` of them in a second.
ENUM(Wave, sine, triangle, saw, square, noise, crackle)

/// One ingredient of a sound. A wave goes through the formants, the filters, the drive and the envelope, and is then
/// brought to a peak of `gain`. Times are seconds.
struct SoundLayer {
    struct Modulation {
        float rate = 0; ///< Hz
        float depth = 0;
        FIELDS(Modulation, rate, depth)
    };
    struct Scatter {
        int count = 0;
        float over = 0;      ///< They are spread over this time, and get fainter unless the sound loops
        float semitones = 0; ///< Each is up to so much higher or lower
        FIELDS(Scatter, count, over, semitones)
    };

    Wave wave = Wave::sine;
    float gain = 1;

    Sweep pitch{{440}};
    std::vector<float> partials{1}; ///< Multiples of the pitch that sound together, each fainter than the one before
    Modulation fm;                  ///< The rate is a multiple of the pitch, the depth in radians
    Modulation vibrato;             ///< Semitones
    Modulation wander;              ///< A random vibrato, semitones

    std::vector<Sweep> formants; ///< Narrow resonances side by side, which make vowels
    Sweep lowpass;
    Sweep bandpass;
    Sweep highpass;
    float resonance = 0.7f; ///< Of those three
    float drive = 0;        ///< Distortion: 1 is warm, 10 is harsh

    float attack = 0.002f;
    float decay = 0;  ///< From the attack's end to silence; without one it holds its level
    float length = 0; ///< Without one it lasts to the end of its decay, or else of the sound
    float release = 0.01f;
    Modulation pulse;   ///< Chops it into beats; depth 0..1
    Modulation flutter; ///< Random changes of level; depth 0..1

    std::vector<float> at{0};    ///< When it sounds
    std::vector<float> notes{0}; ///< Semitones for each of those times, repeated as needed
    Scatter scatter;             ///< Turns each of those times into a shower

    FIELDS(SoundLayer, wave, gain, pitch, partials, fm, vibrato, wander, formants, lowpass, bandpass, highpass,
           resonance, drive, attack, decay, length, release, pulse, flutter, at, notes, scatter)
    void AfterLoad(const Node& node) const;
};

/// How one sound is made.
struct SoundRecipe {
    struct Reverb {
        float mix = 0;
        float time = 1; ///< Seconds
        FIELDS(Reverb, mix, time)
    };

    float length = 0; ///< Seconds
    bool loop = false;
    std::vector<SoundLayer> layers;
    float drive = 0; ///< Distortion of all layers together
    Reverb reverb;

    FIELDS(SoundRecipe, length, loop, layers, drive, reverb)
    void AfterLoad(const Node& node) const;
};

} // namespace brumvex::bake
