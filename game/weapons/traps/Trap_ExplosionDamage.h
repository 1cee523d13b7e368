#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/Pool.h"

namespace brumvex {

class Body;
class DestructObject;
class Particles;

/// A burning scrap that sets fire to the cars that touch it, until it burns out.
class Trap_ExplosionStation_Flame : public Component {
public:
    Ref<Body> RB;
    float Damage = 0.1f;  ///< Of the fire, per frame
    float DamageTime = 3; ///< Seconds that a car burns
    float LifeTime = 8;   ///< Seconds that the scrap burns
    std::vector<Ref<brumvex::Particles>> Particles;

    FIELDS(Trap_ExplosionStation_Flame, RB, Damage, DamageTime, LifeTime, Particles)

    void Init(float damage, float damageTime, float lifeTime);
    void OnTriggerEnter(Collider& other) override;

private:
    Sequence BurnOut();
};

/// A fuel station or a barrel that blows up once, when a car drives into it or a bomb's blast reaches it. It hurts
/// the cars of the kinds that it is set to, throws bodies about, breaks props and its own destructibles, and scatters
/// burning scraps.
class Trap_ExplosionDamage : public Component {
public:
    bool playerDamage = false;
    bool enemyDamage = true;
    bool civilDamage = true;
    float Damage = 100;         ///< At the middle
    float Damage_Flame = 0.1f;  ///< For each scrap's fire, per frame
    float Damage_FlameTime = 5; ///< Seconds that a car burns
    float Flames_LifeTime = 8;  ///< Seconds that a scrap burns
    std::vector<Ref<DestructObject>> DestructObjects; ///< Nothing but this station breaks them
    Pool::Exp Explosion_effect = Pool::Exp::none;
    float Explosion_Radius = 5;
    float Explosion_Force = 5000;
    float Explosion_CenterYOffset = -0.5f;
    Ref<Object> ContainerToDestroy; ///< Goes a little after the blast; its parent takes the scraps
    std::vector<Ref<Trap_ExplosionStation_Flame>> StickyFlamingScraps;
    float FlamingScraps_Force = 350;
    float MinAngleX = 0; ///< How steeply a scrap flies up, degrees
    float MaxAngleX = 70;
    Vec3 explosionPosition = kZero; ///< Whence its destructibles break; set before each blast

    FIELDS(Trap_ExplosionDamage, playerDamage, enemyDamage, civilDamage, Damage, Damage_Flame, Damage_FlameTime,
           Flames_LifeTime, DestructObjects, Explosion_effect, Explosion_Radius, Explosion_Force,
           Explosion_CenterYOffset, ContainerToDestroy, StickyFlamingScraps, FlamingScraps_Force, MinAngleX, MaxAngleX)

    /// The blast. A spent station does nothing.
    void Destruct();
    void DropScrap(Trap_ExplosionStation_Flame& stickyFlamingScrap, Vec3 spawnPoint) const;
    bool IsSpent() const { return !_isActive; }

    void OnTriggerEnter(Collider& other) override;

    /// At most so many colliders feel the blast.
    static constexpr int kMaxHits = 25;

private:
    void OnCreate() override;
    void Hit(Collider& hit, Vec3 center) const;

    bool _isActive = true;
};

} // namespace brumvex
