#pragma once

#include "engine/physics/geometry/Pose.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace brumvex::physics {

struct SurfaceHit {
    float distance;
    Vec3 normal;
};

/// All that lies within `radius` of the hull of a few points: a box, a sphere, a capsule or a triangle.
struct Convex {
    struct Face {
        Vec3 normal;
        std::array<std::uint8_t, 4> corners; ///< In order around it; a triangle repeats its last
    };

    std::array<Vec3, 16> points;
    std::array<Face, 14> faces;
    int pointCount = 0;
    int faceCount = 0; ///< None for a round shape
    float radius = 0;

    static Convex Box(Vec3 halfSize, float bevel);
    static Convex Sphere(Vec3 center, float radius);
    static Convex Capsule(Vec3 halfAxis, float radius);
    /// Has one face, on the side of `normal`.
    static Convex Triangle(const std::array<Vec3, 3>& corners, Vec3 normal);

    std::span<const Vec3> Points() const { return {points.data(), std::size_t(pointCount)}; }
    std::span<const Face> Faces() const { return {faces.data(), std::size_t(faceCount)}; }

    /// Becomes `local` at that pose.
    void Place(const Convex& local, const Pose& pose);
    Bounds Extent() const;
    /// The least of Dot(point, axis) over the whole shape.
    float Lowest(Vec3 axis) const;
    float Highest(Vec3 axis) const { return -Lowest(-axis); }
    /// Nothing if the ray starts inside.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float distance) const;
};

/// Where two shapes come nearest, or reach deepest into each other.
struct Gap {
    Vec3 point;     ///< On the first
    Vec3 normal;    ///< From the second to the first
    float distance; ///< Negative if they overlap
};

/// Nothing if they overlap in a way that gives no direction.
std::optional<Gap> GapBetween(const Convex& a, const Convex& b);
bool Overlap(const Convex& a, const Convex& b);
/// The same, first trying the direction from `a` to `b` that parted them in the last test, which mostly still does; it
/// becomes the one that parts them now, or zero if they overlap.
bool Overlap(const Convex& a, const Convex& b, Vec3& parting);
/// The same, also first trying a corner that lay inside the other shape in the last test, which mostly still does
/// while the two go on overlapping: a corner of `a` below its number of points, else one of `b`; -1 if none did.
bool Overlap(const Convex& a, const Convex& b, Vec3& parting, int& inside);
/// The point itself if it lies inside.
Vec3 ClosestPoint(const Convex& shape, Vec3 point);

} // namespace brumvex::physics
