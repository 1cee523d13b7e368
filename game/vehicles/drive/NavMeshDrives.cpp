#include "game/vehicles/drive/NavMeshDrives.h"

#include "engine/base/Random.h"
#include "engine/navigation/NavMesh.h"
#include "game/vehicles/EntitiesEnurableHandler.h"

namespace brumvex {
namespace {

constexpr float kNotTurnAmplitude = 0.3f;        ///< Units to either side of the heading line that need no steering
constexpr int kMinCornersToTarget = 2;           ///< It steers at the corner after the next one
constexpr float kRadiusToFindNearestPoint = 3;   ///< How far off the mesh a car may stand
constexpr float kMaxSqrDistanceToTarget = 10000; ///< A chaser looks no further than 100 units

// Getting free.
constexpr float kHeadway = 1;             ///< Units that count as getting somewhere
constexpr int kStepsWithoutHeadway = 250; ///< Before a car that drives but gets nowhere backs off
constexpr int kStepsBackingOff = 50;      ///< Turning it by about a right angle
constexpr float kNearGoal = 5;            ///< Closer than this a car is at its goal, in the scrum round its prey

// Follow and around radius.
constexpr int kFramesToFollowDriveCurrentTarget = 30;
constexpr int kFramesToReCalcCornerTarget = 10;
constexpr int kFramesToFindNewTarget = 10;

// Escaping and civil.
constexpr int kCountFrameToSearchNewTarget = 250;
constexpr int kCountFrameToStopDrive = 250;
constexpr int kCountFrameToReCalcPathToTarget = 10;

// Alternator.
constexpr float kRadiusToWalk = 25;

Vec3 RandomInsideUnitSphere()
{
    for (;;) {
        const Vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1)
            return point;
    }
}

Ref<IActor> ToRef(IActor* actor)
{
    return actor ? Ref<IActor>(actor) : Ref<IActor>();
}

bool IsActiveTarget(const Ref<IActor>& target)
{
    return target && target->IsActive();
}

} // namespace

// The base.

void AbstractNavMeshDriveAIController::Run()
{
    if (_isStopped)
        throw Error("Can not run corountine, because coroutine has been stopped");
    if (!_framesCoroutineHandler)
        _framesCoroutineHandler.emplace(FramesCoroutine());
    _framesCoroutineHandler->Run();
}

void AbstractNavMeshDriveAIController::LogicEveryFrame()
{
    if (_framesCoroutineHandler)
        _framesCoroutineHandler->NextFrame();
}

void AbstractNavMeshDriveAIController::Stop()
{
    _isStopped = true;
    if (_framesCoroutineHandler)
        _framesCoroutineHandler->Stop();
}

std::vector<Vec3> AbstractNavMeshDriveAIController::TryCalcPathToTarget(Vec3 target) const
{
    const std::optional<Vec3> start = Navigation::NearestPoint(CarMovable().Position(), kRadiusToFindNearestPoint);
    if (!start)
        return {};
    return Navigation::FindPath(*start, target).corners;
}

std::optional<Vec3> AbstractNavMeshDriveAIController::TryCalcCornerPositionToTarget(Vec3 targetPosition) const
{
    // The first corner is where the car itself stands.
    const std::vector<Vec3> corners = TryCalcPathToTarget(targetPosition);
    if (std::ssize(corners) <= kMinCornersToTarget)
        return std::nullopt;
    return corners[kMinCornersToTarget];
}

std::optional<Vec3> AbstractNavMeshDriveAIController::TryGetRandomPosAtGroundByNM(float radius) const
{
    const Vec3 point = CarMovable().Position() + RandomInsideUnitSphere() * radius;
    return Navigation::NearestPoint(point, radius);
}

std::optional<Vec3> AbstractNavMeshDriveAIController::TryFindNewRandomTargetInRadiusByNM(float radius) const
{
    const std::optional<Vec3> point = TryGetRandomPosAtGroundByNM(radius);
    if (!point || TryCalcPathToTarget(*point).empty())
        return std::nullopt;
    return point;
}

void AbstractNavMeshDriveAIController::DriveCarToPos(Vec3 targetPos)
{
    ICarMovable& car = CarMovable();
    car.SetCanGo(true);
    car.SetTurnLeft(false);
    car.SetTurnRight(false);
    car.SetBackUp(false);
    if (!car.IsSteerable())
        return;

    // The target's offset to the side of the heading line, positive to the left. One straight behind needs none.
    const float whichWay = Cross(car.Forward(), car.Position() - targetPos).y;
    int turn = 0;
    if (whichWay > kNotTurnAmplitude)
        turn = -1;
    else if (whichWay < -kNotTurnAmplitude)
        turn = 1;
    if (const std::optional<int> aside = TurnToGetFree(turn)) {
        turn = *aside;
        car.SetBackUp(true);
    }
    car.SetTurnLeft(turn < 0);
    car.SetTurnRight(turn > 0);
}

std::optional<int> AbstractNavMeshDriveAIController::TurnToGetFree(int wanted)
{
    const Vec3 position = CarMovable().Position();
    if (_stepsBackingOff == 0) {
        // Pressed against its prey, or in the scrum round it, a car is where it wants to be.
        if (Distance(position, _destination) < kNearGoal || Distance(position, _heldAt) > kHeadway) {
            _heldAt = position;
            _stepsHeld = 0;
            return std::nullopt;
        }
        if (++_stepsHeld < kStepsWithoutHeadway)
            return std::nullopt;
        // Away from where its goal lies, and the other way if that did not free it either.
        _sideToGetFree = _sideToGetFree != 0 ? -_sideToGetFree : (wanted != 0 ? -wanted : 1);
        _stepsBackingOff = kStepsBackingOff;
        _stepsHeld = 0;
    }
    if (--_stepsBackingOff == 0)
        _heldAt = position;
    return _sideToGetFree;
}

void AbstractNavMeshDriveAIController::DriveOn()
{
    DriveCarToPos(TargetPositionToDrive());
    DistToTarget = Distance(CarMovable().Position(), _destination);
}

// Chasing.

DriveFollowTargetAI::DriveFollowTargetAI(ActorSource funcGetActors, std::vector<ActorType> actorTypes)
    : _funcGetActors(std::move(funcGetActors)), _targetsType(std::move(actorTypes))
{}

Ref<IActor> DriveFollowTargetAI::FindNearTarget() const
{
    using namespace EntitiesEnurableHandler;
    const ActorList actors = _funcGetActors ? _funcGetActors() : ActorList();
    IActor* nearest = nullptr;
    float minSqrDist = kMaxSqrDistanceToTarget;
    for (IActor* actor : actors | FilterByActorTypes(_targetsType)) {
        if (!actor || !actor->IsActive())
            continue;
        const float sqrDist = SrtMagnitudeToMe(*actor);
        if (sqrDist < minSqrDist) {
            minSqrDist = sqrDist;
            nearest = actor;
        }
    }
    return ToRef(nearest);
}

FrameRoutine DriveFollowTargetAI::FramesCoroutine()
{
    RepeatersFramesToAction stopCar(kFramesToFollowDriveCurrentTarget, [this] { CarMovable().Stop(); });
    RepeatersFramesToAction findTarget(kFramesToFindNewTarget, [this] { ActionFindNearTarget(); });
    RepeatersFramesToAction reCalcCorner(kFramesToReCalcCornerTarget, [this] { ReCalcCorner(); });
    for (;;) {
        // A valid target's drive below overrides the stop.
        stopCar.NextFrame();
        findTarget.NextFrame();
        if (const Ref<IActor> target = _targetActor; IsActiveTarget(target)) {
            _destination = target->Position();
            reCalcCorner.NextFrame();
            DriveOn();
        } else {
            CarMovable().Stop();
        }
        co_yield 1;
    }
}

DriveAroundRadiusFollowTargetAI::DriveAroundRadiusFollowTargetAI(ActorSource funcGetActors,
                                                                 std::vector<ActorType> actorTypes,
                                                                 float radiusAroundTarget)
    : DriveFollowTargetAI(std::move(funcGetActors), std::move(actorTypes)), RADIUS_AROUND_TARGET(radiusAroundTarget)
{}

Vec3 DriveAroundRadiusFollowTargetAI::DirectGoal() const
{
    return _destination + Normalized(CarMovable().Position() - _destination) * RADIUS_AROUND_TARGET;
}

// Wandering.

void DriveEscapingAI::ReCalcPathToFindTarget()
{
    CarMovable().Stop();
    // On failure it keeps its goal until the next look.
    if (const std::optional<Vec3> point = TryFindNewRandomTargetInRadiusByNM(_walkRadius))
        _destination = *point;
}

FrameRoutine DriveEscapingAI::FramesCoroutine()
{
    RepeatersFramesToAction findTarget(kCountFrameToSearchNewTarget, [this] { ReCalcPathToFindTarget(); });
    RepeatersFramesToAction reCalcCorner(kCountFrameToReCalcPathToTarget, [this] { ReCalcCorner(); });
    for (;;) {
        findTarget.NextFrame();
        reCalcCorner.NextFrame();
        DriveOn();
        co_yield 1;
    }
}

void DriveCivilAI::SetCountRangeFrameToDelayCanGo(int minCountFrame, int maxCountFrame)
{
    // A wait of no steps would never end.
    _minCountFrameDelayCanGo = std::max(minCountFrame, 1);
    _maxCountFrameDelayCanGo = std::max(maxCountFrame, _minCountFrameDelayCanGo);
}

FrameRoutine DriveCivilAI::FramesCoroutine()
{
    bool isDriveToTarget = false;
    RepeatersFramesToAction stopDrive(kCountFrameToStopDrive, [&isDriveToTarget] { isDriveToTarget = false; });
    RepeatersFramesToAction reCalcCorner(kCountFrameToReCalcPathToTarget, [this] { ReCalcCorner(); });
    for (;;) {
        CarMovable().Stop();
        const int rest = _maxCountFrameDelayCanGo > _minCountFrameDelayCanGo
                             ? Random::Range(_minCountFrameDelayCanGo, _maxCountFrameDelayCanGo)
                             : _minCountFrameDelayCanGo;
        co_yield std::max(rest, 1);

        std::optional<Vec3> point = TryFindNewRandomTargetInRadiusByNM(_walkRadius);
        while (!point) {
            co_yield 1;
            point = TryFindNewRandomTargetInRadiusByNM(_walkRadius);
        }

        // There is no arrival: it drives towards the point for a while, whether it gets there or not.
        _destination = *point;
        isDriveToTarget = true;
        stopDrive.Reset();
        reCalcCorner.Reset();
        while (isDriveToTarget) {
            stopDrive.NextFrame();
            reCalcCorner.NextFrame();
            DriveOn();
            co_yield 1;
        }
    }
}

// The shocker's car.

DriveAlternatorAI::DriveAlternatorAI(ActorSource funcGetActors, std::vector<ActorType> actorTypes, int framesToWalking)
    : _funcGetActors(std::move(funcGetActors)), _targetsType(std::move(actorTypes)), FRAMES_TO_WALKING(framesToWalking),
      _recalcCornersFramesAction(FRAMES_TO_RECALC_CORNERS, [this] { ReCalcCorner(); })
{}

void DriveAlternatorAI::LogicEveryFrame()
{
    _recalcCornersFramesAction.NextFrame();
    AbstractNavMeshDriveAIController::LogicEveryFrame();
}

Ref<IActor> DriveAlternatorAI::TryFindNearTarget() const
{
    using namespace EntitiesEnurableHandler;
    const ActorList actors = _funcGetActors ? _funcGetActors() : ActorList();
    const Vec3 eye = CarMovable().Position();
    return ToRef(
        First(SortByNearest(actors | FilterByActorTypes(_targetsType) | FilterByDist(eye, RADIUS_FIND_TARGET), eye)));
}

void DriveAlternatorAI::OnEndFrameTryFindRandomPositionInRadius()
{
    if (const std::optional<Vec3> point = TryFindNewRandomTargetInRadiusByNM(kRadiusToWalk)) {
        _destination = *point;
        ReCalcCorner();
    }
}

FrameRoutine DriveAlternatorAI::FramesCoroutine()
{
    RepeatersFramesToAction findRandomPosition(FRAMES_TO_FIND_NEW_POSITION,
                                               [this] { OnEndFrameTryFindRandomPositionInRadius(); });
    for (;;) {
        const Ref<IActor> target = TryFindNearTarget();
        if (!target) {
            co_yield FRAMES_TO_FIND_TARGET;
            continue;
        }

        _isShockedTarget = false;
        while (!_isShockedTarget && IsActiveTarget(target)) {
            _destination = target->Position();
            DriveCarToPos(TargetPositionToDrive());
            co_yield 1;
        }

        // It has struck, or lost its prey: off it goes while the shocker recharges. A walk of no steps, with a reload
        // under a second, would spin here without ever yielding.
        findRandomPosition.Reset();
        OnEndFrameTryFindRandomPositionInRadius();
        for (int step = 0; step < std::max(FRAMES_TO_WALKING, 1); ++step) {
            findRandomPosition.NextFrame();
            DriveCarToPos(TargetPositionToDrive());
            co_yield 1;
        }
    }
}

void DriveListOfPointsAI::Run()
{
    throw Error("DriveListOfPointsAI has no way of driving");
}

} // namespace brumvex
