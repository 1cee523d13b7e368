#pragma once

#include "engine/base/Math.h"

#include <array>
#include <limits>
#include <vector>

namespace brumvex::bake {

/// Points in a plane: the corners of a closed outline, or those of a path.
using Polygon = std::vector<Vec2>;

/// The box around some points.
template <class Point>
struct Extent {
    Point min{std::numeric_limits<float>::max()};
    Point max{std::numeric_limits<float>::lowest()};

    void Add(Point point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Point Size() const { return max - min; }
    Point Centre() const { return (min + max) / 2.f; }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    bool Meets(const Extent& other) const
    {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

inline float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// The direction a quarter turn counter-clockwise.
inline Vec2 LeftOf(Vec2 direction)
{
    return {-direction.y, direction.x};
}

Extent<Vec2> ExtentOf(const Polygon& polygon);

/// Positive when the corners run counter-clockwise.
float Area(const Polygon& polygon);

Vec2 CentreOf(const Polygon& polygon);
Polygon CounterClockwise(Polygon polygon);
bool Contains(const Polygon& polygon, Vec2 point);
bool CrossesItself(const Polygon& polygon);
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// The distance to the outline, negative inside it.
float SignedDistance(const Polygon& polygon, Vec2 point);

/// `sides` corners on a circle, counter-clockwise, with a flat side at the bottom.
Polygon Circle(int sides, float radius = 1);

/// Replaces each corner by a curve of about `radius`, in steps of at most `stepDegrees`.
Polygon Rounded(const Polygon& path, float radius, bool closed, float stepDegrees);

/// Moves each point to the left of the path: inwards, for a counter-clockwise outline.
Polygon Shifted(const Polygon& path, float distance, bool closed);

/// Splits an outline of either direction into triangles of the same direction.
std::vector<std::array<size_t, 3>> Triangulate(const Polygon& polygon);

/// Splits an outline into few convex, counter-clockwise parts.
std::vector<Polygon> ConvexParts(const Polygon& polygon);

Polygon ConvexHull(Polygon points);

/// The parts of a convex polygon on each side of a line. A part that is next to nothing is empty.
struct Halves {
    Polygon left;
    Polygon right;
};
Halves Split(const Polygon& convex, Vec2 from, Vec2 to);

/// What two convex, counter-clockwise polygons share. `rest`, if any, gains the remainder of the first.
Polygon Overlap(Polygon convex, const Polygon& window, std::vector<Polygon>* rest = nullptr);

} // namespace brumvex::bake
