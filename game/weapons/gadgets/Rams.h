#pragma once

#include "engine/sound/SoundPath.h"
#include "game/core/toolkit/Pool.h"
#include "game/weapons/Car_Gadget.h"

namespace brumvex {

class Car;
class StudioEventEmitterController;

/// Blows up against the first car that it touches, and then reloads.
class Car_Bomber : public AbstractRam {
public:
    Ref<Object> ExpPoint;           ///< The middle of the blast
    float ExplosionForce = 10000;   ///< Taken from the tier
    float ExplosionRadius = 2;      ///< Where its damage has fallen to nothing
    Pool::Exp ExplosionEffect = Pool::Exp::none;

    FIELDS(Car_Bomber, ExpPoint, ExplosionRadius, ExplosionEffect)

    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;
    void OnTriggerEnter(Collider& other) override;

    /// At most so many colliders feel a blast.
    static constexpr int kMaxHits = 50;

private:
    void Explode();
    Sequence Reload();
    /// What the blast does to one collider; `inTestRoom` tells how cars are known.
    void Blast(Collider& hit, Vec3 center, bool inTestRoom);

    float _dmgStart = 0;
    float _timeReload = 0;
};

/// Shoves the car that it touches away and hurts it once, then reloads.
class Car_Pusher : public AbstractRam {
public:
    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;
    void OnTriggerStay(Collider& other) override;

private:
    Sequence Reload();

    float _forcePush = 1000;
    float _dmg = 0;
    float _timeReload = 0;
};

/// Scorches whatever car it touches in every step, and sets it alight once in a while.
class Car_Flamer : public AbstractRam {
public:
    Pool::GFXs flameType = Pool::GFXs::burning_blazingFire_medium;

    FIELDS(Car_Flamer, flameType)

    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;
    void OnTriggerStay(Collider& other) override;

private:
    void OnEnable() override;
    Sequence RekindleAfter(float seconds);

    float _dmgPerFrame = 0;
    float _timeFlame = 0;
    float _timeReload = 0;
    bool _flamering = false; ///< The fire is being rekindled
};

/// Stuns the car that it touches, then recharges.
class Car_Shocker : public AbstractRam {
public:
    Event<IActor&> onShocked;

    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Sequence Recharge();

    float _dmgPerFrame = 0;
    float _timeShock = 0;
    float _timeReload = 0;
};

/// Grinds whatever it touches in every step; its sound swells while it bites.
class Car_Saw : public AbstractRam {
public:
    Ref<StudioEventEmitterController> studioEventEmitterController; ///< The loop, from 0 (idle) to 1 (biting)
    float timeToOFF = 0.5f; ///< Seconds without a touch until the sound calms down

    FIELDS(Car_Saw, studioEventEmitterController, timeToOFF)

    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;
    void OnTriggerStay(Collider& other) override;

private:
    void OnFrame() override;
    void SetSound(float value) const;

    float _dmgPerFrame = 0;
    float _curTime = 0;
    bool _isCollising = false;
};

/// Works as the saw does.
class Ram_Drill : public Car_Saw {};

/// Strikes once at every touch, with a clang that does not repeat too often.
class Ram_SnowShowel : public AbstractRam {
public:
    SoundPath refSound_Hit;
    float timeToNextPlayOneShot = 0.5f; ///< Seconds

    FIELDS(Ram_SnowShowel, refSound_Hit, timeToNextPlayOneShot)

    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnFrame() override;

    float _dmgPerFrame = 0;
    float _curTime = 0;
    bool _isCanPlayOneShot = true;
};

} // namespace brumvex
