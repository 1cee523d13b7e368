#include "engine/physics/geometry/Occupancy.h"

#include <algorithm>
#include <cmath>

namespace brumvex::physics {

Occupancy::Occupancy(const Bounds& extent, int mostCells, float smallestCell) : _origin(extent.min)
{
    const Vec3 size = glm::max(extent.Size(), Vec3(smallestCell));
    const float cell = std::max(smallestCell, std::cbrt(size.x * size.y * size.z / float(mostCells)));
    // Rounding up may take a few more cells than asked along each side, never a side's worth more.
    _count = glm::clamp(glm::ivec3(glm::ceil(size / cell)), glm::ivec3(1), glm::ivec3(mostCells));
    _perUnit = Vec3(_count) / size;
    _marks.assign((std::size_t(_count.x) * _count.y * _count.z + 63) / 64, 0);
}

Occupancy::Range Occupancy::CellsOf(const Bounds& box) const
{
    // Flooring is monotonic, so boxes that overlap have overlapping ranges of cells. Clamped to the cells first, the
    // place is never below 0, where cutting off its fraction floors it, and far cheaper.
    const Vec3 highest(_count - 1);
    const auto cell = [&](Vec3 point) { return glm::ivec3(glm::clamp((point - _origin) * _perUnit, kZero, highest)); };
    return {cell(box.min), cell(box.max)};
}

void Occupancy::Mark(const Bounds& box)
{
    const auto [low, high] = CellsOf(box);
    for (int z = low.z; z <= high.z; ++z) {
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const std::size_t index = Index(x, y, z);
                _marks[index / 64] |= std::uint64_t(1) << (index % 64);
            }
        }
    }
}

bool Occupancy::MayMeet(const Bounds& box) const
{
    const auto finite = [](Vec3 point) { return std::isfinite(point.x + point.y + point.z); };
    if (_marks.empty() || !finite(box.min) || !finite(box.max))
        return true;
    const auto [low, high] = CellsOf(box);
    for (int z = low.z; z <= high.z; ++z) {
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const std::size_t index = Index(x, y, z);
                if (_marks[index / 64] >> (index % 64) & 1)
                    return true;
            }
        }
    }
    return false;
}

} // namespace brumvex::physics
