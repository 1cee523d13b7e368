/*
 * Three kinds of shooting drone, a gunner, a saucer and a swarm, look for targets on a timer and
 * turn themselves and their guns towards them. `Init` hands the upgrade's numbers to the guns, a
 * retargeting sequence waits, searches and passes on what it finds, and the steps turn towards the
 * target stored last. The game state picks the branch: in the test room the search holds off until
 * the test has started, while in a level the saucer and the swarm first wait for the enemy
 * generator.
 */
#include "game/weapons/drones/GunDrones.h"

#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/level/Level_Controller.h"
#include "game/weapons/guns/Gun_Controller.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"
#include "game/weapons/testroom/TestRoomController.h"

namespace brumvex {

REGISTER_COMPONENT(Dron_Gunner)
REGISTER_COMPONENT(Dron_MiniUFO)
REGISTER_COMPONENT(Dron_Swarm)
REGISTER_COMPONENT(Dron_Swarm_1_Dron)

namespace {

constexpr float kTimeToNextCheck = 0.5f;            ///< Seconds between looks, for the saucer and the swarm
constexpr float kTestRoomTurnFactor = 3;            ///< The gunner turns faster on the test bench
constexpr float kIdleTurnFactor = 2;                ///< Without a target it swings back quicker
constexpr float kSwarmRateSpread = 0.1f;            ///< Its guns fire a little out of step
const Vec3 kSwarmOffset{0, 0.5f, 0};                ///< Where a swarm's unit aims above its target
constexpr auto kLaser = Pool::BulletType::bulletType5_projectile_laser_small;

bool InTestRoom()
{
    return Game::CurrentState() == GameState::TestRoom;
}

bool IsTestRunning()
{
    const Ref<TestRoomController> room = TestRoomController::Instance();
    return room && room->IsStartedTest();
}

// Empty for a platform without guns, so callers must test it. Further guns on a platform get
// nothing directly from the drone.
Ref<Gun_Controller> FirstGun(const Gun_RotatePlatform& platform)
{
    return platform.Guns.empty() ? Ref<Gun_Controller>() : platform.Guns.front().Gun;
}

void InitGun(Gun_Controller& gun, Pool::BulletType bullet, float shootRate, const Dron::Upgrade& upgrade)
{
    gun.Init(bullet, shootRate, upgrade.Damage, upgrade.ShootingRadius, upgrade.bulletsLine, upgrade.bulletsNum);
}

/// Waits until the level can be searched for targets; elsewhere at once.
Sequence UntilLevelReady()
{
    // The state is read once, so in the test room the waiting sequence goes on without a pause.
    if (Game::CurrentState() != GameState::Level)
        co_return;
    while (!Level_Controller::Instance() || !Level_Controller::Instance()->Enemy_Generator)
        co_await NextFrame();
}

} // namespace

// What they share.

void GunDron::OnCreate()
{
    // The rest pose is local, so it follows the parent. A class that overrides `OnCreate` has to
    // call this one, or its rest stays at `kNoRotation`.
    _defLocalRot = Owner().LocalRotation();
}

void GunDron::ListenToGun(Gun_Controller& gun)
{
    // The drone is the key of both handlers, so they can be removed together when the gun is
    // switched off. After that its kills go unheard until this method is called again.
    gun.onKill.Add(this, [this](IActor& victim) { onKill.Raise(victim); });
    gun.onDeactive.Add(this, [this](Gun_Controller& deactivated) {
        deactivated.onKill.RemoveAll(this);
        deactivated.onDeactive.RemoveAll(this);
    });
}

void GunDron::TurnBody(Ref<IActor> target, float degreesPerSecond, bool clamped)
{
    Object& self = Owner();
    // At 90 degrees per second and a step of 0.02 s this allows 1.8 degrees.
    const float degrees = degreesPerSecond * Time::Step();
    // A target that is set but inactive counts as none.
    if (target && target->IsActive()) {
        const Quat wanted = LookRotation(target->Position() + _offset - self.Position());
        if (clamped)
            self.SetRotation(ClampQuatornion(RotateTowards(self.Rotation(), wanted, degrees)));
        else
            self.SetLocalRotation(RotateTowards(self.LocalRotation(), wanted, degrees));
        return;
    }
    self.SetLocalRotation(RotateTowards(self.LocalRotation(), _defLocalRot, degrees));
}

// The gunner.

void Dron_Gunner::Init(const Upgrade& upgrade)
{
    Dron::Init(upgrade);
    _timeReload = upgrade.TimeReload;
    const bool inTestRoom = InTestRoom();
    // Comes after `Dron::Init`, so that the base cannot overwrite it. A `RotateSpeed` of 30
    // becomes 90.
    if (inTestRoom)
        _rotateSpeed = kTestRoomTurnFactor * upgrade.RotateSpeed;
    for (const Ref<Gun_RotatePlatform>& platform : {Gun, Gun2}) {
        if (!platform)
            continue;
        if (inTestRoom) {
            platform->RotatePlatform_Sector = 1;
            platform->Init();
        } else {
            platform->Init(&Dron::LevelActors);
        }
        const Ref<Gun_Controller> gun = FirstGun(*platform);
        if (!gun)
            continue;
        InitGun(*gun, BulletType, upgrade.TimeReload, upgrade);
        if (inTestRoom)
            gun->Activate(true);
        else
            ListenToGun(*gun);
    }
    // The loop waits by `_timeReload`, so it starts once that is set.
    StartSequence(Retarget());
}

void Dron_Gunner::SetTarget(Ref<IActor> target, float dist)
{
    Dron::SetTarget(target, dist);
    for (const Ref<Gun_RotatePlatform>& platform : {Gun, Gun2}) {
        if (!platform)
            continue;
        // Platform and gun are told separately. An empty target is passed on too, which clears the
        // platform's old one.
        platform->Target = target;
        if (const Ref<Gun_Controller> gun = FirstGun(*platform))
            gun->SetTarget(target, dist);
    }
    _targetToAttack = target;
}

// Waits first and looks afterwards: in a level with a reload of 2 s, the first search comes 2 s
// after `Init`. The state is read anew in each round, and one that is neither a level nor the test
// room ends the loop.
Sequence Dron_Gunner::Retarget()
{
    for (;;) {
        if (InTestRoom()) {
            if (!IsTestRunning()) {
                co_await NextFrame();
                continue;
            }
        } else if (Game::CurrentState() != GameState::Level) {
            co_return;
        }
        co_await Seconds(_timeReload);
        SetTarget(FindTarget());
    }
}

void Dron_Gunner::OnStep()
{
    Glide();
    // On the test bench the gunner turns unclamped and goes back to its rest pose. In a level its
    // turn is clamped and, lacking a target, it faces `_targetToMove` instead.
    if (InTestRoom()) {
        TurnBody(_targetToAttack, _rotateSpeed, false);
        return;
    }
    if (_targetToAttack && _targetToAttack->IsActive()) {
        TurnBody(_targetToAttack, _rotateSpeed, true);
        return;
    }
    if (_targetToMove) {
        const Quat wanted = LookRotation(_targetToMove->Position() - Position());
        const float degrees = kIdleTurnFactor * _rotateSpeed * Time::Step();
        Owner().SetRotation(ClampQuatornion(RotateTowards(Owner().Rotation(), wanted, degrees)));
    }
}

// The saucer.

void Dron_MiniUFO::OnCreate()
{
    GunDron::OnCreate();
    // `ReInit` does not listen, so calling it repeatedly adds no second handler.
    if (Gun)
        ListenToGun(*Gun);
}

void Dron_MiniUFO::Init(const Upgrade& upgrade)
{
    ClampXZ = upgrade.ClampRotateXZ;
    Dron::Init(upgrade);
    ReInit(upgrade, kLaser);
}

void Dron_MiniUFO::ReInit(const Upgrade& upgrade, Pool::BulletType bulletType) const
{
    if (!Gun)
        return;
    InitGun(*Gun, bulletType, upgrade.TimeReload, upgrade);
    Gun->Activate(true);
}

void Dron_MiniUFO::SetTarget(Ref<IActor> target, float dist)
{
    Dron::SetTarget(target, dist);
    _transformTarget = target;
    if (Gun)
        Gun->SetTarget(target, dist);
}

void Dron_MiniUFO::OnStart()
{
    StartSequence(Retarget());
}

Sequence Dron_MiniUFO::Retarget()
{
    co_await UntilLevelReady();
    for (;;) {
        if (InTestRoom() && !IsTestRunning()) {
            co_await NextFrame();
            continue;
        }
        co_await Seconds(kTimeToNextCheck);
        const std::optional<TargetData> found = FindTarget();
        // A search without a result does not clear the stored target: in a level the drone is sent
        // back, on the test bench it stays with the last one.
        if (found)
            SetTarget(found);
        else if (!InTestRoom())
            BackToDronePoint();
    }
}

void Dron_MiniUFO::OnStep()
{
    Glide();
    // A target that has died is still aimed at until the next look finds another.
    TurnBody(_transformTarget, _rotateSpeed, true);
}

// The swarm.

void Dron_Swarm_1_Dron::OnCreate()
{
    if (transformDronChild)
        _defLocalRot = transformDronChild->LocalRotation();
}

void Dron_Swarm_1_Dron::SetTarget(Ref<IActor> target, float dist)
{
    _transformTarget = target;
    if (Gun)
        Gun->SetTarget(target, dist);
}

void Dron_Swarm_1_Dron::OnStep()
{
    if (!transformDronChild)
        return;
    Object& child = *transformDronChild;
    const float degrees = _speedRotation * Time::Step();
    // Aiming works on the world rotation, because the direction comes from world positions. The
    // way back works on the local one, so the rest pose turns along with the swarm. At the default
    // 15 degrees per second a half turn takes 12 s.
    if (_transformTarget && _transformTarget->IsActive()) {
        const Quat wanted = LookRotation(_transformTarget->Position() + kSwarmOffset - child.Position());
        child.SetRotation(RotateTowards(child.Rotation(), wanted, degrees));
        return;
    }
    child.SetLocalRotation(RotateTowards(child.LocalRotation(), _defLocalRot, degrees));
}

void Dron_Swarm::Init(const Upgrade& upgrade)
{
    Dron::Init(upgrade);
    ReInit(upgrade, kLaser);
}

void Dron_Swarm::ReInit(const Upgrade& upgrade, Pool::BulletType bulletType)
{
    // For a `TimeReload` of 2 the spread is 0.2, and each gun draws its own rate between 1.8 and
    // 2.2.
    const float spread = upgrade.TimeReload * kSwarmRateSpread;
    for (const Ref<Dron_Swarm_1_Dron>& unit : dron_Swarm_1_Drons) {
        if (!unit)
            continue;
        unit->ReInit(upgrade.RotateSpeed);
        if (!unit->Gun)
            continue;
        InitGun(*unit->Gun, bulletType, upgrade.TimeReload + Random::Range(-spread, spread), upgrade);
        unit->Gun->Activate(true);
        ListenToGun(*unit->Gun);
    }
}

void Dron_Swarm::SetTarget(Ref<IActor> target, float dist)
{
    Dron::SetTarget(target, dist);
    SetTargetToDrones(target, dist);
}

void Dron_Swarm::SetTargetToDrones(Ref<IActor> target, float dist) const
{
    for (const Ref<Dron_Swarm_1_Dron>& unit : dron_Swarm_1_Drons) {
        if (unit)
            unit->SetTarget(target, dist);
    }
}

void Dron_Swarm::OnStart()
{
    StartSequence(Retarget());
}

Sequence Dron_Swarm::Retarget()
{
    co_await UntilLevelReady();
    for (;;) {
        if (InTestRoom()) {
            if (!IsTestRunning()) {
                co_await NextFrame();
                continue;
            }
            co_await Seconds(kTimeToNextCheck);
            // On the test bench a search without a result leaves the units on their last target.
            if (const std::optional<TargetData> found = FindTarget())
                SetTarget(found);
            continue;
        }
        co_await Seconds(kTimeToNextCheck);
        const std::optional<TargetData> found = FindTarget();
        // In a level the units alone are told, and `Dron::SetTarget` is left out. Finding nothing
        // passes an empty target, so the units swing back to their rest.
        SetTargetToDrones(found ? found->target : Ref<IActor>(), found ? found->distanceToTarget : 0);
    }
}

void Dron_Swarm::OnStep()
{
    // Unlike the gunner and the saucer, the swarm glides just while this flag is set.
    if (_isGoToDefPos)
        Glide();
}

} // namespace brumvex
