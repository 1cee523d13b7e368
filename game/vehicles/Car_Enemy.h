#pragma once

#include "game/core/toolkit/PoolElement.h"
#include "game/vehicles/Car.h"

#include <span>

namespace brumvex {

class AbstractWagon;
class BarSystem;
class CarEnemySound;
class SoundEmitter;

/// A pooled hostile car: an enemy, a boss or a boss's minion. A minion is a bomb on wheels, with a burning fuse.
class Car_Enemy : public Car, public IPoolElement {
public:
    Ref<IActor> TargetToMove; ///< What its weapons are after
    Ref<BarSystem> barSystem;
    Ref<CarEnemySound> carEnemySoundSystem;
    bool Drop_CardKey_AfterDead = false;
    float EatDmgEnemyPerFrame = 0.03f; ///< What any hit of this car does to another enemy,
    float EatDmgCivilPerFrame = 0.2f;  ///< and to a civil
    float DeathDelay_Sec = 3;          ///< From its death until it returns to the pool

    float distanceToTargetForChangeAcceleration = 2.7f; ///< Nearer than this it eases off,
    float multiplieAccelerationNearTarget = 0.3f;       ///< to this share of its acceleration
    float minDistToPlayerToPlaySoundAttack = 2.5f;

    float timeToBoom = 7; ///< Seconds of a minion's fuse
    Pool::Bomb BombTypeBoom = Pool::Bomb::none;
    Ref<SoundEmitter> studioEventEmitter_TimerToBoom; ///< On an object of its own, which is active while the fuse burns

    FIELDS(Car_Enemy, barSystem, carEnemySoundSystem, Drop_CardKey_AfterDead, EatDmgEnemyPerFrame, EatDmgCivilPerFrame,
           DeathDelay_Sec, distanceToTargetForChangeAcceleration, multiplieAccelerationNearTarget,
           minDistToPlayerToPlaySoundAttack, timeToBoom, BombTypeBoom, studioEventEmitter_TimerToBoom)

    using Car::Init;
    /// `Init`, with or without its roof gun, and with the health that its template gives.
    void Init(DeathCallback onDeath, bool isHaveGun, ActorSource funcGetActors);
    /// A new controller of the kind that `DriveType` names, for `SetDriveController`. Call `Init` first.
    virtual std::unique_ptr<AbstractDrive> CreateDriveController();

    void TryInitsGuns() override;
    void GetDmgByType(Ref<Object> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar) override;
    void DeathFunctional() override;
    void SetEndGame() override;
    virtual void UpdateHpBar();
    /// What it pulls behind it: only a train pulls anything.
    virtual std::span<const Ref<AbstractWagon>> Wagons() const { return {}; }

    /// Sets off a bomb of `BombTypeBoom` where it stands.
    void Boom();
    void StopCor_DelayerToBoom();

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    void OnDisable() override;
    float DamageAgainst(ActorType victim, float damage) const override;

private:
    bool IsMinion() const { return CurrentActorType() == ActorType::Minion; }
    void RaiseVoice() const;
    Sequence ArmGunsNextFrame();
    Sequence BurnFuse();
    Sequence ReturnToPool();

    float _hpOnAwake = 0;
    float _defSpeedAcceleration = 0;
    bool _isHaveGun = false;
    SequenceHandle _delayerToBoom_Cor;
};

/// An enemy that only wanders off, and has to be caught.
class CarEnemyEscaper : public Car_Enemy {
public:
    float radiusWalk = 15; ///< How far away it looks for its next goal

    FIELDS(CarEnemyEscaper, radiusWalk)

    std::unique_ptr<AbstractDrive> CreateDriveController() override;
};

} // namespace brumvex
