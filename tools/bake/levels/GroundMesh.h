#pragma once

#include "tools/bake/geometry/Model.h"
#include "tools/bake/levels/GroundPlan.h"

#include <set>
#include <variant>

namespace brumvex::bake {

class Daylight;
class Theme;

/// The triangles of a slab, and of a cliff between two heights, without colour.
std::vector<Triangle> TrianglesOf(const Slab& slab);
std::vector<Triangle> TrianglesOf(const Cliff& cliff, float lowest = -1e3f, float highest = 1e3f);

/// The painted and lit ground with its cliffs, flecks and marks. It has many triangles only where the light changes
/// quickly, and fewer the farther it lies from the arena; flat ground whose colours blend evenly keeps only a few large
/// ones. The last surface is the plain land beyond the terrain.
Model BuildGroundMesh(Terrain terrain, const GroundPlan& plan, const Theme& theme, const Region& arena,
                      const Daylight& daylight);

/// One of the squares of the map that the ground is merged in, as a bake leaves it for the next.
struct GroundSquare {
    std::pair<int, int> at;
    std::vector<Extent<Vec3>> reach; ///< Around all that may leave a part in it: where its light is read
    std::vector<glm::ivec3> places; ///< Of its corners before they were merged, sorted
    std::vector<Surface> merged;
};

/// The same, noting its squares, sorted by `at`.
Model BuildGroundMesh(Terrain terrain, const GroundPlan& plan, const Theme& theme, const Region& arena,
                      const Daylight& daylight, std::vector<GroundSquare>& squares);

/// The same ground as the one that left `squares`, with light that has changed only within the reach of the
/// squares at `due`, which are built anew: the others are kept as they were. If doing so would move the corners that
/// other squares share with them, it changes nothing and returns those squares, to be added to `due`.
std::variant<Model, std::set<std::pair<int, int>>> RebuildGroundMesh(Terrain terrain, const GroundPlan& plan,
                                                                     const Theme& theme, const Region& arena,
                                                                     const Daylight& daylight,
                                                                     std::vector<GroundSquare>& squares,
                                                                     const std::set<std::pair<int, int>>& due);

} // namespace brumvex::bake
