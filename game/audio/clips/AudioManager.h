#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <optional>

namespace brumvex {

class AudioSource;

/// An entry of the catalogue of clips.
struct AudioFile {
    std::string fileName; ///< Without extension
    std::string fullPath; ///< Its folder in the content, with the closing slash

    FIELDS(AudioFile, fileName, fullPath)
};

/// The catalogue, sounds/audio.xml.
struct AudioSerialization {
    std::vector<AudioFile> files;

    FIELDS(AudioSerialization, files)

    /// Empty if there is no catalogue. A faulty one throws a `ContentError`.
    static AudioSerialization FromCatalogue();
    void AddAudio(std::string fileName, std::string filePath);
};

/// Plays the catalogue's clips and one background track on plain sources, apart from the sound events and their buses.
/// Only `Play` and the volumes act at once; pausing, resuming, stopping and the background music follow a frame later.
class AudioManager : public Component {
public:
    /// The clip's name, by which it can be stopped. It is the empty text for a clip that cannot be found, and nothing
    /// for one that may not play now.
    using SoundId = std::optional<std::string>;

    /// Made on first use, and kept across scenes.
    static AudioManager& Instance();
    static void SetInstance(Ref<AudioManager> instance);

    /// The name's folder and extension are ignored. Only `async` sounds can play several times at once.
    SoundId Play(const std::string& fileName, float volume, bool loop, bool async);
    void Pause();
    void Resume();
    void Stop(SoundId id);
    void StopAll();
    /// A paused sound counts.
    bool IsSoundPlaying(const SoundId& id) const;
    /// Sets the volume of the first sound of that name.
    void ChengValue(const std::string& id, float volume);

    void PlayBackgroundMusic(const std::string& fileName, float volume, bool loop);
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    void StopBackgroundMusic();
    bool IsBackgroundMusicPlaying() const;

    bool Paused() const { return _paused; }
    void SetPaused(bool paused);
    bool PausedBackground() const { return _pausedBackground; }
    void SetPausedBackground(bool paused);
    float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float volume);
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);
    bool SoundEnabled() const { return _enabledSound; }
    void SetSoundEnabled(bool enabled);
    bool MusicEnabled() const { return _enabledMusic; }
    void SetMusicEnabled(bool enabled);

    /// Start a source as soon as it has a clip; the second only if music is enabled.
    Sequence DelayToPlaySound(Ref<AudioSource> source);
    Sequence DelayToPlay(Ref<AudioSource> backgroundMusic);

private:
    struct StartedSound {
        std::string name;
        Ref<AudioSource> source;
        bool async = false;
    };

    void OnCreate() override;
    void OnFrame() override;
    void InNextFrame(Action action);

    std::map<std::string, std::string> _fileNames; ///< Each clip's folder
    std::vector<StartedSound> _allClips;
    Ref<Object> _musicObject;
    Ref<Object> _soundObject;
    Ref<AudioSource> _backgroundMusic;
    float _soundVolume = 1;
    float _musicVolume = 1;
    bool _paused = false;
    bool _pausedBackground = false;
    bool _enabledSound = true;
    bool _enabledMusic = true;
};

} // namespace brumvex
