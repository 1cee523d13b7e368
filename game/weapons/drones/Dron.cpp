/*
 * Finds a flying drone's target and flies it there, or back to its park point by the player's car.
 * Create builds one from its design, and Init hands it the upgrade's figures, claims a park point
 * and wakes it; until then OnStep does not fly it. After that OnStep turns _targetToMove into
 * _targetPos, a push and a turn, while _isGoToDefPos tells going home from going after a target.
 * The state of the game decides whether points and targets come from the level, the test room or
 * nowhere.
 */
#include "game/weapons/drones/Dron.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/core/Game.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "game/vehicles/EntitiesEnurableHandler.h"
#include "game/vehicles/enemies/AlienTurret.h"
#include "game/weapons/testroom/TestRoomController.h"

namespace brumvex {

namespace {

constexpr float kNearHome = 3.5f; ///< Within this of its park point it turns gently

} // namespace

Ref<Dron> Dron::Create(Vec3 position, Ref<Object> parent, int id, const Upgrade& upgrade)
{
    const DronsConfig::Dron* design = DronsConfig::Instance().GetDron_ID(id);
    if (!design || !design->Path) {
        LogError("There is no drone of id {}", id);
        return {};
    }
    const Quat facing = parent ? LookRotation(parent->Forward()) : kNoRotation;
    Object& object = Instantiate(design->Path, position, facing, parent);
    const Ref<Dron> dron = object.Get<Dron>();
    if (!dron) {
        LogError("The template {} has no drone", design->Path.Name());
        // Otherwise the object just made would stay in the scene with no drone to fly it.
        Destroy(object);
        return {};
    }
    dron->Init(upgrade);
    return dron;
}

void Dron::Init(const Upgrade& upgrade)
{
    _speedAcseleration = upgrade.SpeedAcseleration;
    _rotateSpeed = upgrade.RotateSpeed;
    _maxSpeed = upgrade.MaxSpeed;
    _useSmoothRot = upgrade.UseSmoothRot;
    _radiusFindTarget = upgrade.RadiusCheckTarget;
    ConnectDronToPlayerFreeDronePoint();
    _isGoToDefPos = true;
    _active = true;
}

// In a level it claims a free point by setting isConnectedDrone and starts to follow it. In the
// test room it learns the point but is not sent there; that takes BackToDronePoint. A second call
// in a level would claim a second point, so call it once per drone.
void Dron::ConnectDronToPlayerFreeDronePoint()
{
    switch (Game::CurrentState()) {
    case GameState::Level: {
        const Ref<Level_Controller> level = Level_Controller::Instance();
        if (!level || !level->Player)
            return;
        Car_Player::DronPoint* point = level->Player->GetFreeDronePoint();
        if (!point) {
            LogError("The player's car has no free drone point for {}", Owner().Name());
            return;
        }
        point->isConnectedDrone = true;
        _playerDronPoint = point->point;
        _targetToMove = point->point;
        return;
    }
    case GameState::TestRoom:
        if (const Ref<TestRoomController> room = TestRoomController::Instance())
            _playerDronPoint = room->pointPlaceDrone;
        return;
    default:
        return;
    }
}

std::optional<TargetData> Dron::FindTarget() const
{
    using namespace EntitiesEnurableHandler;
    const GameState state = Game::CurrentState();
    if (state == GameState::TestRoom) {
        const Ref<TestRoomController> room = TestRoomController::Instance();
        return room ? room->GetTargetForTurret(Position()) : std::nullopt;
    }
    if (state != GameState::Level)
        return std::nullopt;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return std::nullopt;

    std::vector<Ref<IActor>> candidates;
    if (level->Enemy_Generator) {
        for (const Ref<Car_Enemy>& enemy : level->Enemy_Generator->GetAllEnemies())
            candidates.emplace_back(enemy);
    }
    for (const Ref<AlienTurret>& turret : level->AlienTurrets())
        candidates.emplace_back(turret);

    const Vec3 position = Position();
    const auto near = SortByNearest(candidates | FilterByValid() | FilterByDist(position, _radiusFindTarget), position);
    if (near.empty())
        return std::nullopt;
    return TargetData{near.front(), Distance(near.front()->Position(), position)};
}

// The flag goes down here too, so that it holds even for a kind whose own overload leaves it
// alone. An empty result still reaches that overload, as an empty target at distance 0.
void Dron::SetTarget(const std::optional<TargetData>& targetData)
{
    if (targetData)
        SetTarget(targetData->target, targetData->distanceToTarget);
    else
        SetTarget(Ref<IActor>(), 0);
    _isGoToDefPos = false;
}

void Dron::BackToDronePoint(Ref<Object> target)
{
    _targetToMove = std::move(target);
    _isGoToDefPos = true;
}

// Clamps raw quaternion components, not angles, then restores unit length. With ClampXZ at 0.1, a
// pitch of 60 degrees has x 0.5 and w 0.866; x becomes 0.1, the length 0.872, and the result is x
// 0.115 and w 0.993, a pitch of about 13 degrees.
Quat Dron::ClampQuatornion(Quat rotation) const
{
    rotation.x = std::clamp(rotation.x, -ClampXZ, ClampXZ);
    rotation.z = std::clamp(rotation.z, -ClampXZ, ClampXZ);
    return Normalized(rotation);
}

Bounds Dron::PhysicGlobalWorldBounds() const
{
    if (_collider)
        return _collider->Bounds();
    const Vec3 position = Position();
    return {position, position};
}

void Dron::OnStep()
{
    if (Game::CurrentState() == GameState::Garage)
        return;
    if (!_rigidbody) {
        LogError("The drone {} has no body to fly with", Owner().Name());
        return;
    }
    if (!_active || !_targetToMove)
        return;
    UpdateTargetPosition();
    const Vec3 direction = _targetPos - Position();
    const Quat wanted = LookRotation(direction);
    const float distance = Length(direction);
    if (distance > _minDistToTargetToStopMove)
        Push(distance, wanted);
    // Push comes first because it sets the _stabilize that Steer uses. Between the two limits, say
    // at 0.2 with the defaults, it turns without a push, at the share an earlier step left.
    if (distance > _minDistToTargetToStopRot)
        Steer(distance, wanted);
}

// Eases the push near the goal: at 1 unit, with the defaults, it is 1 / 2.5 * 0.1 = 0.04 of the
// whole. _maxSpeed is held against a squared speed, so 80 ends the push at about 8.9 units/s.
void Dron::Push(float distance, Quat wanted)
{
    float smoothMove = 1;
    if (distance < _maxDistToSmoothSpeed) {
        smoothMove = distance / _maxDistToSmoothSpeed * _slowlyMoveCoef;
    } else {
        _stabilize = 1;
    }
    if (_useSmoothRot) {
        _stabilize = 1;
        // With the defaults, 25 degrees off course leaves 1 - 25 / 100 = 0.75 of the turn rate,
        // and 120 degrees leaves 0.11.
        if (distance < _minDistToSmoothRot) {
            const float angle = Angle(Owner().Rotation(), wanted);
            _stabilize = angle > _maxSmoothRot ? _minStab : 1 - angle / _maxSmoothRot;
        }
    }
    // It pushes along its nose, so it gets where it wants only by turning.
    if (SqrLength(_rigidbody->Velocity()) < _maxSpeed)
        _rigidbody->AddForce(Owner().Forward() * _speedAcseleration * smoothMove, ForceMode::Acceleration);
}

void Dron::Steer(float distance, Quat wanted) const
{
    float degrees = _rotateSpeed * _stabilize;
    if (_isGoToDefPos && distance < kNearHome)
        degrees *= _slowlyRotCoef;
    Owner().SetRotation(ClampQuatornion(RotateTowards(Owner().Rotation(), wanted, degrees)));
}

void Dron::UpdateTargetPosition()
{
    if (_targetToMove)
        _targetPos = _targetToMove->Position();
}

// IActor is no Component, so the owner is reached by a cross cast. A null pointer casts to null,
// which is how an empty reference gives an empty object.
Ref<Object> Dron::ObjectOf(const Ref<IActor>& actor)
{
    const auto* component = dynamic_cast<const Component*>(actor.Get());
    return component ? Ref<Object>(component->Owner()) : Ref<Object>();
}

ActorList Dron::LevelActors()
{
    ActorList actors;
    if (const Ref<Level_Controller> level = Level_Controller::Instance()) {
        for (const Ref<IActor>& actor : level->GetActors()) {
            if (actor)
                actors.push_back(actor.Get());
        }
    }
    return actors;
}

// Moves the object itself by a share of the distance left: at _speedAcseleration 10 and a step of
// 0.02 s that is 0.2, so 5 units become 4. The clamp keeps it from passing its goal.
void Dron::Glide() const
{
    if (!_targetToMove)
        return;
    const Vec3 position = Position();
    Owner().SetPosition(Lerp(position, _targetToMove->Position(), Clamp01(_speedAcseleration * Time::Step())));
}

bool Dron::IsOnDuty()
{
    switch (Game::CurrentState()) {
    case GameState::Level:
        return true;
    case GameState::TestRoom: {
        const Ref<TestRoomController> room = TestRoomController::Instance();
        return room && room->IsStartedTest();
    }
    default:
        return false;
    }
}

// Lowers _active before the event, so listeners meet a drone that is already off duty. Init raises
// it again.
void Dron::OnDisable()
{
    _active = false;
    onDeactive.Raise(*this);
}

} // namespace brumvex
