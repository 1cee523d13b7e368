#include "game/vehicles/drive/DriveTrainPoints.h"

#include "engine/scene/Time.h"

#include <cmath>

namespace brumvex {

DriveTrainPoints::DriveTrainPoints(std::vector<Vec3> points, std::vector<Ref<Object>> transforms,
                                   float offsetTransforms)
    : _points(std::move(points)), _transforms(std::move(transforms)), _offsetTransforms(offsetTransforms)
{}

void DriveTrainPoints::SetDrivePoints(std::vector<Vec3> points)
{
    _points = std::move(points);
    _currentIndexPosFloat = 0;
    _hasComplained = false;
}

float DriveTrainPoints::CalcOffsetPointsBySpeedStat(float speed) const
{
    return CalcOffsetPointsByDist(speed * Time::Step());
}

float DriveTrainPoints::CalcOffsetPointsByDist(float dist) const
{
    // The way is evenly spaced, so its first gap is its unit.
    const float unit = _points.size() < 2 ? 0 : Distance(_points[0], _points[1]);
    return unit > 0 ? dist / unit : 0;
}

void DriveTrainPoints::LogicEveryFrame()
{
    if (!_isRunning)
        return;
    const int count = int(_points.size());
    if (count < 2 || Distance(_points[0], _points[1]) <= 0) {
        if (!_hasComplained)
            LogError("The train has no way to drive: {} points", count);
        _hasComplained = true;
        return;
    }

    // A closed way ends on its first point, so the engine wraps from the last point to the second.
    _currentIndexPosFloat += CalcOffsetPointsBySpeed();
    const int currentIndexPos = int(_currentIndexPosFloat);
    if (currentIndexPos > count - 1)
        _currentIndexPosFloat = float(currentIndexPos - (count - 1));

    const float offsetPoints = CalcOffsetPointsByDist(_offsetTransforms);
    for (std::size_t part = 0; part < _transforms.size(); ++part)
        if (_transforms[part])
            Place(*_transforms[part], _currentIndexPosFloat - offsetPoints * float(part));
}

void DriveTrainPoints::Place(Object& part, float indexPos) const
{
    const int count = int(_points.size());
    int index = int(indexPos);
    // Those behind the start stand on the end of the way.
    if (index < 0)
        index = ((index % count) + count) % count;
    index = std::min(index, count - 1);

    // A part whose point has not changed keeps its facing.
    const Vec3 point = _points[index];
    const Vec3 travel = point - part.Position();
    if (SqrLength(travel) > 0)
        part.SetPose(point, LookRotation(travel));
}

} // namespace brumvex
