#pragma once

#include "engine/sound/SoundPath.h"
#include "game/weapons/guns/Bullet.h"

namespace brumvex {

class Animator;

/// One gun. It does not aim: it fires volleys along its muzzle whenever the target that it was given is in range.
class Gun_Controller : public Component {
public:
    Ref<Animator> ShootAnimator;    ///< Optional; triggers "is_ATTACK" and "is_RELOAD"
    Ref<Object> GNRpoint;           ///< The muzzle
    float freezTimeBeforeShoot = 0; ///< Seconds from the decision to the first shot
    float ShootingRate_Sec = 1;     ///< Seconds between volleys
    float ShootingRadius = 5;
    Pool::BulletType BulletType = Pool::BulletType::bulletType1;
    float Damage = 0;              ///< Of one bullet
    int BulletsNum = 1;            ///< Bullets in a shot's fan
    int BulletsRotate = 0;         ///< Degrees between them
    int LineBullets = 0;           ///< Shots in a volley; 0 means one
    float TimeInLineToNext = 0;    ///< Seconds after each of them
    float ReloadAnimation_Sec = 0; ///< How long before the next volley the reload is shown; 0 for never
    bool GunOnEnemy = false;       ///< Its bullets hit the player
    bool OnceAnimShoot = false;    ///< One attack animation for a volley, not one for each shot
    SoundPath referenceSound;      ///< Of a shot
    SoundPath soundReload;
    Ref<Car> BulletFromCar; ///< Credited with the player's bullets

    Event<IActor&> onKill;
    Event<Gun_Controller&> onDeactive;

    FIELDS(Gun_Controller, ShootAnimator, GNRpoint, freezTimeBeforeShoot, ShootingRate_Sec, ShootingRadius, BulletType,
           Damage, BulletsNum, BulletsRotate, LineBullets, TimeInLineToNext, ReloadAnimation_Sec, GunOnEnemy,
           OnceAnimShoot, referenceSound, soundReload)

    void Init(Pool::BulletType bulletType, float shootRate, float damage, float shootingRadius, int bulletsLine,
              int bulletsNum, Bullet::HitListener onCollisionBulletEvent = {});
    void Init(Pool::BulletType bulletType, float shootRate, float damage, float shootingRadius,
              Bullet::HitListener onCollisionBulletEvent = {});

    void Activate(bool activate);
    /// Holds its fire, and tells its listeners to let go of it.
    void DeActivate();
    /// It never measures the distance itself.
    void SetTarget(Ref<IActor> target, float dist);
    void SetDistToTarget(float dist) { _distToTarget = dist; }
    void Shoot();

private:
    void OnDisable() override { _activate = false; }
    Sequence KeepFiring();
    Sequence FireVolley();
    Sequence ShowReload();
    void Animate(std::string_view trigger) const;
    void OnBulletKill(IActor& actor) const { onKill.Raise(actor); }
    void OnBulletEnded(Bullet& bullet) const;

    Bullet::HitListener _onCollisionBulletEvent;
    SequenceHandle _firing;
    Ref<IActor> _target;
    float _distToTarget = 0;
    bool _activate = false;
};

} // namespace brumvex
