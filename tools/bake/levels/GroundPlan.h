#pragma once

#include "tools/bake/levels/Region.h"
#include "tools/bake/levels/Terrain.h"

namespace brumvex::bake {

class Theme;

/// A layout's `ground` list, as coats of paint in the order in which they are laid.
class GroundPlan {
public:
    GroundPlan(const Value& layout, const Theme& theme, const Region& arena);

    /// The ground as it is seen, over all of `area`.
    Terrain Visible(Extent<Vec2> area) const;

    /// The ground as cars feel it, in few large slabs.
    Terrain Drivable() const;

    /// A convex piece of paint that lies on top of the ground.
    struct Mark {
        Polygon outline;
        Coat coat;
        const Paint* onlyOn = nullptr; ///< A road's lines end where something else has been laid over it
        int layer = 0;                 ///< Later marks lie on earlier ones
    };
    const std::vector<Mark>& Marks() const { return _marks; }

private:
    struct Feature;
    struct Stroke {
        std::vector<Polygon> parts;
        Cover cover;
        bool keepHeight = true;
    };

    void LayNetwork(std::span<const Feature> network);
    void AddLines(const Feature& road, std::span<const Feature> all);
    void AddMark(const Feature& mark);

    const Region& _arena;
    Cover _outside;
    std::vector<Stroke> _strokes;
    std::vector<Mark> _marks;
};

} // namespace brumvex::bake
