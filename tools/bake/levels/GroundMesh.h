#pragma once

#include "tools/bake/geometry/Model.h"
#include "tools/bake/levels/GroundPlan.h"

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

} // namespace brumvex::bake
