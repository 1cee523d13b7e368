#pragma once

#include "tools/bake/Value.h"

namespace brumvex::bake {

/// A part of the map, written as `rect`, `disc`, `poly`, or a `path` with a width. Its points are (x, z).
class Region {
public:
    /// The keys that describe one.
    static const Keys kKeys;

    static bool IsIn(const Value& entry);
    explicit Region(const Value& entry, float usualWidth = 0);

    /// Counter-clockwise and closed, or the middle line of a path.
    const Polygon& Line() const { return _line; }
    bool IsPath() const { return _width > 0; }
    bool IsClosed() const { return _closed; }
    float Width() const { return _width; }

    /// The turn of a rectangle, or the heading of a path's start.
    float Yaw() const { return _yaw; }

    /// The size across and along `Yaw`, and the middle, of the rectangle around it.
    Vec2 Size() const;
    Vec2 Centre() const;

    /// Convex polygons that cover it, and `margin` more on each side.
    std::vector<Polygon> Parts(float margin = 0) const;

    /// The distance to its edge, negative inside.
    float Distance(Vec2 point) const;

    Extent<Vec2> Bounds() const { return ExtentOf(_line).Grown(_width / 2); }

private:
    Extent<Vec2> TurnedBounds() const;

    Polygon _line;
    float _width = 0;
    float _yaw = 0;
    bool _closed = true;
};

/// Turns a point of the map clockwise, as a yaw does.
Vec2 Yawed(Vec2 point, float degrees);
float YawOf(Vec2 heading);

inline Vec3 OnMap(Vec2 point, float height)
{
    return {point.x, height, point.y};
}

inline Vec2 MapPoint(Vec3 position)
{
    return {position.x, position.z};
}

/// One convex polygon for each leg of a line that is `width` wide.
std::vector<Polygon> Ribbon(const Polygon& line, float width, bool closed);

} // namespace brumvex::bake
