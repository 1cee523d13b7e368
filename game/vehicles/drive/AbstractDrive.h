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

    // Squared distances.
    static float SrtMagnitude(const IReadOnlyPosition& a, const IReadOnlyPosition& b)
    {
        return SqrDistance(a.Position(), b.Position());
    }
    static float SrtMagnitude(Vec3 a, Vec3 b) { return SqrDistance(a, b); }
    float SrtMagnitudeToMe(const IReadOnlyPosition& other) const { return SrtMagnitudeToMe(other.Position()); }
    float SrtMagnitudeToMe(Vec3 point) const { return SqrDistance(_car->Position(), point); }

protected:
    ICarMovable& CarMovable() const { return *_car; }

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
