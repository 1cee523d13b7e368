#pragma once

#include "engine/physics/geometry/Pose.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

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

        /// Whether one of its corners is that point, all four numbers tested at once.
        bool HasCorner(int point) const
        {
            constexpr std::uint32_t kEachByte = 0x01010101;
            const std::uint32_t differ = std::bit_cast<std::uint32_t>(corners) ^ (kEachByte * std::uint32_t(point));
            return ((differ - kEachByte) & ~differ & (kEachByte << 7)) != 0;
        }
    };

    // The counts come first, beside the first points, as every measure reads them.
    int pointCount = 0;
    int faceCount = 0; ///< None for a round shape
    float radius = 0;
    std::array<Vec3, 16> points;
    std::array<Face, 14> faces;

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

#if defined(__SSE__)
/// Four points, from the three lines of four numbers that they fill (x0 y0 z0 x1, y1 z1 x2 y2, z2 x3 y3 z3), as their
/// four x, four y and four z.
inline void LoadFour(const Vec3* points, __m128& x, __m128& y, __m128& z)
{
    static_assert(sizeof(Vec3) == 3 * sizeof(float));
    const float* from = &points->x;
    const __m128 a = _mm_loadu_ps(from);
    const __m128 b = _mm_loadu_ps(from + 4);
    const __m128 c = _mm_loadu_ps(from + 8);
    x = _mm_shuffle_ps(a, _mm_shuffle_ps(b, c, _MM_SHUFFLE(1, 1, 2, 2)), _MM_SHUFFLE(2, 0, 3, 0));
    y = _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(0, 0, 1, 1)), _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 2, 3, 3)),
                       _MM_SHUFFLE(2, 0, 2, 0));
    z = _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 1, 2, 2)), _mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 0, 0)),
                       _MM_SHUFFLE(2, 0, 2, 0));
}

/// The other way round.
inline void StoreFour(Vec3* points, __m128 x, __m128 y, __m128 z)
{
    float* to = &points->x;
    _mm_storeu_ps(to, _mm_shuffle_ps(_mm_shuffle_ps(x, y, _MM_SHUFFLE(0, 0, 0, 0)),
                                     _mm_shuffle_ps(z, x, _MM_SHUFFLE(1, 1, 0, 0)), _MM_SHUFFLE(2, 0, 2, 0)));
    _mm_storeu_ps(to + 4, _mm_shuffle_ps(_mm_shuffle_ps(y, z, _MM_SHUFFLE(1, 1, 1, 1)),
                                         _mm_shuffle_ps(x, y, _MM_SHUFFLE(2, 2, 2, 2)), _MM_SHUFFLE(2, 0, 2, 0)));
    _mm_storeu_ps(to + 8, _mm_shuffle_ps(_mm_shuffle_ps(z, x, _MM_SHUFFLE(3, 3, 2, 2)),
                                         _mm_shuffle_ps(y, z, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(2, 0, 2, 0)));
}
#endif

/// A shape's points laid out to be measured along many axes in turn, four at a time.
class Spread {
public:
    /// With every point moved by `-shift`, as `point - shift` moves it.
    explicit Spread(const Convex& shape, Vec3 shift = kZero)
        : _radius(shape.radius), _points(shape.pointCount), _groups((shape.pointCount + 3) / 4)
    {
        int i = 0;
#if defined(__SSE__)
        const __m128 shiftX = _mm_set1_ps(shift.x);
        const __m128 shiftY = _mm_set1_ps(shift.y);
        const __m128 shiftZ = _mm_set1_ps(shift.z);
        for (; i + 4 <= shape.pointCount; i += 4) {
            __m128 x, y, z;
            LoadFour(&shape.points[std::size_t(i)], x, y, z);
            _x[i / 4] = Four(_mm_sub_ps(x, shiftX));
            _y[i / 4] = Four(_mm_sub_ps(y, shiftY));
            _z[i / 4] = Four(_mm_sub_ps(z, shiftZ));
        }
#endif
        // The last group is filled up with the first point, which leaves every least value, and the first of the
        // points that reach furthest, as they are.
        for (; i < 4 * _groups; ++i) {
            const Vec3 point = shape.points[i < shape.pointCount ? i : 0] - shift;
            _x[i / 4][i % 4] = point.x;
            _y[i / 4][i % 4] = point.y;
            _z[i / 4][i % 4] = point.z;
        }
    }

    /// As `Convex::Lowest`, to the last bit.
    float Lowest(Vec3 axis) const
    {
        Four lowest = At(0, axis);
        for (int group = 1; group < _groups; ++group) {
            const Four along = At(group, axis);
            lowest = along < lowest ? along : lowest;
        }
        return std::min({lowest[0], lowest[1], lowest[2], lowest[3]}) - _radius;
    }

    /// Which points lie at most `most` along the axis, less the radius, each measured as `Dot` measures it, as a bit
    /// for each point; `measures` gets every point's measure.
    unsigned AtMost(Vec3 axis, float most, std::array<float, 16>& measures) const
    {
        unsigned within = 0;
        for (int group = 0; group < _groups; ++group) {
            const Four along = At(group, axis) - _radius;
            for (int lane = 0; lane < 4; ++lane)
                measures[std::size_t(4 * group + lane)] = along[lane];
            within |= LanesSet(along <= most) << (4 * group);
        }
        return within & ((1u << _points) - 1);
    }

    /// The number of the first of the points that reach furthest along the axis, each measured as `Dot` measures it. A
    /// measure that is not a number never wins; if none wins, the first point does.
    int Furthest(Vec3 axis) const
    {
        std::array<Four, 4> along;
        Four furthest = Four{} - std::numeric_limits<float>::infinity();
        for (int group = 0; group < _groups; ++group) {
            along[group] = At(group, axis);
            // Greater, or else the furthest so far: what is not a number never gets in.
            furthest = Greater(along[group], furthest);
        }
        const float most = std::max({furthest[0], furthest[1], furthest[2], furthest[3]});
        unsigned reaching = 0;
        for (int group = 0; group < _groups; ++group)
            reaching |= LanesEqual(along[group], most) << (4 * group);
        return reaching == 0 ? 0 : std::countr_zero(reaching);
    }

private:
    using Four = float __attribute__((vector_size(16)));

    static Four Greater(Four one, Four other)
    {
#if defined(__SSE__)
        return __builtin_ia32_maxps(one, other);
#else
        return one > other ? one : other;
#endif
    }

    /// A bit for each lane that holds the value.
    static unsigned LanesEqual(Four four, float value) { return LanesSet(four == value); }

    /// A bit for each lane of a comparison that holds.
    template <class Lanes>
    static unsigned LanesSet(Lanes set)
    {
#if defined(__SSE__)
        return unsigned(__builtin_ia32_movmskps(Four(set)));
#else
        return (set[0] & 1u) | (set[1] & 2u) | (set[2] & 4u) | (set[3] & 8u);
#endif
    }

    /// The same sums in the same order as `Dot`.
    Four At(int group, Vec3 axis) const { return _x[group] * axis.x + _y[group] * axis.y + _z[group] * axis.z; }

    std::array<Four, 4> _x;
    std::array<Four, 4> _y;
    std::array<Four, 4> _z;
    float _radius;
    int _points;
    int _groups;
};

/// Where two shapes come nearest, or reach deepest into each other.
struct Gap {
    Vec3 point;     ///< On the first
    Vec3 normal;    ///< From the second to the first
    float distance; ///< Negative if they overlap
};

/// Nothing if they overlap in a way that gives no direction.
std::optional<Gap> GapBetween(const Convex& a, const Convex& b);
/// Whether the shape lies wholly beyond an edge of the triangle, as `Convex::Triangle` makes it, by far more than any
/// rounding: `GapBetween` then always finds them apart, if it finds anything, at a cost many times this test's.
bool ClearlyBeside(const Convex& shape, const Convex& triangle);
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
