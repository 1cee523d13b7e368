#pragma once

#include "game/audio/clips/AudioManager.h"

/// Short calls to the one `AudioManager`. A volume that is left out is the manager's own.
namespace brumvex::Audio {

using SoundId = AudioManager::SoundId;

SoundId Play(const std::string& fileName, std::optional<float> volume = {}, bool loop = false, bool async = false);
SoundId PlayAsync(const std::string& fileName, std::optional<float> volume = {}, bool loop = false);
SoundId PlayRandom(std::span<const std::string> names);
SoundId PlayAsyncRandom(std::span<const std::string> names);
void Pause();
void Resume();
/// Stops them all.
void Stop();
void Stop(SoundId id);
bool IsSoundPlaying(const SoundId& id);

void PlayBackgroundMusic(const std::string& fileName, std::optional<float> volume = {}, bool loop = true);
void PlayBackgroundMusicRandom(std::span<const std::string> names);
void PauseBackgroundMusic();
void ResumeBackgroundMusic();
void StopBackgroundMusic();
bool IsBackgroundMusicPlaying();

float SoundVolume();
bool Paused();
bool PausedBackground();
bool SoundEnabled();
void SetSoundEnabled(bool enabled);
bool MusicEnabled();
void SetMusicEnabled(bool enabled);

} // namespace brumvex::Audio
