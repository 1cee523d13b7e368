/*
 * Forwards free functions to the shared manager, so the first call may create it. The only work
 * done here is filling in a volume that was left out and picking a random name.
 */
#include "game/audio/clips/Audio.h"

#include "engine/base/Random.h"

namespace brumvex::Audio {

SoundId Play(const std::string& fileName, std::optional<float> volume, bool loop, bool async)
{
    return AudioManager::Instance().Play(fileName, volume.value_or(SoundVolume()), loop, async);
}

SoundId PlayAsync(const std::string& fileName, std::optional<float> volume, bool loop)
{
    return Play(fileName, volume, loop, true);
}

SoundId PlayRandom(std::span<const std::string> names)
{
    // Plays with the defaults, so it is not async: if the picked name is still listed from before,
    // nothing starts and the id is empty of a value.
    return Play(Random::Pick(names));
}

SoundId PlayAsyncRandom(std::span<const std::string> names)
{
    return PlayAsync(Random::Pick(names));
}

void Pause()
{
    AudioManager::Instance().Pause();
}

void Resume()
{
    AudioManager::Instance().Resume();
}

void Stop()
{
    AudioManager::Instance().StopAll();
}

void Stop(SoundId id)
{
    // Acts in the next frame and on all sounds of that name, not just the latest.
    AudioManager::Instance().Stop(std::move(id));
}

bool IsSoundPlaying(const SoundId& id)
{
    return AudioManager::Instance().IsSoundPlaying(id);
}

void PlayBackgroundMusic(const std::string& fileName, std::optional<float> volume, bool loop)
{
    AudioManager& manager = AudioManager::Instance();
    // A volume given here is for this track; the manager's own music volume stays as it was.
    manager.PlayBackgroundMusic(fileName, volume.value_or(manager.MusicVolume()), loop);
}

void PlayBackgroundMusicRandom(std::span<const std::string> names)
{
    PlayBackgroundMusic(Random::Pick(names));
}

void PauseBackgroundMusic()
{
    AudioManager::Instance().PauseBackgroundMusic();
}

void ResumeBackgroundMusic()
{
    AudioManager::Instance().ResumeBackgroundMusic();
}

void StopBackgroundMusic()
{
    AudioManager::Instance().StopBackgroundMusic();
}

bool IsBackgroundMusicPlaying()
{
    return AudioManager::Instance().IsBackgroundMusicPlaying();
}

float SoundVolume()
{
    return AudioManager::Instance().SoundVolume();
}

bool Paused()
{
    return AudioManager::Instance().Paused();
}

bool PausedBackground()
{
    return AudioManager::Instance().PausedBackground();
}

bool SoundEnabled()
{
    return AudioManager::Instance().SoundEnabled();
}

void SetSoundEnabled(bool enabled)
{
    // Disabling stops the running sounds, and enabling starts none of them again.
    AudioManager::Instance().SetSoundEnabled(enabled);
}

bool MusicEnabled()
{
    return AudioManager::Instance().MusicEnabled();
}

void SetMusicEnabled(bool enabled)
{
    // Disabling pauses the track instead of stopping it, and enabling resumes it.
    AudioManager::Instance().SetMusicEnabled(enabled);
}

} // namespace brumvex::Audio
