#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <optional>

namespace brumvex {

class Voice;

/// One sound file of the content.
struct AudioClip {
    std::string name; ///< Without folder and extension
    std::filesystem::path file;
    float seconds = 0;

    /// By its path without the extension, "sounds/ui/click". Nothing if that is no readable WAV or Ogg file.
    static std::optional<AudioClip> Find(const std::string& path);
};

/// Plays a clip as it is, apart from events, buses and the listener. It stops when it is disabled.
class AudioSource : public Component {
public:
    float volume = 1; ///< 0..1
    bool loop = false;

    FIELDS(AudioSource, volume, loop)

    AudioSource();
    ~AudioSource() override;

    const std::optional<AudioClip>& Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(std::optional<AudioClip> clip);

    /// Starts, or goes on after a pause. Does nothing without a clip.
    void Play();
    void Pause();
    void Stop();

    bool IsPlaying() const { return _playing; }
    /// Seconds into the clip: kept by a pause, and 0 once it is stopped or has finished.
    float PlayPosition() const { return _position; }

private:
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    std::optional<AudioClip> _clip;
    std::unique_ptr<Voice> _voice;
    float _position = 0;
    bool _playing = false;
};

} // namespace brumvex
