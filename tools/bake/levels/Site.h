#pragma once

#include "tools/bake/levels/Region.h"
#include "tools/bake/levels/Terrain.h"

namespace brumvex::bake {

class Theme;

/// A place for one copy of something.
struct Spot {
    Vec3 position{0};
    float yaw = 0;
    int seed = 0; ///< For whatever else differs from copy to copy
};

/// Finds the spots that a layout's entries ask for, and keeps what is scattered out of the way of everything else.
class Site {
public:
    /// The keys that say where an entry's copies go.
    static const Keys kKeys;

    Site(const Value& layout, const Theme& theme, const Region& arena, const Terrain& terrain);

    /// The size of what is to be placed.
    struct Bulk {
        float radius = 1;
        float height = 0;
    };

    /// Scattered spots are taken as they are found; others only by `Take`.
    std::vector<Spot> Spots(const Value& entry, Bulk bulk);

    /// The same for an entry of the scenery beyond the walls.
    std::vector<Spot> SpotsBeyond(const Value& entry, Bulk bulk);

    /// Spots about `spacing` apart all over a paint, which take no room.
    std::vector<Spot> LitterSpots(const Paint& paint, float spacing, int seed) const;

    void Take(Vec2 centre, float radius) { _taken.emplace_back(centre, radius); }

    /// The region that an entry draws itself, or names with `in`; else the whole arena.
    Region RegionOf(const Value& entry) const;

    float HeightAt(Vec2 point) const;
    const Region& Arena() const { return _arena; }

private:
    std::vector<Spot> Row(const Value& entry, const Polygon& line, bool closed) const;
    std::vector<Spot> Scatter(const Value& entry, Bulk bulk);

    /// Whether a circle lies on level, untaken ground off the roads, or else on the paint `on`.
    bool IsFree(Vec2 centre, float radius, const Paint* on) const;

    /// Whether something that tall would stand between the camera and the arena.
    bool HidesArena(Vec2 centre, Bulk bulk) const;

    const Paint* PaintOf(const Value& entry) const;

    const Theme& _theme;
    const Region& _arena;
    const Terrain& _terrain;
    std::map<std::string, Region> _zones;
    std::vector<Region> _clearZones;
    std::vector<Vec3> _taken; ///< Circles as x, z and radius
};

} // namespace brumvex::bake
