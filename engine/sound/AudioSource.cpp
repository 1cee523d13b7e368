/*
 * Plays one clip through a voice of a single layer, and keeps its own clock beside it. Play makes
 * the voice or takes up a paused one, OnLateFrame passes volume and loop on and moves the clock,
 * and Stop drops the voice and rewinds.
 */
#include "engine/sound/AudioSource.h"

#include "engine/base/Services.h"
#include "engine/content/Content.h"
#include "engine/scene/Register.h"
#include "engine/sound/SoundSystem.h"

namespace brumvex {

REGISTER_COMPONENT(AudioSource)

std::optional<AudioClip> AudioClip::Find(const std::string& path)
{
    for (const char* extension : {".wav", ".ogg"}) {
        try {
            if (const auto file = Content::FindFile(path + extension))
                return AudioClip{file->stem().string(), *file, SoundFile::Open(*file).Seconds()};
        } catch (const std::runtime_error& error) {
            LogWarning("{}", error.what());
        }
    }
    return std::nullopt;
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::optional<AudioClip> clip)
{
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play()
{
    if (!_clip || _playing || !IsActiveAndEnabled())
        return;
    // A paused voice is still there and simply goes on. With no mixer, or no room in it, the
    // source counts as playing all the same, in silence.
    if (Mixer* mixer = Service<SoundSystem>().Output(); !_voice && mixer && mixer->HasRoomFor(1))
        _voice = std::make_unique<Voice>(*mixer, std::span(&_clip->file, 1), loop, _position);
    if (_voice) {
        _voice->SetVolume(0, Clamp01(volume));
        _voice->Play();
    }
    _playing = true;
}

void AudioSource::Pause()
{
    if (_voice)
        _voice->Pause();
    _playing = false;
}

void AudioSource::Stop()
{
    _voice.reset();
    _position = 0;
    _playing = false;
}

void AudioSource::OnLateFrame()
{
    if (!_playing)
        return;
    if (_voice) {
        _voice->SetVolume(0, Clamp01(volume));
        _voice->SetLoop(loop);
    }
    // Without a voice the clock decides: an unlooped clip of 2 seconds goes on at 1.9 and stops in
    // the first frame that finds it at 2 or later.
    const bool goesOn = _voice ? _voice->Update() : loop || _position < _clip->seconds;
    _position += Time::RealDelta();
    if (loop)
        _position = Repeat(_position, _clip->seconds);
    if (!goesOn)
        Stop();
}

} // namespace brumvex
