#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundPath.h"

// Both play at the world's origin, so their events should be 2D.
namespace brumvex {

/// A sound for a button or a clip to call for.
class Sound_PlayOneShot : public Component {
public:
    SoundPath audioEvent;

    FIELDS(Sound_PlayOneShot, audioEvent)

    void playAudioEvent();
    METHODS(Sound_PlayOneShot, playAudioEvent)
};

/// The sounds of fitting equipment to a car.
class GarageSFX : public Component {
public:
    NESTED_ENUM(TypeSFX, EquipToSlot, UnEquipFromSlot)

    struct AudioEvent {
        TypeSFX Type = TypeSFX::EquipToSlot;
        SoundPath AudioEventStr;
        FIELDS(AudioEvent, Type, AudioEventStr)
    };

    std::vector<AudioEvent> audioEvents;

    FIELDS(GarageSFX, audioEvents)

    /// The first entry of that type, or null.
    const AudioEvent* GetAudioEventBy(TypeSFX typeSFX) const;
    void PlayOneShotByType(TypeSFX typeSFX) const;
};

} // namespace brumvex
