/*
 * Swings an arm a little on each physics step and knocks away the cars that enter the trap. The
 * swing and the knock share `_direction`, so the push and the spin change sides with the arm. A
 * turn only flips `_rotToRight`; the next step derives `_direction` from it.
 */
#include "game/weapons/traps/Trap_BuildingDestroyer.h"

#include "engine/physics/Body.h"
#include "engine/scene/Register.h"
#include "engine/sound/Sound.h"
#include "game/vehicles/Car.h"

namespace brumvex {

REGISTER_COMPONENT(Trap_BuildingDestroyer)

namespace {

constexpr float kMinStep = 0.1f; ///< Degrees; a slower step turns the swing round
constexpr float kKoefMax = 0.6f; ///< Share of the swing still to go where it stops speeding up
constexpr float kTimeToEnableTurnOn = 2.5f;
constexpr float kTimeToEnableStabilize = 3.5f;

} // namespace

void Trap_BuildingDestroyer::RotateToLeft()
{
    _direction = 1;
    _rotToRight = false;
    RotateTo();
}

void Trap_BuildingDestroyer::RotateToRight()
{
    _direction = -1;
    _rotToRight = true;
    RotateTo();
}

void Trap_BuildingDestroyer::OnStep()
{
    _direction = _rotToRight ? -1 : 1;
    RotateTo();
}

void Trap_BuildingDestroyer::RotateTo()
{
    if (!DynamicTranform)
        return;
    float angle = DynamicTranform->LocalEulerAngles().z;
    // Brings the angle to -180..180, so that 350 counts as -10 and can be compared with a target
    // on either side of zero.
    if (angle > 180)
        angle -= 360;
    const float range = std::abs(2 * RotateMaxAngle.z);
    if (range <= 0)
        return;
    const float target = RotateMaxAngle.z * float(_direction);
    // The share of the swing still to go: with a z of 45 and the arm at 0 it is 45 / 90 = 0.5,
    // which at a Speed of 10 gives a step of 5 degrees.
    const float koef = std::abs((angle - target) / range);
    float step = 0;
    if (koef > kKoefMax) {
        // The factor 0.6 / 0.4 makes both branches give 0.6 * Speed where they meet, so the arm
        // does not jerk there.
        step = Speed * (1 - koef) * kKoefMax / (1 - kKoefMax);
    } else {
        step = koef * Speed;
        // Turning short of the end leaves the way back a share just below 1; at exactly 1 the step
        // would be 0.
        if (step < kMinStep) {
            _rotToRight = !_rotToRight;
            return;
        }
    }
    DynamicTranform->SetLocalEulerAngles({0, 0, angle + step * float(_direction)});
}

Vec3 Trap_BuildingDestroyer::KnockVector() const
{
    if (!SphereTransform)
        return kZero;
    // Sideways it follows the swing alone, wherever the trap stands.
    Vec3 knock = SphereTransform->Right() * ForcePower * float(_direction);
    // Replaces the height that the sideways push had: a ball at 3 with a YForce of 70 gives 73.
    knock.y = SphereTransform->Position().y + YForce;
    return knock;
}

void Trap_BuildingDestroyer::OnTriggerEnter_TrapAction(Collider& /*other*/, Car& car)
{
    car.GetDmgByType(Ref<Object>(Owner()), DamageType::Collision, Damage, {});
    const Ref<Body> body = car.Owner().Get<Body>();
    if (!body)
        return;
    // The car's own speed is dropped first, so that it neither adds to the knock nor weakens it.
    body->SetVelocity(kZero);
    body->AddForce(KnockVector(), ForceMode::Acceleration);
    body->AddTorque(RotateRB * ForceRotate * float(_direction), ForceMode::Impulse);
    // Only a flag that is on gets cleared and timed, so a second hit during the wait starts no
    // second timer, and a flag that was already off is not switched on later.
    if (car.StabilizeRotate) {
        car.StabilizeRotate = false;
        StartSequence(RestoreAfter(car, &Car::StabilizeRotate, kTimeToEnableStabilize));
    }
    if (car.TurnOn) {
        car.TurnOn = false;
        StartSequence(RestoreAfter(car, &Car::TurnOn, kTimeToEnableTurnOn));
    }
    Sound::PlayOneShot(refSound_Kick, Position());
}

Sequence Trap_BuildingDestroyer::RestoreAfter(Ref<Car> car, bool Car::* flag, float seconds)
{
    co_await Seconds(seconds);
    if (car)
        (*car).*flag = true;
}

} // namespace brumvex
