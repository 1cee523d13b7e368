#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Body;

/// Spins its object about its own axes, from a random angle and at a random speed.
class Rotator : public Component {
public:
    float SpeedMin = 1; ///< Degrees per physics step
    float SpeedMax = 2;
    float StartOffsetMin = 0; ///< Degrees
    float StartOffsetMax = 360;
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;
    bool NeedOffAfterFinishGame = false; ///< Stands still once the level has ended

    FIELDS(Rotator, SpeedMin, SpeedMax, StartOffsetMin, StartOffsetMax, RotateX, RotateY, RotateZ,
           NeedOffAfterFinishGame)
    METHODS(Rotator, StartRotate, StopRotate, RotateToDefPos)

    void StartRotate() { _isRotating = true; }
    void StopRotate() { _isRotating = false; }
    /// Turns back to how it stood at first, and spins no more.
    void RotateToDefPos() { _rotateToDefPos = true; }

private:
    void OnStart() override;
    void OnStep() override;

    float _speed = 0;
    std::array<Quat, 3> _turns{}; ///< A step's turn about each axis at `_turnsSpeed`
    float _turnsSpeed = std::numeric_limits<float>::quiet_NaN();
    Quat _defRotation = kNoRotation;
    bool _rotateToDefPos = false;
    bool _isRotating = false;
};

/// Lets a drag spin a body.
class RigidBodyRotator : public Component {
public:
    Ref<Body> rigidbody;
    float multiplier = 1;

    FIELDS(RigidBodyRotator, rigidbody, multiplier)

    void AddTorque(Vec2 torque);
};

/// Turns a camera's pivot about the up axis while the pointer is dragged.
class CameraRotateAround : public Component {
public:
    float sensitivity = 3;

    FIELDS(CameraRotateAround, sensitivity)

    void Rotate(Vec2 pointerPosition);

private:
    void OnFrame() override;

    Vec2 _prevTochPos{};
    bool _isRotate = false;
};

} // namespace brumvex
