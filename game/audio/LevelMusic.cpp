/*
 * Drives one emitter through changing events: Play writes the path into it and starts it, so the
 * current path and description are those of the emitter's latest event. Every method of
 * SoundsController but Stop needs the emitter to be set.
 */
#include "game/audio/LevelMusic.h"

#include "engine/base/Random.h"
#include "engine/scene/Register.h"
#include "engine/sound/SoundEmitter.h"
#include "game/audio/MusicsConfig.h"

namespace brumvex {

REGISTER_COMPONENT(SoundsController)
REGISTER_COMPONENT(LevelMusic)

const SoundPath& SoundsController::CurrentRefSound() const
{
    return _studioEventEmitter->event;
}

const SoundEvent* SoundsController::EventDescription() const
{
    return _studioEventEmitter->Description();
}

void SoundsController::Play(const SoundPath& refSound)
{
    _studioEventEmitter->event = refSound;
    _studioEventEmitter->Play();
}

void SoundsController::Stop()
{
    // When a scene unloads, the emitter may go first.
    if (_studioEventEmitter)
        _studioEventEmitter->Stop();
}

void SoundsController::SetParameter(SoundParameterId id, float value)
{
    _studioEventEmitter->SetParameter(id, value);
}

void LevelMusic::PlayRandomMusic()
{
    // Without tracks the emitter is left as it was, and Pick is not given an empty list.
    if (const auto tracks = MusicsConfig::Instance().Datas(); !tracks.empty())
        Play(Random::Pick(tracks).refSound);
}

void LevelMusic::OnDestroy()
{
    Stop();
}

} // namespace brumvex
