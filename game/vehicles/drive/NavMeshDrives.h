#pragma once

#include "game/core/toolkit/FramesToAction.h"
#include "game/vehicles/drive/AbstractDrive.h"

#include <optional>

// The controllers that find their way over the navigation mesh. All their times are counted in physics steps.

namespace brumvex {

/// Steers for a destination, by way of a corner of the path to it if that is not straight.
class AbstractNavMeshDriveAIController : public AbstractDrive {
public:
    void Run() override;
    void LogicEveryFrame() override;
    void Stop() override;

    /// What it is steering at.
    Vec3 TargetPositionToDrive() const { return _targetCornerPos.value_or(DirectGoal()); }

protected:
    /// What the controller does, from its first step on.
    virtual FrameRoutine FramesCoroutine() = 0;
    /// What it steers at when nothing is in the way.
    virtual Vec3 DirectGoal() const { return _destination; }

    /// Empty if the car is off the mesh, or there is no way.
    std::vector<Vec3> TryCalcPathToTarget(Vec3 target) const;
    std::optional<Vec3> TryCalcCornerPositionToTarget(Vec3 targetPosition) const;
    std::optional<Vec3> TryGetRandomPosAtGroundByNM(float radius) const;
    /// The same, if there is a way to it.
    std::optional<Vec3> TryFindNewRandomTargetInRadiusByNM(float radius) const;
    void DriveCarToPos(Vec3 targetPos);

    void ReCalcCorner() { _targetCornerPos = TryCalcCornerPositionToTarget(_destination); }
    /// One step's steering, which also measures `DistToTarget`.
    void DriveOn();

    Vec3 _destination = kZero;

private:
    /// How a car that drives but is held in place, by the cars in front of it or nose to nose with another, gets free:
    /// after a while without headway, short of its goal, it backs off for a moment, turning away to one side. The turn
    /// that it takes then, -1 left or 1 right, or nothing while it steers for its goal; `wanted` is the turn for that.
    std::optional<int> TurnToGetFree(int wanted);

    std::optional<Vec3> _targetCornerPos;
    std::optional<FramesCoroutineHandler> _framesCoroutineHandler;
    bool _isStopped = false;
    Vec3 _heldAt = kZero; ///< Where it was when it last made headway
    int _stepsHeld = 0;   ///< Since then, while it drove
    int _stepsBackingOff = 0;
    int _sideToGetFree = 0; ///< The way it turned last time, -1 left or 1 right
};

/// Chases the nearest actor of its kinds.
class DriveFollowTargetAI : public AbstractNavMeshDriveAIController {
public:
    DriveFollowTargetAI(ActorSource funcGetActors, std::vector<ActorType> actorTypes);

private:
    FrameRoutine FramesCoroutine() override;
    void ActionFindNearTarget() { _targetActor = FindNearTarget(); }
    /// The nearest active one of its kinds within reach; the first of equals.
    Ref<IActor> FindNearTarget() const;

    ActorSource _funcGetActors;
    std::vector<ActorType> _targetsType;
    Ref<IActor> _targetActor;
};

/// Chases it as far as a ring around it.
class DriveAroundRadiusFollowTargetAI : public DriveFollowTargetAI {
public:
    DriveAroundRadiusFollowTargetAI(ActorSource funcGetActors, std::vector<ActorType> actorTypes,
                                    float radiusAroundTarget);

private:
    Vec3 DirectGoal() const override;

    const float RADIUS_AROUND_TARGET;
};

/// Drives to the world's origin, and then from one random place to the next.
class DriveEscapingAI : public AbstractNavMeshDriveAIController {
public:
    explicit DriveEscapingAI(float walkRadius) : _walkRadius(walkRadius) {}

    void SetWalkRadius(float walkRadius) { _walkRadius = walkRadius; }

private:
    FrameRoutine FramesCoroutine() override;
    /// Stops, and looks for the next goal.
    void ReCalcPathToFindTarget();

    float _walkRadius;
};

/// Rests, drives towards a random place for a while, and rests again.
class DriveCivilAI : public AbstractNavMeshDriveAIController {
public:
    void SetWalkRadius(float walkRadius) { _walkRadius = walkRadius; }
    /// The upper end is left out. A rest lasts at least one step.
    void SetCountRangeFrameToDelayCanGo(int minCountFrame, int maxCountFrame);

private:
    FrameRoutine FramesCoroutine() override;

    float _walkRadius = 0;
    int _minCountFrameDelayCanGo = 0;
    int _maxCountFrameDelayCanGo = 0;
};

/// Chases until its car's shocker has fired, and then wanders off while that recharges.
class DriveAlternatorAI : public AbstractNavMeshDriveAIController {
public:
    static constexpr float RADIUS_FIND_TARGET = 100;
    static constexpr int FRAMES_TO_FIND_TARGET = 50; ///< Steps between looks while it has no prey
    static constexpr int FRAMES_TO_RECALC_CORNERS = 5;
    static constexpr int FRAMES_TO_FIND_NEW_POSITION = 100; ///< Steps between new places while it walks

    DriveAlternatorAI(ActorSource funcGetActors, std::vector<ActorType> actorTypes, int framesToWalking);

    void LogicEveryFrame() override;
    /// Subscribe it to the shocker's use.
    void Shocker_OnShocked() { _isShockedTarget = true; }

private:
    FrameRoutine FramesCoroutine() override;
    /// The nearest of its kinds within reach.
    Ref<IActor> TryFindNearTarget() const;
    /// A new place to walk to; it keeps the old one if there is none.
    void OnEndFrameTryFindRandomPositionInRadius();

    ActorSource _funcGetActors;
    std::vector<ActorType> _targetsType;
    const int FRAMES_TO_WALKING; ///< Steps of walking after a shock
    RepeatersFramesToAction _recalcCornersFramesAction;
    bool _isShockedTarget = false;
};

/// The kind `listOfPointsAI` has no way of driving, so running this is an `Error`.
class DriveListOfPointsAI : public DriveDontDoAnyThink {
public:
    explicit DriveListOfPointsAI(std::vector<Vec3> points) : _wayPointsBase(std::move(points)) {}

    void Run() override;

private:
    std::vector<Vec3> _wayPointsBase;
};

} // namespace brumvex
