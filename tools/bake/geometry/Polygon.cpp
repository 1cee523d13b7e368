/*
 * Measures, rounds, offsets, triangulates and cuts plane outlines held as lists of corners. Most
 * of it rests on the sign of Turn, so the direction in which corners run matters: ConvexParts
 * first makes its outline counter-clockwise, and Overlap counts the left of each window side as
 * inside. ConvexParts takes the triangles that Triangulate cuts and lets Absorb merge them again
 * while IsConvex holds. Overlap is a chain of calls to Split, one for each side of the window.
 * Nothing is shared between calls.
 */
#include "tools/bake/geometry/Polygon.h"

#include <algorithm>
#include <numeric>

namespace brumvex::bake {
namespace {

constexpr float kOnLine = 5e-4f; ///< A corner this near a cut belongs to both halves
// The farthest Shifted moves a corner, as a multiple of the distance. Without a limit, a sharp
// spike would run out towards infinity.
constexpr float kLongestMitre = 2.5f;

/// Positive when going from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return Cross(b - a, c - b);
}

// Coinciding points give zero, as normalizing would divide by zero. Callers cope with it: Split
// then finds every point on the line, and Shifted follows the other side alone.
Vec2 Heading(Vec2 from, Vec2 to)
{
    return from == to ? Vec2(0) : glm::normalize(to - from);
}

// Only for counter-clockwise corners: a clockwise square fails at its first turn. The small
// tolerance lets corners on a straight side pass.
bool IsConvex(const Polygon& polygon)
{
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i)
        if (Turn(polygon[i], polygon[(i + 1) % count], polygon[(i + 2) % count]) < -1e-6f)
            return false;
    return true;
}

/// Adds a triangle that shares an edge with `part`, if the result is still convex.
bool Absorb(Polygon& part, const Polygon& triangle)
{
    for (size_t i = 0; i < part.size(); ++i) {
        for (size_t corner = 0; corner < 3; ++corner) {
            // Two counter-clockwise neighbours run along their shared edge in opposite directions,
            // hence the swapped ends. Exact comparison works because ConvexParts copies both from
            // the same outline.
            if (part[i] != triangle[(corner + 1) % 3] || part[(i + 1) % part.size()] != triangle[corner])
                continue;
            Polygon grown = part;
            // The triangle's third corner goes between the ends of the shared edge. If that edge
            // closes the part, this is the end of the list.
            grown.insert(grown.begin() + i + 1, triangle[(corner + 2) % 3]);
            // `part` is untouched on failure, as only the copy has grown.
            if (!IsConvex(grown))
                return false;
            part = std::move(grown);
            return true;
        }
    }
    return false;
}

} // namespace

Extent<Vec2> ExtentOf(const Polygon& polygon)
{
    Extent<Vec2> extent;
    for (const Vec2 point : polygon)
        extent.Add(point);
    return extent;
}

float Area(const Polygon& polygon)
{
    float twice = 0;
    // A fan of triangles from the first corner. Those outside a concave outline count negative and
    // cancel out. A unit square gives 1 + 1, halved to 1; fewer than three corners give 0.
    for (size_t i = 2; i < polygon.size(); ++i)
        twice += Turn(polygon[0], polygon[i - 1], polygon[i]);
    return twice / 2;
}

// The mean of the corners, not of the surface, so extra corners along one side pull it that way.
// Needs at least one corner.
Vec2 CentreOf(const Polygon& polygon)
{
    return std::accumulate(polygon.begin(), polygon.end(), Vec2(0)) / static_cast<float>(polygon.size());
}

Polygon CounterClockwise(Polygon polygon)
{
    if (Area(polygon) < 0)
        std::ranges::reverse(polygon);
    return polygon;
}

bool Contains(const Polygon& polygon, Vec2 point)
{
    bool inside = false;
    for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const Vec2 a = polygon[previous];
        const Vec2 b = polygon[i];
        // Counts the sides crossed by a ray towards positive x; an odd number means inside.
        // Comparing with > at both ends counts a corner at the ray's height once, and skips level
        // sides, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

bool CrossesItself(const Polygon& polygon)
{
    for (size_t i = 0; i + 1 < polygon.size(); ++i) {
        // Starts two further on because neighbouring sides share a corner. The first and last
        // sides do too, but there one Turn is zero, so the product is never negative.
        for (size_t j = i + 2; j < polygon.size(); ++j) {
            const Vec2 a = polygon[i], b = polygon[i + 1], c = polygon[j], d = polygon[(j + 1) % polygon.size()];
            if (Turn(a, b, c) * Turn(a, b, d) < -1e-10f && Turn(c, d, a) * Turn(c, d, b) < -1e-10f)
                return true;
        }
    }
    return false;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 span = to - from;
    // The lower limit keeps a segment of no length from dividing by zero; the result is then the
    // distance to `from`.
    const float along = glm::dot(point - from, span) / std::max(glm::dot(span, span), 1e-12f);
    return glm::distance(point, from + span * std::clamp(along, 0.f, 1.f));
}

float SignedDistance(const Polygon& polygon, Vec2 point)
{
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++)
        nearest = std::min(nearest, DistanceToSegment(point, polygon[previous], polygon[i]));
    return Contains(polygon, point) ? -nearest : nearest;
}

Polygon Circle(int sides, float radius)
{
    Polygon circle;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the bottom side between the last corner and the first: four sides
        // start at 45 degrees and end at 315, both at the same height.
        const float angle = glm::radians(360 * (i + 0.5f) / sides);
        circle.push_back(radius * Vec2(std::sin(angle), -std::cos(angle)));
    }
    return circle;
}

Polygon Rounded(const Polygon& path, float radius, bool closed, float stepDegrees)
{
    const size_t count = path.size();
    Polygon rounded;
    // Also compares with the first point, so that a closed outline does not end where it began.
    const auto add = [&](Vec2 point) {
        if (rounded.empty() || std::min(glm::distance(point, rounded.back()), glm::distance(point, rounded[0])) > 1e-3f)
            rounded.push_back(point);
    };
    // A curve starts and ends no farther than halfway along its sides, so neighbouring curves
    // cannot overlap; short sides get a tighter curve than `radius`.
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = path[(i + count - 1) % count], corner = path[i], after = path[(i + 1) % count];
        const Vec2 in = Heading(before, corner), out = Heading(corner, after);
        const float angle = std::acos(std::clamp(glm::dot(in, out), -1.f, 1.f));
        if (radius <= 0 || angle < 0.01f || (!closed && (i == 0 || i + 1 == count))) {
            add(corner);
            continue;
        }

        // A circular arc, written as a rational curve between the points where it leaves the two sides.
        const float reach = std::min(
            {radius * std::tan(angle / 2), glm::distance(before, corner) / 2, glm::distance(corner, after) / 2});
        // The small deduction stops rounding errors from adding a step: 90 degrees in steps of 15
        // stays at 6.
        const int steps = static_cast<int>(std::ceil(glm::degrees(angle) / stepDegrees - 0.01f));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / std::max(steps, 1);
            // The cosine in the middle weight is what makes the curve circular. The corner is the
            // origin here, so that weight appears only in the divisor.
            const Vec3 weights((1 - t) * (1 - t), 2 * t * (1 - t) * std::cos(angle / 2), t * t);
            add(corner + reach * (out * weights.z - in * weights.x) / (weights.x + weights.y + weights.z));
        }
    }
    return rounded;
}

Polygon Shifted(const Polygon& path, float distance, bool closed)
{
    const size_t count = path.size();
    Polygon shifted;
    for (size_t i = 0; i < count; ++i) {
        Vec2 in = Heading(path[(i + count - 1) % count], path[i]);
        Vec2 out = Heading(path[i], path[(i + 1) % count]);
        // An open path has no side before its first point or after its last, so the ends move
        // square to their only side.
        if (!closed && i == 0)
            in = out;
        if (!closed && i + 1 == count)
            out = in;
        // Dividing by this keeps the new corner at `distance` from both sides. For a right angle
        // from (1, 0) to (0, 1) it is 1, and a distance of 1 moves the corner by (-1, 1).
        const float spread = std::max(1 + glm::dot(in, out), 2 / (kLongestMitre * kLongestMitre));
        shifted.push_back(path[i] + LeftOf(in + out) * (distance / spread));
    }
    return shifted;
}

std::vector<std::array<size_t, 3>> Triangulate(const Polygon& polygon)
{
    // Flips the sign of each Turn for clockwise outlines, so that one set of tests serves both
    // directions.
    const float direction = Area(polygon) < 0 ? -1 : 1;
    std::vector<size_t> open(polygon.size());
    std::iota(open.begin(), open.end(), 0);
    const auto earAt = [&](size_t i) {
        return std::array{open[(i + open.size() - 1) % open.size()], open[i], open[(i + 1) % open.size()]};
    };

    // How near to equilateral the ear at a corner is, or -1 if it is no ear.
    const auto quality = [&](size_t i) {
        const auto ear = earAt(i);
        const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
        // Turn grows with the length of the side, so this scaling makes the tolerance a fixed
        // distance from the line between a and c.
        const float tolerance = kOnLine * 0.01f * glm::distance(a, c);
        const float area = Turn(a, b, c) * direction;
        const auto blocks = [&](size_t index) {
            const Vec2 p = polygon[index];
            // Compares places rather than indices, so a second corner at the same place as one of
            // the ear's does not block it.
            return p != a && p != b && p != c && Turn(a, b, p) * direction >= 0 && Turn(b, c, p) * direction >= 0 &&
                   Turn(c, a, p) * direction >= -tolerance;
        };
        if (area <= tolerance || std::ranges::any_of(open, blocks))
            return -1.f;
        return area / (glm::dot(b - a, b - a) + glm::dot(c - b, c - b) + glm::dot(a - c, a - c));
    };

    std::vector<std::array<size_t, 3>> triangles;
    while (open.size() >= 3) {
        size_t best = 0;
        float bestQuality = -1;
        // If no corner is an ear, `best` stays 0 and that corner is cut anyway, so each round
        // removes one and the loop ends. The last three need no choice.
        for (size_t i = 0; i < open.size() && open.size() > 3; ++i) {
            if (const float candidate = quality(i); candidate > bestQuality) {
                best = i;
                bestQuality = candidate;
            }
        }
        triangles.push_back(earAt(best));
        open.erase(open.begin() + best);
    }
    return triangles;
}

std::vector<Polygon> ConvexParts(const Polygon& polygon)
{
    const Polygon outline = CounterClockwise(polygon);
    if (IsConvex(outline))
        return {outline};

    // The last triangles are the large ones in the middle, which the others can join.
    std::vector<Polygon> parts;
    auto triangles = Triangulate(outline);
    std::ranges::reverse(triangles);
    for (const auto& [a, b, c] : triangles) {
        const Polygon triangle{outline[a], outline[b], outline[c]};
        // Absorb changes the part it succeeds on, and none_of stops there, so a triangle joins one
        // part at most. Flat or reversed triangles are dropped.
        if (Area(triangle) > 0 && std::ranges::none_of(parts, [&](Polygon& part) { return Absorb(part, triangle); }))
            parts.push_back(triangle);
    }
    return parts;
}

Polygon ConvexHull(Polygon points)
{
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Polygon hull;
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        // Corners before this belong to the finished half and must not be popped by the second.
        const size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 1e-5f)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of a half is the first of the next. A single point therefore leaves an
        // empty hull.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Halves Split(const Polygon& convex, Vec2 from, Vec2 to)
{
    const Vec2 heading = Heading(from, to);
    const auto side = [&](Vec2 point) { return Cross(heading, point - from); };
    // Tested first, so a polygon lying wholly within the tolerance of the line goes to the left.
    if (std::ranges::none_of(convex, [&](Vec2 point) { return side(point) < -kOnLine; }))
        return {convex, {}};
    if (std::ranges::none_of(convex, [&](Vec2 point) { return side(point) > kOnLine; }))
        return {{}, convex};

    Halves halves;
    for (size_t i = 0; i < convex.size(); ++i) {
        const Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
        const float sideA = side(a), sideB = side(b);
        if (sideA >= -kOnLine)
            halves.left.push_back(a);
        if (sideA <= kOnLine)
            halves.right.push_back(a);
        // A corner near the line is already in both halves, so a crossing is added only between
        // corners clearly on opposite sides. With sides 1 and -3 it lies a quarter of the way
        // along.
        if (std::min(sideA, sideB) < -kOnLine && std::max(sideA, sideB) > kOnLine) {
            const Vec2 crossing = a + (b - a) * (sideA / (sideA - sideB));
            halves.left.push_back(crossing);
            halves.right.push_back(crossing);
        }
    }
    return halves;
}

Polygon Overlap(Polygon convex, const Polygon& window, std::vector<Polygon>* rest)
{
    for (size_t i = 0; i < window.size() && !convex.empty(); ++i) {
        Halves halves = Split(convex, window[i], window[(i + 1) % window.size()]);
        // Each piece is cut from what the earlier sides left over, so the pieces do not overlap. A
        // small square inside a large one leaves four.
        if (rest && !halves.right.empty())
            rest->push_back(std::move(halves.right));
        convex = std::move(halves.left);
    }
    return convex;
}

} // namespace brumvex::bake
