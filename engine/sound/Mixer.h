#pragma once

#include "engine/sound/SoundFile.h"

#include <map>
#include <optional>
#include <vector>

namespace brumvex {

/// Adds up voices, through a limiter, for the sound device or for a file. There is one at a time, and it must outlive
/// its voices. Only the sound system uses it.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;

    /// Plays on the system's sound device; null if there is none.
    static std::unique_ptr<Mixer> ForDevice();

    /// Mixes only when Advance is called, into a stereo WAV file. Throws if the file cannot be made.
    static std::unique_ptr<Mixer> ForRecording(const std::filesystem::path& file);

    ~Mixer();

    /// Mixes this much more of a recording. A device keeps its own time.
    void Advance(double seconds);

    /// Whether a voice of so many layers can be added.
    bool HasRoomFor(std::size_t layers) const;

private:
    friend class Voice;
    struct Handles;

    Mixer(std::unique_ptr<Handles> handles, std::optional<SoundFile> recording);

    /// The whole file's samples, loaded on first use.
    unsigned Buffer(const std::filesystem::path& file);

    std::unique_ptr<Handles> _handles;
    std::map<std::filesystem::path, unsigned> _buffers;
    std::size_t _layers = 0;
    std::optional<SoundFile> _recording;
    double _framesOwed = 0;
};

/// One or more files that play as layers, in step to the sample. Ogg files are streamed, others kept in memory.
class Voice {
public:
    /// Ready to play from `startSeconds` on, and silent until it is given volumes. Throws if a file is unreadable.
    Voice(Mixer& mixer, std::span<const std::filesystem::path> files, bool loop, float startSeconds = 0);
    ~Voice();

    /// Starts, or goes on after a pause.
    void Play();
    void Pause();

    void SetVolume(std::size_t layer, float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);

    /// From -1, left, to 1, right. Stereo files are not moved.
    void SetPan(float pan);

    /// Feeds the streams; call it every frame. False once all layers have played to their end.
    bool Update();

private:
    class Layer;

    Mixer& _mixer;
    std::vector<std::unique_ptr<Layer>> _layers;
    bool _playing = false;
};

} // namespace brumvex
