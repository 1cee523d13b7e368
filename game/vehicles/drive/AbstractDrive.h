#pragma once

#include "game/vehicles/IActor.h"

namespace brumvex {

/// Decides where one car goes, for one of its lives. The car owns it, and steps it with each physics step.
class AbstractDrive : public Tracked {
public:
    NESTED_ENUM(Type, none = -1, dontAnyThink, hudController, civilAI = 100, followTargetAI, listOfPointsAI, escapingAI,
                aroundRadiusFollowTargetAI, trainPoints = 200, alternator = 300)

    static constexpr float kUnmeasured = -1;

    float DistToTarget = kUnmeasured; ///< From the car to what it drives at

    void SetCarMovable(ICarMovable& car) { _car = &car; }

    virtual void Run() = 0;
    virtual void LogicEveryFrame() = 0;
    /// For good: running it again may be an `Error`.
    virtual void Stop() = 0;

protected:
    ICarMovable& CarMovable() const { return *_car; }
    float SrtMagnitudeToMe(Vec3 point) const { return SqrDistance(_car->Position(), point); }

private:
    ICarMovable* _car = nullptr;
};

/// Every car's first controller.
class DriveDontDoAnyThink : public AbstractDrive {
public:
    void Run() override {}
    void LogicEveryFrame() override {}
    void Stop() override {}
};

/// The player's car reads the keys and the HUD's buttons itself.
class DriveHUDController : public DriveDontDoAnyThink {};

} // namespace brumvex
