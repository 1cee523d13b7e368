#pragma once

#include "tools/bake/geometry/Polygon.h"

namespace brumvex::bake {

/// A triangle of a solid, with its place on the solid's skin.
struct Facet {
    std::array<Vec3, 3> corners;
    int band = 0;   ///< Counts the stretches between cross-sections
    int stripe = 0; ///< Counts the sides around
};

/// A closed surface that faces outwards. The solids made here run along the y axis.
using Solid = std::vector<Facet>;

/// An edge taken off: straight with one step, round with more.
struct Bevel {
    float size = 0;
    int steps = 1;
};

/// One cross-section of a loft or a tube.
struct Section {
    Vec3 centre{0};
    Vec2 size{1}; ///< Scales the outline
};

Solid Box(Vec3 size, Bevel bevel);

/// Pulls an outline in x and z to a height, around y = 0.
Solid Extruded(const Polygon& outline, float height, Bevel bevel);

/// Turns a profile of (radius, y) around the y axis. A profile that is not `closed` gets flat ends if `capped`.
Solid Turned(const Polygon& profile, int sides, bool closed = false, bool capped = true);

/// Stretches a skin over level copies of an outline. `steps` above 1 curves it between the sections.
Solid Lofted(const Polygon& outline, const std::vector<Section>& sections, int steps);

/// Leads an outline along a path, always square to it.
Solid Swept(const Polygon& outline, const std::vector<Section>& sections, int steps, bool closed);

/// A ball of radius 1 with 20 even faces, and four times as many for each level of `detail`.
Solid Geodesic(int detail);

} // namespace brumvex::bake
