#pragma once

#include "engine/physics/LayerMask.h"
#include "game/core/toolkit/PoolElement.h"
#include "game/weapons/tables/Bombs_Config.h"

namespace brumvex {

class Body;
class Car;
class IActor;

/// A pooled explosive. It comes out of the pool disarmed; once armed it goes off when something touches it or its fuse
/// runs out, and pushes and hurts what is near. Its side flags and its damage stay as its last user left them.
class Bomb : public BasePoolElement {
public:
    Ref<Body> Rigidbody_RB;
    bool SetEnemyDmg = false;
    bool SetCivilDmg = false;
    bool setDmgBoss = true; ///< Otherwise a boss is only pushed
    bool SetDmgPlayer = false;
    float Dmg = 100;       ///< At the centre
    float RadiusCheck = 5; ///< Where the damage has fallen to nothing
    float LifeTime = 10;   ///< Seconds of fuse; at 0 it waits for a contact
    bool Explosion_On = true;
    Pool::Exp Explosion_effect = Pool::Exp::none;
    Pool::GFXs BombPlace_Effect = Pool::GFXs::gfx_bombPlace_player; ///< Marks where a dropped bomb lies
    Ref<Object> BombPlace_Connector;                                ///< Where that marker goes
    float Explosion_Radius = 5;                                     ///< Of the push
    float Explosion_Force = 5000;
    float Explosion_CenterYOffset = -0.5f; ///< From below, the push also lifts
    Ref<Car> BombDropFromCar;              ///< Credited with the damage

    Event<> onBoom;
    Event<> onDeactive;    ///< It goes back to its pool
    Event<IActor&> onKill; ///< The blast has killed an actor that is no car

    FIELDS(Bomb, Rigidbody_RB, SetEnemyDmg, SetCivilDmg, setDmgBoss, Dmg, RadiusCheck, LifeTime, Explosion_On,
           Explosion_effect, BombPlace_Effect, BombPlace_Connector, Explosion_Radius, Explosion_Force,
           Explosion_CenterYOffset)

    /// One from the pool, switched on at that place and unturned; empty if the kind has no pool.
    static Ref<Bomb> Place(Pool::Bomb kind, Vec3 position);

    virtual void Init(const Bombs_Config::Upgrade& upgrade);
    void EnableCheckCollision() { _active = true; }
    void DisableCheckCollision() { _active = false; }
    /// Lights the fuse.
    void StartDelayToBoom();
    void SetBombPlace_Effect();
    virtual void Boom(bool deactivate);
    /// Puts the fuse out.
    virtual void StopCoroutines() { _fuse.Stop(); }
    /// Back to the pool.
    virtual void Deactivate();

    /// For a target of that radius whose origin is at `target`.
    float CalculateDamageByTargetRadius(Vec3 target, float radius) const;

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void HideBombPlace_Effect();

private:
    Sequence BurnFuse();
    void Blast();
    void HitInLevel(Object& object, Vec3 center);
    void HitObject(Object& object, Vec3 center);
    void HitInTestRoom(Object& object);

    SequenceHandle _fuse;
    Ref<GFX> _marker;
    float _powerShake = 0.8f;
    bool _active = true;
};

/// The plain kind.
class Bomb_FromCar : public Bomb {};

} // namespace brumvex
