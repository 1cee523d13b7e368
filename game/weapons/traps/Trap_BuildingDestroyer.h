#pragma once

#include "engine/sound/SoundPath.h"
#include "game/weapons/traps/Trap.h"

namespace brumvex {

/// An arm that swings a heavy ball from side to side for ever, easing in and out at the ends. A car that the ball
/// meets is hurt, knocked away with a spin, and loses its balance for a while.
class Trap_BuildingDestroyer : public Trap {
public:
    Ref<Object> DynamicTranform; ///< The arm; only its local z angle changes
    float Speed = 10;            ///< Degrees per physics step at the fastest, over 0.6
    float Damage = 30;
    Vec3 RotateMaxAngle = kZero; ///< Its z: the swing goes from -z to +z degrees
    Ref<Object> SphereTransform; ///< The ball
    float ForcePower = 120;      ///< Along the ball's right axis
    float YForce = 70;           ///< Upwards, beyond the ball's height
    float ForceRotate = 50;
    Vec3 RotateRB = kZero; ///< The axis of the spin
    SoundPath refSound_Kick;

    FIELDS(Trap_BuildingDestroyer, DynamicTranform, Speed, Damage, RotateMaxAngle, SphereTransform, ForcePower, YForce,
           ForceRotate, RotateRB, refSound_Kick)

    using Trap::OnTriggerEnter_TrapAction;
    void OnTriggerEnter_TrapAction(Collider& other, Car& car) override;

    void RotateToLeft();
    void RotateToRight();
    /// One step of the swing.
    void RotateTo();

    /// The push that a car is given now, as an acceleration.
    Vec3 KnockVector() const;

private:
    void OnStart() override { RotateToLeft(); }
    void OnStep() override;
    Sequence RestoreAfter(Ref<Car> car, bool Car::* flag, float seconds);

    int _direction = 1;
    bool _rotToRight = false;
};

} // namespace brumvex
