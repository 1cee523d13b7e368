#pragma once

#include "tools/bake/geometry/Polygon.h"

#include <optional>

namespace brumvex::bake {

struct Paint;

/// A height for each point of the map.
struct Plane {
    float base = 0;
    Vec2 slope{0};

    float At(Vec2 point) const { return base + glm::dot(slope, point); }
    Vec3 Normal() const { return glm::normalize(Vec3(-slope.x, 1, -slope.y)); }
    bool operator==(const Plane&) const = default;
};

/// A paint, and how its pattern lies.
struct Coat {
    const Paint* paint = nullptr;
    Vec2 origin{0};
    float yaw = 0;

    bool operator==(const Coat&) const = default;
};

/// What the ground is like at some place.
struct Cover {
    Coat coat;
    Plane plane;       ///< Where cars drive, or would if there were ground
    float lift = 0;    ///< From there to what is drawn: a kerb's top, a pit's floor
    bool solid = true; ///< False over water and drops
    bool road = false; ///< To be kept free of scattered things

    float Top(Vec2 point) const { return plane.At(point) + lift; }
    bool operator==(const Cover&) const = default;
};

/// A convex, counter-clockwise piece of ground.
struct Slab {
    Polygon outline;
    Cover cover;
    glm::ivec2 tile{0}; ///< Which of its paint's tiles it belongs to
};

/// The upright face below the edge of a slab. It looks to the right of `from` to `to`.
struct Cliff {
    Vec2 from, to;
    Cover upper, lower;
};

/// The ground as a jigsaw of slabs that neither overlap nor leave gaps, sorted into square cells. Painting cuts the
/// slabs, so that each pixel of ground is drawn once and every edge is sharp.
class Terrain {
public:
    Terrain(Extent<Vec2> area, float cellSize, const Cover& everywhere);

    /// Covers some convex polygons. With `keepHeight` the ground there keeps its plane.
    void Lay(const std::vector<Polygon>& parts, const Cover& cover, bool keepHeight);

    /// Removes all but some convex polygons that do not overlap.
    void Trim(const std::vector<Polygon>& parts);

    /// Cuts the slabs along their paints' tiles.
    void CutTiles();

    /// Gives each slab the corners of its neighbours that lie on its edges, so that no crack opens between them.
    void Stitch();

    /// Null outside the terrain.
    const Cover* CoverAt(Vec2 point) const;

    /// The shares of the slabs in a convex polygon.
    std::vector<Slab> Within(const Polygon& convex) const;

    /// The faces below a slab's edges.
    std::vector<Cliff> CliffsOf(const Slab& slab) const;

    const std::vector<std::vector<Slab>>& Cells() const { return _cells; }
    Extent<Vec2> Bounds() const { return {_origin, _origin + Vec2(_size) * _cellSize}; }

private:
    std::vector<size_t> CellsIn(Extent<Vec2> extent) const;
    Extent<Vec2> CellBounds(size_t cell) const;

    float _cellSize;
    Vec2 _origin;
    glm::ivec2 _size;
    std::vector<std::vector<Slab>> _cells;
};

/// Cuts a slab along the tiles of its paint.
std::vector<Slab> Tiled(const Slab& slab);

/// A point in the units and directions of a coat's tiles, with the origin at a tile's corner.
Vec2 InPattern(const Coat& coat, Vec2 point);

/// The corner of a tile that is least in both directions, as `InPattern` gives it.
Vec2 TileCorner(const Paint& paint, glm::ivec2 tile);

} // namespace brumvex::bake
