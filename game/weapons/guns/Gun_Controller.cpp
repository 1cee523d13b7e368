/*
 * Fires volleys at whatever its owner has named as target. `Activate` starts `KeepFiring`, which
 * waits until the distance from `SetTarget` or `SetDistToTarget` is in range and then awaits
 * `FireVolley`; that calls `Shoot` once or several times. `Shoot` draws the bullets from the pool,
 * spreads them and subscribes to them, so that their kills pass on through the gun's own `onKill`.
 */
#include "game/weapons/guns/Gun_Controller.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/sound/Sound.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car.h"

namespace brumvex {

REGISTER_COMPONENT(Gun_Controller)

namespace {

constexpr float kFirstShotDelay = 0.25f; ///< Seconds from activation

} // namespace

void Gun_Controller::Init(Pool::BulletType bulletType, float shootRate, float damage, float shootingRadius,
                          int bulletsLine, int bulletsNum, Bullet::HitListener onCollisionBulletEvent)
{
    Init(bulletType, shootRate, damage, shootingRadius, std::move(onCollisionBulletEvent));
    LineBullets = bulletsLine;
    BulletsNum = bulletsNum;
}

void Gun_Controller::Init(Pool::BulletType bulletType, float shootRate, float damage, float shootingRadius,
                          Bullet::HitListener onCollisionBulletEvent)
{
    BulletType = bulletType;
    ShootingRate_Sec = shootRate;
    Damage = damage;
    ShootingRadius = shootingRadius;
    _onCollisionBulletEvent = std::move(onCollisionBulletEvent);
}

void Gun_Controller::Activate(bool activate)
{
    _activate = activate;
    // The old loop goes first, or a second `Activate(true)` would leave two loops firing side by
    // side. While the owner is inactive no loop starts, and `Activate` has to be called again
    // later.
    _firing.Stop();
    _firing = {};
    if (activate && Owner().IsActive())
        _firing = StartSequence(KeepFiring());
}

void Gun_Controller::DeActivate()
{
    // The loop is left running and merely finds `_activate` false, so it fires nothing until the
    // next `Activate(true)`.
    _activate = false;
    onDeactive.Raise(*this);
}

void Gun_Controller::SetTarget(Ref<IActor> target, float dist)
{
    _target = std::move(target);
    _distToTarget = dist;
}

Sequence Gun_Controller::KeepFiring()
{
    co_await Seconds(kFirstShotDelay);
    while (true) {
        if (!_target || _distToTarget > ShootingRadius) {
            // Looks again in the very next frame, without the pause between volleys, so the gun
            // answers at once when a target comes into range.
            co_await NextFrame();
            continue;
        }
        if (_activate && Level_Controller::IsGamePlay() && _target->IsActive())
            co_await FireVolley();
        co_await NextFrame();
        // The wind-up was already spent inside `FireVolley`: with a rate of 1 and a wind-up of 0.2
        // this waits 0.8. The pauses within a line of shots are not taken off and lengthen the
        // cycle.
        co_await Seconds(ShootingRate_Sec - freezTimeBeforeShoot);
    }
}

Sequence Gun_Controller::FireVolley()
{
    if (OnceAnimShoot)
        Animate(GameConstants::AnimatorParam_IsAttack);
    if (freezTimeBeforeShoot > 0)
        co_await Seconds(freezTimeBeforeShoot);

    if (LineBullets > 0) {
        for (int shot = 0; shot < LineBullets; ++shot) {
            Shoot();
            co_await Seconds(TimeInLineToNext);
        }
    } else {
        Shoot();
    }

    if (ReloadAnimation_Sec > 0)
        StartSequence(ShowReload());
}

Sequence Gun_Controller::ShowReload()
{
    co_await Seconds(ShootingRate_Sec - ReloadAnimation_Sec);
    if (!soundReload.IsEmpty())
        Sound::PlayOneShot(soundReload, GNRpoint ? GNRpoint->Position() : Position());
    Animate(GameConstants::AnimatorParam_IsReload);
}

void Gun_Controller::Shoot()
{
    if (!OnceAnimShoot)
        Animate(GameConstants::AnimatorParam_IsAttack);

    const Object& muzzle = GNRpoint ? *GNRpoint : Owner();
    if (!referenceSound.IsEmpty())
        Sound::PlayOneShot(referenceSound, muzzle.Position());

    for (int i = 0; i < BulletsNum; ++i) {
        const Ref<Bullet> bullet = Bullet::Fire(BulletType, muzzle.Position(), muzzle.Rotation());
        if (!bullet)
            continue;
        // A fan: 0, +1, -1, +2, -2 ... steps.
        if (i > 0) {
            // With 4 bullets and `BulletsRotate` 10 the turns are 0, +10, -10 and +20 degrees, so
            // an even number leans to one side.
            const int steps = (i + 1) / 2;
            const float side = i % 2 == 1 ? 1.0f : -1.0f;
            bullet->Owner().Rotate(Vec3(0, side * float(BulletsRotate * steps), 0));
        }
        bullet->Init(_target, Damage, GunOnEnemy, _onCollisionBulletEvent);
        bullet->onKill.Add(this, &Gun_Controller::OnBulletKill);
        bullet->onDeactive.Add(this, &Gun_Controller::OnBulletEnded);
        if (!GunOnEnemy)
            bullet->BulletFromCar = BulletFromCar;
    }
}

void Gun_Controller::OnBulletEnded(Bullet& bullet) const
{
    // Bullets are pooled and may next be fired by another gun; a subscription left behind would
    // report that gun's kills here.
    bullet.onKill.RemoveAll(this);
    bullet.onDeactive.RemoveAll(this);
}

void Gun_Controller::Animate(std::string_view trigger) const
{
    if (ShootAnimator)
        ShootAnimator->SetTrigger(trigger);
}

} // namespace brumvex
