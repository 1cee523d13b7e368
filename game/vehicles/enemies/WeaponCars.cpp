/*
 * Gives three enemy cars their weapons: a bomb catapult, a shocker and a flamer. The catapult car
 * runs its own loop, which waits for a reload, looks for a target and throws. The other two pass
 * settings and the actor source to their weapon in Init, and call its ReloadNow on start. Each
 * weapon is optional, and a car without one still runs the base behaviour.
 */
#include "game/vehicles/enemies/WeaponCars.h"

#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/vehicles/EntitiesEnurableHandler.h"
#include "game/vehicles/drive/NavMeshDrives.h"
#include "game/vehicles/enemies/EnemyCarParts.h"
#include "game/weapons/bombs/Bomb.h"
#include "game/weapons/bombs/BombCatapult.h"

namespace brumvex {

REGISTER_COMPONENT(CarCatapult)
REGISTER_COMPONENT(CarAlternator)
REGISTER_COMPONENT(CarAsh)

namespace {

constexpr float kMarkerAboveGround = 0.4f;
constexpr float kMarkerSec = 1.5f;

} // namespace

// The catapult.

void CarCatapult::OnCreate()
{
    Car_Enemy::OnCreate();
    if (!_bombCatapult)
        return;
    _bombCatapult->Init();
    // Subscribed here and not in OnEnable, so that enabling the car again does not add a second
    // handler.
    _bombCatapult->onThrowing.Add(this, &CarCatapult::OnThrowing);
}

void CarCatapult::OnEnable()
{
    Car_Enemy::OnEnable();
    // A loop left from an earlier enabling would throw alongside the new one.
    _logicCor.Stop();
    _logicCor = StartSequence(Throwing());
}

Sequence CarCatapult::Throwing()
{
    // A car can be enabled before its Init, as the spider boss does with its minions, and the
    // actor source comes with Init.
    while (!IsInited())
        co_await NextFrame();
    if (!_bombCatapult)
        co_return;
    _bombCatapult->ReloadNow();
    for (;;) {
        // OnThrowing starts the next reload, so this loop only waits for it.
        while (!_bombCatapult->IsReloaded())
            co_await NextFrame();
        // Aims ahead along the target's heading: a predictionValue of 4 throws 4 units in front of
        // it, and 0 throws at where it stands now.
        if (const Ref<IActor> target = TryFindTargetInRadiusThrow())
            _bombCatapult->Use(PositionWrapper(target->Position() + target->Forward() * _model.predictionValue));
        co_await NextFrame();
    }
}

Ref<IActor> CarCatapult::TryFindTargetInRadiusThrow() const
{
    using namespace EntitiesEnurableHandler;
    if (!FuncGetActors())
        return {};
    const ActorList actors = FuncGetActors()();
    for (IActor* actor : actors | FilterByActorTypes(TargetsTypes())) {
        if (!actor || !actor->IsActive() || actor->IsDeath())
            continue;
        // Compares squares to spare a root: a range of 20 becomes 400, and a target at exactly 20
        // is out.
        if (SqrDistance(actor->Position(), Position()) >= _model.maxDistanceToThrow * _model.maxDistanceToThrow)
            continue;
        if (ExistInAngleByAxisXZ(*actor, *this, _model.minAngleToThrow, _model.maxAngleToThrow))
            return Ref<IActor>(actor);
    }
    return {};
}

void CarCatapult::OnThrowing(Bomb& /*bomb*/, const IReadOnlyPosition& target)
{
    // Comes before the marker is fetched, because a missing marker returns early and the catapult
    // must reload all the same.
    if (_bombCatapult)
        _bombCatapult->StartReload();
    const Ref<GFX> marker = PoolV2::Instance().GFXs.Get(_model.gfxPlace);
    if (!marker)
        return;
    marker->Owner().SetPosition(target.Position() + kUp * kMarkerAboveGround);
    marker->Owner().SetActive(true);
    // The timer holds the marker and not the car, so the marker is hidden even if the car goes
    // first.
    GameFuncs::DoActionAfterTime(kMarkerSec, [marker = Ref<Object>(marker->Owner())] {
        if (marker)
            marker->SetActive(false);
    });
}

// The shocker.

void CarAlternator::Init(DeathCallback onDeath, ActorSource funcGetActors)
{
    // The base gets a copy of the source and the shocker takes the original by move below; the
    // other way round, the base would get a moved-from source.
    Car_Enemy::Init(std::move(onDeath), funcGetActors);
    if (!_shocker)
        return;
    _shocker->Init(std::move(funcGetActors));
    _shocker->SetModel(_model);
    // Init can run again on a reused car, so the old handlers go first and each event calls the
    // car once.
    _shocker->onActive.Remove(this, &CarAlternator::Shocker_onActive);
    _shocker->onDeActive.Remove(this, &CarAlternator::Shocker_onDeActive);
    _shocker->onActive.Add(this, &CarAlternator::Shocker_onActive);
    _shocker->onDeActive.Add(this, &CarAlternator::Shocker_onDeActive);
}

std::unique_ptr<AbstractDrive> CarAlternator::CreateDriveController()
{
    // Another drive type, or a car without a shocker, gets the base's drive.
    if (DriveType() != AbstractDrive::Type::alternator || !_shocker)
        return Car_Enemy::CreateDriveController();
    auto drive = std::make_unique<DriveAlternatorAI>(FuncGetActors(), TargetsTypes(),
                                                     GameFuncs::TimeToFixedFrames(_model.timeReload));
    drive->SetCarMovable(*this);
    // The controller dies with this life, and its subscription with it.
    _shocker->onUse.Add(drive.get(), [controller = drive.get()](Car&) { controller->Shocker_OnShocked(); });
    // Returning the pointer passes on ownership without moving the drive, so the address held by
    // the callback still points to it.
    return drive;
}

void CarAlternator::Shocker_onActive()
{
    if (EatAnimator)
        EatAnimator->SetBool(GameConstants::AnimatorParam_IsActive, true);
}

void CarAlternator::Shocker_onDeActive()
{
    if (EatAnimator)
        EatAnimator->SetBool(GameConstants::AnimatorParam_IsActive, false);
}

void CarAlternator::OnStart()
{
    Car_Enemy::OnStart();
    if (_shocker)
        _shocker->ReloadNow();
}

// The flamer.

void CarAsh::Init(DeathCallback onDeath, ActorSource funcGetActors)
{
    Car_Enemy::Init(std::move(onDeath), funcGetActors);
    if (!_flamer)
        return;
    // Moved only after the base has taken its copy, as with the shocker.
    _flamer->Init(std::move(funcGetActors));
    _flamer->SetModel(_model);
}

void CarAsh::OnStart()
{
    Car_Enemy::OnStart();
    if (_flamer)
        _flamer->ReloadNow();
}

} // namespace brumvex
