#pragma once

#include "engine/physics/geometry/Occupancy.h"

#include <cstdint>
#include <vector>

struct btDbvt;

namespace brumvex::physics {

class Proxy;

/// The surfaces without a body that stand where they were made, the level's ground and scenery, and one coarse grid of
/// where a ray may find a facet of any of them. A short ray whose box meets no marked cell need not be tried against
/// any of them, which spares it a test of each.
class StandingSurfaces {
public:
    /// Whether a ray within `box` may hit one of them. `changes` counts the moves and removals of surfaces without a
    /// body so far; the grid is marked again when it has changed.
    bool MayBeHit(const btDbvt& tree, std::uint64_t changes, const Bounds& box);
    bool Holds(const Proxy& proxy) const;

private:
    void Mark(const btDbvt& tree);

    std::uint64_t _marked = 0;
    bool _current = false;
    std::vector<const Proxy*> _surfaces;
    Occupancy _facets;
};

} // namespace brumvex::physics
