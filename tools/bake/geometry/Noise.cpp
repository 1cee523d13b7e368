/*
 * Hashes whole-number coordinates into repeatable values, and blends those at the corners of a
 * unit cell into smooth noise.
 */
#include "tools/bake/geometry/Noise.h"

namespace brumvex::bake {

float Chance(int x, int y, int z, int seed)
{
    uint32_t hash = 0x9e3779b9;
    for (const int value : {x, y, z, seed}) {
        hash = (hash ^ static_cast<uint32_t>(value)) * 0x7feb352d;
        hash = (hash ^ (hash >> 15)) * 0x846ca68b;
        hash ^= hash >> 16;
    }
    // The upper 24 bits fit a float exactly: 0 gives -1, 8388608 gives 0, and 1 is never reached.
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

float Chance(Vec3 point, int seed)
{
    const glm::ivec3 cell = glm::round(point * 1000.f);
    return Chance(cell.x, cell.y, cell.z, seed);
}

float Noise(Vec2 point, int seed)
{
    // Flooring, unlike truncation, puts -0.3 in cell -1, 0.7 of the way across.
    const glm::ivec2 cell = glm::floor(point);
    const Vec2 blend = glm::smoothstep(0.f, 1.f, point - Vec2(cell));
    const auto row = [&](int y) {
        return glm::mix(Chance(cell.x, y, 0, seed), Chance(cell.x + 1, y, 0, seed), blend.x);
    };
    return glm::mix(row(cell.y), row(cell.y + 1), blend.y);
}

} // namespace brumvex::bake
