#pragma once

#include "game/audio/clips/AudioManager.h"

namespace brumvex {

/// A developer's panel of buttons that try the `AudioManager` on the catalogue's clips.
class AudioManagerExample : public Component {
private:
    void OnStart() override;
    void OnGui();
    void DrawSoundButtons();
    void DrawMusicButtons();

    std::vector<std::string> _names;
    AudioManager::SoundId _heldId;
};

} // namespace brumvex
