/*
 * Reads one entry of a layout into a line of map points, then measures and covers the area that it
 * stands for. The constructor does the reading and checking once, and what it leaves in the line,
 * width, yaw and closed flag serves the queries afterwards. A width above zero decides the route
 * through them: such a region is a band, cut into one polygon per leg by `Ribbon`, and the rest
 * are outlines split into convex parts. Size and centre are taken from those same parts, so a
 * band's width counts in them.
 */
#include "tools/bake/levels/Region.h"

#include "tools/bake/geometry/Noise.h"
#include "tools/bake/geometry/Path.h"

namespace brumvex::bake {
namespace {

constexpr float kRoughStep = 1.6f;
constexpr float kRoughWave = 6;
constexpr float kFarthest = 300; ///< From the origin

float CurveStep(float radius)
{
    // Degrees of arc between points, finer for larger curves: radius 4 gives 38 / 2 = 19. The
    // inner maximum keeps a radius of 0, which means no rounding, from dividing by zero.
    return std::clamp(38 / std::sqrt(std::max(radius, 1.f)), 7.f, 30.f);
}

Polygon Roughened(const Polygon& line, float amount, bool closed)
{
    const Path<Vec2> path(line, closed);
    const int steps = std::max(5, static_cast<int>(path.Length() / kRoughStep));
    Polygon rough;
    // An open line gets one more point for its far end; on a closed one that point would repeat
    // the first.
    for (int step = 0; step < steps + (closed ? 0 : 1); ++step) {
        const Vec2 point = path.At(path.Length() * step / steps);
        // The shift depends on the place on the map and not on the step, and the differing last
        // arguments give each axis its own noise.
        rough.push_back(point + amount * Vec2(Noise(point / kRoughWave, 1), Noise(point / kRoughWave, 2)));
    }
    return rough;
}

} // namespace

const Keys Region::kKeys{"rect", "disc", "poly", "path", "width", "closed", "round", "rough", "turn"};

bool Region::IsIn(const Value& entry)
{
    return entry["rect"] || entry["disc"] || entry["poly"] || entry["path"];
}

Region::Region(const Value& entry, float usualWidth) : _yaw(entry["turn"].Number(0))
{
    if (bool(entry["rect"]) + bool(entry["disc"]) + bool(entry["poly"]) + bool(entry["path"]) != 1)
        entry.Fail("this needs one of 'rect', 'disc', 'poly' and 'path'");

    if (const Value rect = entry["rect"]) {
        const std::vector<float> numbers = rect.Numbers(4, 4);
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            _line.push_back(Vec2(numbers[0], numbers[1]) + Yawed(corner * Vec2(numbers[2], numbers[3]) / 2.f, _yaw));
    } else if (const Value disc = entry["disc"]) {
        const Vec3 numbers = disc.Vector();
        // The count is a multiple of four: radius 4 has a step of 19 degrees, so 90 / 19 + 1 is
        // cut to 5, which makes 20 points.
        for (const Vec2 point : Circle(static_cast<int>(90 / CurveStep(numbers.z) + 1) * 4, numbers.z))
            _line.push_back(Vec2(numbers) + point);
    } else if (const Value poly = entry["poly"]) {
        _line = poly.Points(3);
    } else {
        _closed = entry["closed"].Flag(false);
        _line = entry["path"].Points(_closed ? 3 : 2);
        // A path takes its yaw from its first leg as written, before rounding and roughening bend
        // it, and this replaces `turn`.
        _yaw = YawOf(_line[1] - _line[0]);
    }

    // A width turns any outline into a band along it.
    if (entry["path"] || entry["width"])
        _width = (usualWidth > 0 ? entry["width"] : entry.Need("width")).Length(usualWidth);

    const float round = entry["round"].Number(0);
    _line = Rounded(_line, round, _closed, CurveStep(round));
    const Extent<Vec2> bounds = ExtentOf(_line);
    // Checked before the roughening, which needs a line with some length to walk along.
    if (_line.size() < 2 || std::max({-bounds.min.x, -bounds.min.y, bounds.max.x, bounds.max.y}) > kFarthest)
        entry.Fail("this has no size, or lies too far from the origin");
    if (entry["rough"])
        _line = Roughened(_line, entry["rough"].Number(), _closed);
    // Tested after the roughening, since the noise can push an outline across itself. A band may
    // cross itself, because its legs are covered one by one.
    if (!IsPath() && (CrossesItself(_line) || std::abs(Area(_line)) < 1e-3f))
        entry.Fail("this outline crosses itself or has no area");
    // `Parts` relies on this order: a negative shift then moves the edge outwards.
    if (!IsPath())
        _line = CounterClockwise(_line);
}

Extent<Vec2> Region::TurnedBounds() const
{
    Extent<Vec2> bounds;
    // Turning the points back by the yaw measures a region along its own sides: a 4 by 2 rectangle
    // turned by 30 degrees still gives 4 by 2.
    for (const Polygon& part : Parts())
        for (const Vec2 point : part)
            bounds.Add(Yawed(point, -_yaw));
    return bounds;
}

Vec2 Region::Size() const
{
    return TurnedBounds().Size();
}

Vec2 Region::Centre() const
{
    return Yawed(TurnedBounds().Centre(), _yaw);
}

std::vector<Polygon> Region::Parts(float margin) const
{
    return IsPath() ? Ribbon(_line, _width + 2 * margin, _closed) : ConvexParts(Shifted(_line, -margin, true));
}

float Region::Distance(Vec2 point) const
{
    if (!IsPath())
        return SignedDistance(_line, point);
    float nearest = std::numeric_limits<float>::max();
    // For a closed line, index 0 pairs the last point with the first and so adds the closing leg;
    // an open line starts at 1 to leave it out.
    for (size_t i = _closed ? 0 : 1; i < _line.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(point, _line[(i + _line.size() - 1) % _line.size()], _line[i]));
    return nearest - _width / 2;
}

Vec2 Yawed(Vec2 point, float degrees)
{
    // Positive degrees turn from +z towards +x, so (0, 1) turned by 90 becomes (1, 0), and `YawOf`
    // gives 90 for that heading.
    return point * std::cos(glm::radians(degrees)) - LeftOf(point) * std::sin(glm::radians(degrees));
}

float YawOf(Vec2 heading)
{
    return glm::degrees(std::atan2(heading.x, heading.y));
}

std::vector<Polygon> Ribbon(const Polygon& line, float width, bool closed)
{
    const Polygon left = Shifted(line, width / 2, closed), right = Shifted(line, -width / 2, closed);
    std::vector<Polygon> parts;
    for (size_t i = 0; i < line.size() - (closed ? 0 : 1); ++i) {
        // In a bend tighter than the width the inner corners change places; the hull sorts that out.
        const size_t next = (i + 1) % line.size();
        // A leg squeezed flat leaves fewer than three corners and is dropped, so there can be
        // fewer parts than legs.
        if (Polygon part = ConvexHull({left[i], left[next], right[next], right[i]}); part.size() >= 3)
            parts.push_back(std::move(part));
    }
    return parts;
}

} // namespace brumvex::bake
