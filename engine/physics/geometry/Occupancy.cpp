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
    const auto cell = [&](Vec3 point) {
        glm::ivec3 found;
        for (int axis = 0; axis < 3; ++axis) {
            const float place = (point[axis] - _origin[axis]) * _perUnit[axis];
            found[axis] = static_cast<int>(std::min(std::max(place, 0.0f), static_cast<float>(_count[axis] - 1)));
        }
        return found;
    };
    return {cell(box.min), cell(box.max)};
}

void Occupancy::Mark(const Bounds& box)
{
    const auto [low, high] = CellsOf(box);
    for (int z = low.z; z <= high.z; ++z) {
        for (int y = low.y; y <= high.y; ++y) {
            std::size_t index = Index(low.x, y, z);
            for (int x = low.x; x <= high.x; ++x, ++index)
                _marks[index / 64] |= std::uint64_t(1) << (index % 64);
        }
    }
}

bool Occupancy::MayMeet(const Bounds& box) const
{
    // A sum of finite numbers that overflows only makes the answer a cautious yes.
    if (_marks.empty() || !std::isfinite(box.min.x + box.min.y + box.min.z + box.max.x + box.max.y + box.max.z))
        return true;
    const auto [low, high] = CellsOf(box);
    for (int z = low.z; z <= high.z; ++z) {
        for (int y = low.y; y <= high.y; ++y) {
            std::size_t index = Index(low.x, y, z);
            for (int x = low.x; x <= high.x; ++x, ++index) {
                if (_marks[index / 64] >> (index % 64) & 1)
                    return true;
            }
        }
    }
    return false;
}

} // namespace brumvex::physics
