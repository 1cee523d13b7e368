/*
 * Wraps a libsndfile handle that closes itself. Open and Create share a constructor that throws on
 * failure, so a SoundFile that was built has an open file. Read and Write count single samples,
 * Seek counts frames.
 */
#include "engine/sound/SoundFile.h"

#include <fmt/format.h>
#include <sndfile.h>

namespace brumvex {

SoundFile::SoundFile(const std::filesystem::path& file, int mode, int sampleRate, int channels, int format)
    : _handle(nullptr, sf_close)
{
    // For reading, the zeros passed in are replaced by what the file holds. For writing, the
    // values say what to make.
    SF_INFO info{.samplerate = sampleRate, .channels = channels, .format = format};
    _handle.reset(sf_open(file.c_str(), mode, &info));
    // Without a handle, sf_strerror tells why the last opening failed.
    if (!_handle)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), sf_strerror(nullptr)));
    _sampleRate = info.samplerate;
    _channels = info.channels;
    _frames = static_cast<std::size_t>(info.frames);
}

SoundFile SoundFile::Open(const std::filesystem::path& file)
{
    SoundFile sound(file, SFM_READ, 0, 0, 0);
    if (sound._channels > 2)
        throw std::runtime_error(fmt::format("{}: the sound is neither mono nor stereo", file.string()));
    // A truncated Ogg file has no known length.
    if (sound._frames == 0 || sound._frames == SF_COUNT_MAX)
        throw std::runtime_error(fmt::format("{}: the sound is empty or cut short", file.string()));
    return sound;
}

SoundFile SoundFile::Create(const std::filesystem::path& file, int sampleRate, int channels)
{
    return SoundFile(file, SFM_WRITE, sampleRate, channels, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

std::span<std::int16_t> SoundFile::Read(std::span<std::int16_t> samples)
{
    // Ten samples of a stereo file are five frames. At the end of the file the span returned is
    // empty.
    return samples.first(sf_read_short(_handle.get(), samples.data(), std::ssize(samples)));
}

void SoundFile::Seek(std::size_t frame)
{
    sf_seek(_handle.get(), static_cast<sf_count_t>(frame), SEEK_SET);
}

bool SoundFile::Write(std::span<const std::int16_t> samples)
{
    // A partial write, as on a full disk, counts as failure.
    return sf_write_short(_handle.get(), samples.data(), std::ssize(samples)) == std::ssize(samples);
}

} // namespace brumvex
