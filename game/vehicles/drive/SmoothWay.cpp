/*
 * Fits a smooth curve through a few waypoints, then walks along it and drops points at equal
 * steps. SmoothWayMono gathers the waypoints' positions, GenerateCatmullRomByPoints samples the
 * curve, and DivisionIntoEqualsParts evens out the spacing. The functions share no state, and too
 * few waypoints give an empty way.
 */
#include "game/vehicles/drive/SmoothWay.h"

#include "engine/scene/Register.h"

#include <cmath>

namespace brumvex {

REGISTER_COMPONENT(SmoothWayMono)

namespace SmoothWayPoints {
namespace {

constexpr int kMinLoopPoints = 2;
constexpr int kMinOpenPoints = 4;

} // namespace

std::vector<Vec3> GenerateSmoothWayByPoints(std::span<const Vec3> sourcePoints, int countPointsPerUnit, bool isLooping)
{
    if (std::ssize(sourcePoints) < (isLooping ? kMinLoopPoints : kMinOpenPoints))
        return {};
    return DivisionIntoEqualsParts(GenerateCatmullRomByPoints(sourcePoints, countPointsPerUnit, isLooping), isLooping);
}

std::vector<Vec3> GenerateCatmullRomByPoints(std::span<const Vec3> sourcePoints, int countPointsPerUnit, bool isLooping)
{
    std::vector<Vec3> curve;
    const int count = int(sourcePoints.size());
    if (count < (isLooping ? kMinLoopPoints : kMinOpenPoints) || countPointsPerUnit <= 0)
        return curve;

    for (int i = 0; i < count; ++i) {
        // An open way's first and last points only bend its ends.
        if (!isLooping && (i == 0 || i >= count - 2))
            continue;
        const Vec3 p0 = sourcePoints[ClampListPos(i - 1, count)];
        const Vec3 p1 = sourcePoints[i];
        const Vec3 p2 = sourcePoints[ClampListPos(i + 1, count)];
        const Vec3 p3 = sourcePoints[ClampListPos(i + 2, count)];

        const float length = Distance(p1, p2);
        if (length <= 0)
            continue;
        // A length of 1.25 at 2 points per unit gives a step of 0.4 and 2 loops, so t is 0.4 and
        // 0.8. Neither p1 nor, in this case, p2 is added.
        const float resolution = 1 / (length * float(countPointsPerUnit));
        const int loops = int(std::floor(1 / resolution));
        for (int j = 1; j <= loops; ++j)
            curve.push_back(GetCatmullRomPosition(float(j) * resolution, p0, p1, p2, p3));
    }
    return curve;
}

Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3)
{
    // At t = 0 only `a` counts, and at 1 the terms add up to twice p2, hence the half.
    // Neighbouring spans share their slope at p1, half of p2 - p0, so they join without a kink.
    const Vec3 a = 2.0f * p1;
    const Vec3 b = p2 - p0;
    const Vec3 c = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 d = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (a + b * t + c * (t * t) + d * (t * t * t));
}

// Holds for the indices that the curve asks for, -1 to count + 1: with 5 points, -1 gives 4, 5
// gives 0 and 6 gives 1.
int ClampListPos(int pos, int count)
{
    if (pos < 0)
        return count - 1;
    if (pos > count)
        return 1;
    if (pos == count)
        return 0;
    return pos;
}

std::vector<Vec3> DivisionIntoEqualsParts(std::span<const Vec3> wayPoints, bool isLooping)
{
    if (wayPoints.empty())
        return {};
    const int count = int(wayPoints.size());
    // A loop through 0, 1, 2 and 4 on a line is 8 long, so its step is 2 and the parts are 0, 2,
    // 4, 2, 0: one more than came in.
    const float step = CalcDist(wayPoints, isLooping) / float(count);
    std::vector<Vec3> parts{wayPoints.front()};
    if (step <= 0)
        return parts;

    // Walks the line, a loop back to its start, and drops a point at every step.
    std::vector<Vec3> line(wayPoints.begin(), wayPoints.end());
    if (isLooping)
        line.push_back(wayPoints.front());
    Vec3 current = line.front();
    float left = step;
    for (std::size_t next = 1; next < line.size() && std::ssize(parts) <= count;) {
        const float toNext = Distance(current, line[next]);
        if (toNext >= left) {
            // `left` stays above zero, so `toNext` is not zero here. `next` stays put, since a
            // long stretch may take several points.
            current += (line[next] - current) * (left / toNext);
            parts.push_back(current);
            left = step;
        } else {
            left -= toNext;
            current = line[next];
            ++next;
        }
    }

    // A loop ends on its first point.
    if (isLooping) {
        // Rounding can leave the last point beside the start or lose it. A gap over half a step
        // means it is missing.
        const float gap = Distance(parts.back(), wayPoints.front());
        if (gap > step * 0.5f || parts.size() == 1)
            parts.push_back(wayPoints.front());
        else
            parts.back() = wayPoints.front();
    }
    return parts;
}

float CalcDist(std::span<const Vec3> wayPoints, bool isLooping)
{
    float length = 0;
    for (std::size_t i = 1; i < wayPoints.size(); ++i)
        length += Distance(wayPoints[i - 1], wayPoints[i]);
    if (isLooping && wayPoints.size() > 1)
        length += Distance(wayPoints.back(), wayPoints.front());
    return length;
}

} // namespace SmoothWayPoints

std::vector<Vec3> SmoothWayMono::GetSmoothWayPoints() const
{
    std::vector<Vec3> points;
    // A list with nothing but empty entries still counts as a list, so the children are not used
    // then.
    if (_wayPointsTransforms.empty()) {
        for (const Object* child : Owner().Children())
            points.push_back(child->Position());
    } else {
        for (const Ref<Object>& waypoint : _wayPointsTransforms)
            if (waypoint)
                points.push_back(waypoint->Position());
    }
    return SmoothWayPoints::GenerateSmoothWayByPoints(points, _countPointsPerUnit, _isLooping);
}

} // namespace brumvex
