#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundPath.h"

namespace brumvex {

/// The moments at which cars ask for a sound.
struct CarSoundEvents {
    NESTED_ENUM(PlayerEvents, Win, Lose, Startup)
    NESTED_ENUM(EnemyEvents, Idle, Dead, Attack, TurboBite)
    NESTED_ENUM(CivilEvents, Idle, Dead)
};

/// The one-shots of the player's car.
class CarSound : public Component {
public:
    struct EventAndSound {
        CarSoundEvents::PlayerEvents _event = CarSoundEvents::PlayerEvents::Lose;
        FIELDS(EventAndSound, _event)
    };
    struct Referenses {
        SoundPath _referenceSound;
        FIELDS(Referenses, _referenceSound)
    };

    std::vector<EventAndSound> eventAndRefernce; ///< A moment may be listed several times
    std::vector<Referenses> Refernce;            ///< The sound of each of those entries

    FIELDS(CarSound, eventAndRefernce, Refernce)
    void AfterLoad(const Node& node) const;

    /// Plays every sound that is listed for the moment.
    void PlayOneShotByEvent(CarSoundEvents::PlayerEvents events, Vec3 position) const;
    /// The first of them, or the empty path.
    SoundPath GetReferenceByEvent(CarSoundEvents::PlayerEvents events) const;

    /// Appends an empty entry.
    void Add();
    /// Takes the last entry away.
    void Remove();
};

} // namespace brumvex
