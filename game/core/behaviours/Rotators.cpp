/*
 * Turns objects by a spin per physics step, by torque on a body, or by dragging the pointer. The
 * spin draws its speed once at the start and then repeats stored turns; the drag keeps the last
 * pointer position and turns by the difference.
 */
#include "game/core/behaviours/Rotators.h"

#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/platform/Input.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(Rotator)
REGISTER_COMPONENT(RigidBodyRotator)
REGISTER_COMPONENT(CameraRotateAround)

void Rotator::OnStart()
{
    _defRotation = Owner().Rotation();
    _isRotating = true;
    // The random start angle is applied as one step at that speed, so it affects just the axes
    // that are switched on. The lasting speed is drawn afterwards. The rotating flag must be set
    // before, or this step would do nothing.
    _speed = Random::Range(StartOffsetMin, StartOffsetMax);
    OnStep();
    _speed = Random::Range(SpeedMin, SpeedMax);
}

void Rotator::OnStep()
{
    if (!_isRotating)
        return;

    Object& object = Owner();
    if (_rotateToDefPos) {
        constexpr float kReturnRate = 100;
        // The drawn speed is in degrees per step, but here it sets a rate per second: a speed of 2
        // returns at 200 degrees per second.
        const float degrees = _speed * kReturnRate * Time::Step();
        object.SetLocalRotation(RotateTowards(object.LocalRotation(), _defRotation, degrees));
        return;
    }
    // The same turns every step, so they are worked out once for the speed.
    if (!(_turnsSpeed == _speed)) {
        // The stored speed begins as NaN, which equals nothing, so the first step works out the
        // turns even for a speed of 0.
        _turnsSpeed = _speed;
        _turns = {Euler(kRight * _speed), Euler(kUp * _speed), Euler(kForward * _speed)};
    }
    // Each turn builds on the one before, in the order x, y, z; another order would give another
    // spin.
    for (const auto& [spins, turn] : {std::pair(RotateX, _turns[0]), {RotateY, _turns[1]}, {RotateZ, _turns[2]}}) {
        if (spins)
            object.SetLocalRotation(object.LocalRotation() * turn);
    }
}

void RigidBodyRotator::AddTorque(Vec2 torque)
{
    rigidbody->AddTorque(Vec3(torque * multiplier, 0));
}

void CameraRotateAround::Rotate(Vec2 pointerPosition)
{
    const float moved = (pointerPosition.x - _prevTochPos.x) * sensitivity * Time::Delta();
    Owner().SetLocalEulerAngles({0, Owner().LocalEulerAngles().y + moved * sensitivity, 0});
    _prevTochPos = pointerPosition;
}

void CameraRotateAround::OnFrame()
{
    if (Input::MouseReleased()) {
        _isRotate = false;
    } else if (Input::MousePressed()) {
        _isRotate = true;
        // Starts from the point of the press; otherwise the first turn would include the way from
        // the end of the last drag.
        _prevTochPos = Input::MousePosition();
    }
    if (_isRotate)
        Rotate(Input::MousePosition());
}

} // namespace brumvex
