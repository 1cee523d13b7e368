/*
 * Plays the one-shots of the player's car from two lists that run in step: entry i of one names
 * the moment, entry i of the other its sound. AfterLoad rejects unequal lengths, and Add and
 * Remove change both lists, so a position found in the first can index the second.
 */
#include "game/audio/CarSound.h"

#include "engine/scene/Register.h"
#include "engine/sound/Sound.h"

namespace brumvex {

REGISTER_COMPONENT(CarSound)

void CarSound::AfterLoad(const Node& node) const
{
    if (eventAndRefernce.size() != Refernce.size())
        node.Fail("'eventAndRefernce' and 'Refernce' must be equally long");
}

void CarSound::PlayOneShotByEvent(CarSoundEvents::PlayerEvents events, Vec3 position) const
{
    for (std::size_t i = 0; i < eventAndRefernce.size(); ++i) {
        if (eventAndRefernce[i]._event == events)
            Sound::PlayOneShot(Refernce.at(i)._referenceSound, position);
    }
}

SoundPath CarSound::GetReferenceByEvent(CarSoundEvents::PlayerEvents events) const
{
    const auto found = std::ranges::find(eventAndRefernce, events, &EventAndSound::_event);
    if (found == eventAndRefernce.end())
        return {};
    return Refernce.at(found - eventAndRefernce.begin())._referenceSound;
}

void CarSound::Add()
{
    eventAndRefernce.emplace_back();
    Refernce.emplace_back();
}

void CarSound::Remove()
{
    if (!eventAndRefernce.empty())
        eventAndRefernce.pop_back();
    // Each list is tested for itself, so removing from empty ones does nothing.
    if (!Refernce.empty())
        Refernce.pop_back();
}

} // namespace brumvex
