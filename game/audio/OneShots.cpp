/*
 * Fires single sounds by path: one component plays its own event, the other first looks the event
 * up by type.
 */
#include "game/audio/OneShots.h"

#include "engine/scene/Register.h"
#include "engine/sound/Sound.h"

namespace brumvex {

REGISTER_COMPONENT(Sound_PlayOneShot)
REGISTER_COMPONENT(GarageSFX)

void Sound_PlayOneShot::playAudioEvent()
{
    Sound::PlayOneShot(audioEvent);
}

const GarageSFX::AudioEvent* GarageSFX::GetAudioEventBy(TypeSFX typeSFX) const
{
    const auto found = std::ranges::find(audioEvents, typeSFX, &AudioEvent::Type);
    return found == audioEvents.end() ? nullptr : &*found;
}

void GarageSFX::PlayOneShotByType(TypeSFX typeSFX) const
{
    // A type without an entry stays silent; the null result must not be dereferenced.
    if (const AudioEvent* event = GetAudioEventBy(typeSFX))
        Sound::PlayOneShot(event->AudioEventStr);
}

} // namespace brumvex
