/*
 * Arms the boss's gun while the boss is enabled and not yet beaten. Arming hands the gun its
 * settings and an impact callback, then starts an endless sequence that turns it twice a second.
 * Where a shot lands, the callback puts a pooled trap. Disabling and defeat both lead to
 * DeActivateGun, and _isGunActivated keeps a second enabling from arming the gun again.
 */
#include "game/vehicles/enemies/CarBossScorpion.h"

#include "game/core/toolkit/PoolV2.h"
#include "game/vehicles/enemies/EnemyCarParts.h"
#include "game/weapons/guns/Gun_Controller.h"
#include "game/weapons/traps/Trap.h"

namespace brumvex {

REGISTER_COMPONENT(CarBossScorpion)

namespace {

constexpr float kAimPeriodSec = 0.5f;
constexpr float kTrapFacesBehindBoss = 5; ///< Units behind the boss that a poison pool points to

} // namespace

void CarBossScorpion::OnEnable()
{
    AbstractCarBoss::OnEnable();
    if (!_isGunActivated)
        ActivateGun();
}

void CarBossScorpion::OnDisable()
{
    if (_isGunActivated)
        DeActivateGun();
    // Else it would stay taken, and the pool would never give it again.
    AbstractCarBoss::OnDisable();
}

void CarBossScorpion::ActivateGun()
{
    // Returning before the flag is set keeps a boss without a gun from ever counting as armed.
    if (!_gun)
        return;
    _isGunActivated = true;
    _gun->Owner().SetActive(true);
    // A shot can land after the boss is gone, so the callback holds a Ref and tests it first.
    _gun->Init(_bulletType, _shootingRateSec, _damage, _shootingRadius,
               [scorpion = Ref<CarBossScorpion>(*this)](Vec3 position) {
                   if (scorpion)
                       scorpion->OnBulletImpact(position);
               });
    _gun->Activate(true);
    _aiming.Stop();
    _aiming = StartSequence(Aim());
}

void CarBossScorpion::DeActivateGun()
{
    _isGunActivated = false;
    _aiming.Stop();
    if (!_gun)
        return;
    _gun->DeActivate();
    _gun->Owner().SetActive(false);
}

Sequence CarBossScorpion::Aim()
{
    // Its target arrives with the generator, after it was switched on.
    while (!TargetToMove)
        co_await NextFrame();
    _gun->SetTarget(TargetToMove, DistToTarget());

    for (;;) {
        // The wait comes before the checks, so that `continue` still gives up time instead of
        // spinning within one frame.
        co_await Seconds(kAimPeriodSec);
        if (!TargetToMove || !_gun)
            continue;
        _gun->SetDistToTarget(DistToTarget());
        RotateGunToTarget(AimPoint());
    }
}

bool CarBossScorpion::IsExistTargetInAngle() const
{
    // The limit holds to either side: at 45, a target 30 degrees off passes and one at exactly 45
    // does not.
    return TargetToMove && Angle(Forward(), Normalized(DirectionToTarget())) < _maxAngleRotateGum;
}

Vec3 CarBossScorpion::AimPoint() const
{
    // Needs a target, since the distance is read before anything is tested; Aim checks for one
    // first.
    const float distance = Length(DirectionToTarget());
    if (!IsExistTargetInAngle())
        return Position() + Forward() * distance;
    // With the defaults, a target 15 units away is led by 10 units along its heading, while one 8
    // away is aimed at directly.
    if (distance > _minDistanceToPredictionTargetPos)
        return TargetToMove->Position() + TargetToMove->Forward() * _predictionForwardMultyplay;
    return TargetToMove->Position();
}

void CarBossScorpion::RotateGunToTarget(Vec3 position)
{
    if (_gun)
        _gun->Owner().LookAt(position, Forward());
}

void CarBossScorpion::OnBulletImpact(Vec3 position)
{
    const Ref<Trap> trap = PoolV2::Instance().Traps.Get(_trapType);
    if (!trap)
        return;
    Object& pool = trap->Owner();
    pool.SetActive(true);
    trap->Init();
    pool.SetLocalRotation(kNoRotation);
    pool.SetLocalScale(Vec3(1));
    pool.SetLocalPosition(kZero);
    pool.SetPosition(position);
    // Uses the boss's pose at the moment of impact, not at the moment of the shot.
    pool.LookAt(Position() - Forward() * kTrapFacesBehindBoss);
}

} // namespace brumvex
