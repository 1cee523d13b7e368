#pragma once

#include "game/vehicles/drive/AbstractDrive.h"

namespace brumvex {

/// Carries an engine and its wagons round a closed way of evenly spaced points, at the car's speed limit, which here
/// is in plain units/s. Without a way it says so once, and the train stands.
class DriveTrainPoints : public AbstractDrive {
public:
    /// The engine comes first among the `transforms`, which keep `offsetTransforms` units apart.
    DriveTrainPoints(std::vector<Vec3> points, std::vector<Ref<Object>> transforms, float offsetTransforms);

    void SetDrivePoints(std::vector<Vec3> points);

    void Run() override { _isRunning = true; }
    void LogicEveryFrame() override;
    void Stop() override { _isRunning = false; }

    // Each gives a number of points: passed in a physics step, or lying within a distance.
    float CalcOffsetPointsBySpeed() const { return CalcOffsetPointsBySpeedStat(CarMovable().MaxSpeedStat()); }
    float CalcOffsetPointsBySpeedStat(float speed) const;
    float CalcOffsetPointsByDist(float dist) const;

private:
    void Place(Object& part, float indexPos) const;

    std::vector<Vec3> _points;
    std::vector<Ref<Object>> _transforms;
    float _offsetTransforms;
    float _currentIndexPosFloat = 0; ///< Where the engine is
    bool _isRunning = false;
    bool _hasComplained = false;
};

} // namespace brumvex
