/*
 * Keeps two lists of pickups, one of all known ones and one for the car's magnet. Init fills both
 * from the scene, and pickups that appear later are added to each list by a separate call. Entries
 * are never removed, so the lists can hold inactive or destroyed pickups.
 */
#include "game/level/pickups/CollectibleObjects_Level.h"

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/level/pickups/Collectibles.h"

namespace brumvex {

REGISTER_COMPONENT(CollectibleObjects_Level)

namespace {

bool IsBooster(CollectibleType type)
{
    return type == CollectibleType::HP || type == CollectibleType::Turbo || type == CollectibleType::Bomb;
}

} // namespace

void CollectibleObjects_Level::Init()
{
    // Appends without looking for doubles, so a second call would list the placed pickups twice.
    for (const Ref<CollectibleObject>& pickup : World::FindAll<CollectibleObject>()) {
        Collectibles.push_back(pickup);
        if (!IsBooster(pickup->TypeObj))
            CollectiblesForMagnet.push_back(pickup);
    }
}

bool CollectibleObjects_Level::ExistInList(const CollectibleObject& obj) const
{
    return std::ranges::any_of(Collectibles, [&](const Ref<CollectibleObject>& known) { return known.Get() == &obj; });
}

void CollectibleObjects_Level::AddCollectibleObject(CollectibleObject& obj)
{
    // Compared by address, so two pickups of the same type both get in.
    if (!ExistInList(obj))
        Collectibles.emplace_back(&obj);
}

void CollectibleObjects_Level::AddToMagnetList(CollectibleObject& obj)
{
    // A pooled ruby comes back with every car that dies; it need be listed only once.
    const bool listed = std::ranges::any_of(CollectiblesForMagnet,
                                            [&](const Ref<CollectibleObject>& known) { return known.Get() == &obj; });
    if (!listed)
        CollectiblesForMagnet.emplace_back(&obj);
}

void CollectibleObjects_Level::DisableAllCollectiblesObj()
{
    for (const Ref<CollectibleObject>& pickup : Collectibles) {
        // The reference may be empty if the pickup was destroyed after it was listed.
        if (pickup)
            pickup->Owner().SetActive(false);
    }
}

} // namespace brumvex
