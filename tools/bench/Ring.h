#pragma once

#include "engine/navigation/NavMesh.h"
#include "game/level/EnemyGenerator.h"
#include "game/vehicles/Car_Enemy.h"

#include <span>
#include <vector>

namespace brumvex {

/// How a pack stands round the player's car at the start: evenly about it, each facing outwards, every fourth one on
/// the same of four circles.
struct Ring {
    float innerRadius;
    float spacing; ///< Between the circles

    static constexpr float kSearchRadius = 30; ///< For ground to place an enemy on
    static constexpr Vec3 kLift{0, 0.6f, 0};

    /// The kinds are taken in turn.
    std::vector<Ref<Car_Enemy>> Place(EnemyGenerator& generator, Vec3 centre, std::span<const Pool::Enemy> kinds,
                                      int count) const
    {
        std::vector<Ref<Car_Enemy>> pack;
        for (int enemy = 0; enemy < count; ++enemy) {
            const float radius = innerRadius + float(enemy % 4) * spacing;
            const Quat turn = AngleAxis(360.0f * float(enemy) / float(count), kUp);
            // The player starts near the edge of the world, and a ring round it would reach past that edge.
            const Vec3 spot = centre + turn * Vec3(0, 0, radius);
            pack.push_back(generator.CreateEnemyByType(
                kinds[std::size_t(enemy) % kinds.size()],
                Navigation::NearestPoint(spot, kSearchRadius).value_or(spot) + kLift, turn));
        }
        return pack;
    }
};

} // namespace brumvex
