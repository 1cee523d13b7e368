#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class CollectibleObject;

/// The register of the placed pickups and the thrown rubies. Taken ones stay in it, inactive.
class CollectibleObjects_Level : public Component {
public:
    using List = std::vector<Ref<CollectibleObject>>;

    List Collectibles;
    List CollectiblesForMagnet; ///< All but the boosters

    /// Registers those of the scene.
    void Init();
    bool ExistInList(const CollectibleObject& obj) const;
    // Neither adds one twice.
    void AddCollectibleObject(CollectibleObject& obj);
    void AddToMagnetList(CollectibleObject& obj);

    const List& GetAllCollectible() const { return Collectibles; }
    const List& GetCollectiblesForCarMagnet() const { return CollectiblesForMagnet; }
    void DisableAllCollectiblesObj();
};

} // namespace brumvex
