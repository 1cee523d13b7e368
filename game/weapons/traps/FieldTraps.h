#pragma once

#include "engine/physics/Body.h"
#include "game/core/toolkit/Pool.h"
#include "game/vehicles/IActor.h"
#include "game/weapons/traps/Trap.h"

namespace brumvex {

class MeshRenderer;
class Particles;

/// Erupts on a cycle, starting at once. What it does to a car caught by an eruption is its kind's.
class GeyserBase : public Trap {
public:
    Ref<Object> TriggerGO; ///< Its volume, switched on while it erupts
    Ref<Particles> ParticleSystemGeyser;
    float TimeTurnOnGayser = 3;  ///< Seconds of eruption
    float TimeTurnOffGayser = 1; ///< Seconds of rest

    FIELDS(GeyserBase, TriggerGO, ParticleSystemGeyser, TimeTurnOnGayser, TimeTurnOffGayser)

    bool IsErupting() const { return _isErupting; }

private:
    void OnStart() override;
    Sequence Cycle();
    void Erupt(bool on);

    bool _isErupting = false;
};

/// Takes two thirds of a caught car's speed, throws it up and hurts it.
class Trap_Geyser : public GeyserBase {
public:
    float ForcePower = 10000; ///< Times the car's mass
    float Damage = 25;

    FIELDS(Trap_Geyser, ForcePower, Damage)

    using Trap::OnTriggerEnter_TrapAction;
    void OnTriggerEnter_TrapAction(Collider& other, Car_Player& car) override;
    void OnTriggerEnter_TrapAction(Collider& other, Car_Enemy& car) override;
    void OnTriggerEnter_TrapAction(Collider& other, Car_Civil& car) override;

private:
    void PushUP(Collider& other, Car& car) const;
};

/// Sets a caught car on fire.
class Trap_Fire_Geyser : public GeyserBase {
public:
    float flameDamagePerFrame = 0.1f;
    float flameDuring = 3; ///< Seconds
    Pool::GFXs flameType = Pool::GFXs::burning_blazingFire_medium;

    FIELDS(Trap_Fire_Geyser, flameDamagePerFrame, flameDuring, flameType)

    using Trap::OnTriggerEnter_TrapAction;
    void OnTriggerEnter_TrapAction(Collider& other, Car& car) override;
};

/// A boost pad: it shoves every car that enters along the car's own heading. Its belt scrolls.
class Trap_Turbo_SpringBoard : public Trap {
public:
    /// As the physics knows them.
    NESTED_ENUM(Mode, Force, Acceleration, Impulse, VelocityChange)

    float ForcePower = 7000; ///< Times the car's mass
    Mode ForceMode = Mode::Force;
    Ref<MeshRenderer> Mesh; ///< May be absent
    float Speed = 0.05f;    ///< Of the belt, per frame

    FIELDS(Trap_Turbo_SpringBoard, ForcePower, ForceMode, Mesh, Speed)

    using Trap::OnTriggerEnter_TrapAction;
    void OnTriggerEnter_TrapAction(Collider& other, Car_Player& car) override;
    void OnTriggerEnter_TrapAction(Collider& other, Car_Enemy& car) override;
    void OnTriggerEnter_TrapAction(Collider& other, Car_Civil& car) override;

private:
    void OnFrame() override;
    void Shove(Car& car) const;

    float _offset = 0;
};

/// Throws every car that enters straight up.
class Trap_Trampoline : public Trap {
public:
    float ForcePower = 7000; ///< Times the car's mass

    FIELDS(Trap_Trampoline, ForcePower)

    using Trap::OnTriggerEnter_TrapAction;
    void OnTriggerEnter_TrapAction(Collider& other) override;
};

/// Draws the cars in its volume towards a point, the harder the farther they are, on and off by turns.
class TrapMagnet : public Trap {
public:
    float MagnetPower = 500;
    Ref<Object> MagnetPoint;
    float TimeMagneting = 1; ///< Seconds on
    float TimeReloading = 1; ///< Seconds off

    FIELDS(TrapMagnet, MagnetPower, MagnetPoint, TimeMagneting, TimeReloading)

    using Trap::OnTriggerStay_TrapAction;
    void OnTriggerStay_TrapAction(Collider& other) override;

    bool IsMagnetOn() const { return _isMagnet; }

private:
    void OnStart() override;
    Sequence Cycle();

    bool _isMagnet = false;
};

/// A cloud of poison, taken from the pool: it hurts the cars in it, then shrinks away and goes back.
class TrapPoison : public Trap {
public:
    FIELDS(TrapPoison, _damage, _damageType, _timeToScaler, _timeScaler)

    void Init() override;
    using Trap::OnTriggerStay_TrapAction;
    void OnTriggerStay_TrapAction(Collider& other, Car& car, const std::string& param) override;

private:
    void OnCreate() override { _startScale = Owner().LocalScale(); }
    void OnDisable() override;
    Sequence Shrink();

    float _damage = 25; ///< In every report
    DamageType _damageType = DamageType::Undefine;
    float _timeToScaler = 5; ///< Seconds at full size
    float _timeScaler = 2;   ///< Seconds of shrinking
    Vec3 _startScale = kOne;
    SequenceHandle _scalerCor;
};

/// Deep water, or anything else that hurts the cars that stay in its trigger, in every physics step.
class Trap_OnTriggerDamage : public Component {
public:
    float DmgPerFrame = 1;

    FIELDS(Trap_OnTriggerDamage, DmgPerFrame)

    void OnTriggerStay(Collider& other) override;
};

} // namespace brumvex
