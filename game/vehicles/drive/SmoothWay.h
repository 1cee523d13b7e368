#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace brumvex {

/// Turns a few waypoints into many evenly spaced points on a smooth curve through them.
namespace SmoothWayPoints {

/// A loop ends on its first point. An open way runs from the second waypoint to the last but one. Empty if there are
/// too few waypoints: a loop needs two and an open way four.
std::vector<Vec3> GenerateSmoothWayByPoints(std::span<const Vec3> sourcePoints, int countPointsPerUnit, bool isLooping);

/// The curve, with its points not yet evenly spaced.
std::vector<Vec3> GenerateCatmullRomByPoints(std::span<const Vec3> sourcePoints, int countPointsPerUnit,
                                             bool isLooping);
/// From `p1` at 0 to `p2` at 1.
Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
/// Wraps an index round a list.
int ClampListPos(int pos, int count);
/// About as many points along the same line, evenly spaced.
std::vector<Vec3> DivisionIntoEqualsParts(std::span<const Vec3> wayPoints, bool isLooping);
float CalcDist(std::span<const Vec3> wayPoints, bool isLooping);

} // namespace SmoothWayPoints

/// A way through waypoints that are placed in a level.
class SmoothWayMono : public Component {
public:
    FIELDS(SmoothWayMono, _wayPointsTransforms, _isLooping, _countPointsPerUnit)

    std::vector<Vec3> GetSmoothWayPoints() const;

private:
    std::vector<Ref<Object>> _wayPointsTransforms; ///< Without any, its object's children
    bool _isLooping = true;
    int _countPointsPerUnit = 100;
};

} // namespace brumvex
