#pragma once

#include "game/core/toolkit/Pool.h"
#include "game/core/toolkit/PoolElement.h"

namespace brumvex {

class Car;
class IActor;
struct RayHit;

/// A pooled shot. It has no body: each step it moves on, and a ray along that stretch finds what it has struck.
class Bullet : public BasePoolElement {
public:
    /// Told where a bullet has struck.
    using HitListener = std::function<void(Vec3)>;

    float Dmg = 100;
    float LifeTime = 10;          ///< Seconds until it bursts where it is
    float SpeedAcseleration = 10; ///< Units per step
    Pool::Exp Explosion_effect = Pool::Exp::none;
    bool SetPlayerDmg = false; ///< Otherwise it passes through the player's car
    bool SetEnemyDmg = true;
    bool SetCivilDmg = true;
    bool Explosion_On = false;  ///< Its end hurts and pushes what is near
    float Dmg_RadiusCheck = 5;  ///< Where that damage has fallen to nothing
    float Explosion_Radius = 5; ///< Its reach
    float Explosion_Force = 5000;
    float Explosion_CenterYOffset = -0.5f;
    bool AvtoTargeting = false; ///< It homes on its target
    float RotateSpeed = 10;     ///< Degrees per step
    float TimeToRotate = 0.2f;  ///< Seconds of straight flight before that
    Pool::ProjectilesImpacts ProjectileImpact = Pool::ProjectilesImpacts::bullet_small_impact;
    Ref<Car> BulletFromCar; ///< Credited with the damage
    Ref<IActor> Target;

    Event<IActor&> onKill;
    Event<Bullet&> onDeactive;

    FIELDS(Bullet, Dmg, LifeTime, SpeedAcseleration, Explosion_effect, SetPlayerDmg, Explosion_On, Dmg_RadiusCheck,
           Explosion_Radius, Explosion_Force, Explosion_CenterYOffset, AvtoTargeting, RotateSpeed, TimeToRotate,
           ProjectileImpact, _impactForcePower)

    /// One from the pool, on its way; empty if the kind has no pool.
    static Ref<Bullet> Fire(Pool::BulletType kind, Vec3 position, Quat rotation);

    /// `onEnemy` says that an enemy has fired it.
    void Init(Ref<IActor> target, float dmg, bool onEnemy, HitListener onCollisionEnterEvent);
    void Boom(Vec3 contactPoint);
    void Deactivate();

    int FRAMES_LIFETIME() const;
    int FRAMES_TO_ACTIVATE_ROTATION() const;

private:
    void OnEnable() override;
    void OnStep() override;
    void OnDisable() override;

    void TryActiveRotate() { _canRotate = AvtoTargeting; }
    void CheckCollision(Vec3 from);
    /// Whether the hit stops it.
    bool OnCollision(const RayHit& hit);
    bool HitInLevel(const RayHit& hit);
    void HitInTestRoom(Object& object);
    void SetProjectileImpact(Vec3 contactPoint) const;
    void TryAddExplotionToGO(Object& object, Vec3 center);
    void SetExplotionEffect(Vec3 contactPoint) const;

    float _impactForcePower = 100; ///< Impulse given to the actor that it strikes
    HitListener _onCollisionEnterEvent;
    int _steps = 0;
    bool _canRotate = false;
    bool _needCheck = true;
};

} // namespace brumvex
