#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace brumvex::physics {

/// A coarse grid over a box of space that tells where something may lie: each cell is marked when a box put in
/// reaches into it. A box that meets no marked cell is clear of every box put in, so a search of the finer tree behind
/// it can be spared.
class Occupancy {
public:
    Occupancy() = default;
    /// At most `mostCells` cells, none smaller than `smallestCell` along any side.
    Occupancy(const Bounds& extent, int mostCells, float smallestCell);

    void Mark(const Bounds& box);
    /// Never false when the box meets a marked one; boxes reaching past the extent meet its outer cells.
    bool MayMeet(const Bounds& box) const;

private:
    struct Range {
        glm::ivec3 low;
        glm::ivec3 high;
    };

    Range CellsOf(const Bounds& box) const;
    std::size_t Index(int x, int y, int z) const { return (std::size_t(z) * _count.y + y) * _count.x + x; }

    Vec3 _origin = kZero;
    Vec3 _perUnit{1, 1, 1}; ///< Cells
    glm::ivec3 _count{1, 1, 1};
    std::vector<std::uint64_t> _marks;
};

} // namespace brumvex::physics
