#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/Pool.h"

namespace brumvex {

class BaseCollectible;

/// Draws the drops from the level's table of resources, and books them when they are taken.
class ResourcesCollectibles_Controller : public Component {
public:
    using Type = Pool::Collectible;

    struct Resource {
        Type TypeRes = Type::none;
        float Percent = 0; ///< Weight in the draw
    };

    /// The entry that a roll from 0 to the sum of the weights falls on; `none` for an empty table.
    static Type Choose(std::span<const Resource> table, float roll);

    /// Reads the table. Drops that lie in the scene are then treated like thrown ones.
    void Init();
    /// So many draws, each of which may give nothing.
    void ResourcesSpawn(Vec3 pos, int num);
    /// One draw, by the level's chance for broken objects.
    void ResourcesTry(Vec3 pos);
    void GetCurrentRes(Vec3 pos);
    /// Throws one drop.
    void GetRes(Vec3 pos, Type type);

    /// Those that have not been taken.
    const std::vector<Ref<BaseCollectible>>& GetResourceCollectible() const { return _resourcesCollectible; }

private:
    Sequence AdoptPlacedDrops();
    void Adopt(BaseCollectible& drop, bool addForce);
    void OnCollect(BaseCollectible& res);

    std::vector<Resource> _resources;
    std::vector<Ref<BaseCollectible>> _resourcesCollectible;
};

} // namespace brumvex
