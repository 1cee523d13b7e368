#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundPath.h"

namespace brumvex {

class SoundEmitter;
struct SoundEvent;

/// Plays changing events on one emitter.
class SoundsController : public Component {
public:
    Ref<SoundEmitter> _studioEventEmitter;

    FIELDS(SoundsController, _studioEventEmitter)

    const SoundPath& CurrentRefSound() const;
    /// Null while the path names no event.
    const SoundEvent* EventDescription() const;

    void Play(const SoundPath& refSound);
    void Stop();
    void SetParameter(SoundParameterId id, float value);
};

/// The music of a level.
class LevelMusic : public SoundsController {
public:
    FIELDS(LevelMusic)

    /// Any one track of `MusicsConfig`.
    void PlayRandomMusic();

private:
    void OnDestroy() override;
};

} // namespace brumvex
