#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace brumvex {

namespace physics {
class Mover;
}

enum class ForceMode {
    Force,          ///< Times the step, divided by the mass
    Acceleration,   ///< Times the step
    Impulse,        ///< Divided by the mass
    VelocityChange, ///< As it is
};

ENUM(Axes, None = 0, X = 1, Y = 2, XY = 3, Z = 4, XZ = 5, YZ = 6, All = 7)

/// Lets the simulation move its object. The colliders on the object and below it, down to the next body, are its shape.
///
/// To place or turn a body, write its object's pose, in any callback: that keeps its velocities and contacts. In a
/// physics step and its contact events the object has the true pose; in frame callbacks, one between the last two
/// steps.
class Body : public Component {
public:
    Body();
    ~Body() override;

    float mass = 1;
    float drag = 0;            ///< Each step multiplies the velocity by 1 - drag * step
    float angularDrag = 0.05f; ///< The same for the spin
    float maxSpin = 7;         ///< Radians/s

    FIELDS(Body, mass, drag, angularDrag, maxSpin, _gravity, _kinematic, _lockPosition, _lockRotation, _centerOfMass)

    bool UsesGravity() const { return _gravity; }
    void SetGravity(bool gravity);

    /// A kinematic body goes where its object is put, pushes others aside and ignores forces.
    bool IsKinematic() const { return _kinematic; }
    /// A change clears the velocities and the pending forces, as does deactivation.
    void SetKinematic(bool kinematic);

    // The world's axes along and about which the simulation may not move it. Writes to the pose still do.
    Axes LockedPosition() const { return _lockPosition; }
    Axes LockedRotation() const { return _lockRotation; }
    void LockPosition(Axes axes);
    void LockRotation(Axes axes);
    void Unlock();

    /// From the object's origin along its axes, unscaled. Unless it is set, the middle of the solid colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;

    // Writes act at once. Reads do not yet show the forces added since the last step.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    void AddVelocity(Vec3 change) { SetVelocity(Velocity() + change); }
    /// Radians/s about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 spin);

    // Forces add up until the next step and last for that step. A kinematic or inactive body ignores them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Along the object's own axes.
    void AddLocalForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddLocalTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, falling linearly to nothing at `radius` from the body's surface; a radius of 0 means
    /// no fall-off. `lift` aims the push as if it came from that much lower.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// The true pose, also in a frame callback.
    Vec3 TruePosition() const;
    Quat TrueRotation() const;

    /// A body at rest costs nothing until something touches, pushes or moves it.
    bool IsSleeping() const;

    int RunOrder() const override { return kEngineOrder; }

private:
    friend class physics::Mover;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

    bool _gravity = true;
    bool _kinematic = false;
    Axes _lockPosition = Axes::None;
    Axes _lockRotation = Axes::None;
    std::optional<Vec3> _centerOfMass;
    std::unique_ptr<physics::Mover> _mover;
};

} // namespace brumvex
