#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;

namespace brumvex {

/// A WAV or Ogg Vorbis file being read, or a WAV file being written. The channels' samples alternate.
class SoundFile {
public:
    /// Both throw std::runtime_error with the file's name and the reason.
    static SoundFile Open(const std::filesystem::path& file);
    static SoundFile Create(const std::filesystem::path& file, int sampleRate, int channels);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t Frames() const { return _frames; }
    float Seconds() const { return static_cast<float>(_frames) / _sampleRate; }

    /// Fills as much of `samples` as the file has left and returns that part.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);
    void Seek(std::size_t frame);

    [[nodiscard]] bool Write(std::span<const std::int16_t> samples);

private:
    SoundFile(const std::filesystem::path& file, int mode, int sampleRate, int channels, int format);

    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _handle;
    int _sampleRate = 0;
    int _channels = 0;
    std::size_t _frames = 0;
};

} // namespace brumvex
