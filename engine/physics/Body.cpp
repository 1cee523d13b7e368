/*
 * Connects a game object to the `Mover` that simulates it. Setters store or hand over a value and
 * wake the mover if it matters, while forces only collect in the mover's `pushes`, sorted by
 * whether they last for the step and whether mass counts. Poses and centres of mass are read from
 * the mover's current state, and changes to the object's pose or parent are reported back to it.
 */
#include "engine/physics/Body.h"

#include "engine/physics/simulation/Mover.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/scene/Register.h"

namespace brumvex {
namespace {

bool IgnoresMass(ForceMode mode)
{
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

// Mass plays no part here: callers have already picked the matching `push` or converted the
// amount.
void Accumulate(physics::Mover::Push& push, Vec3 amount, ForceMode mode)
{
    (mode == ForceMode::Force || mode == ForceMode::Acceleration ? push.lasting : push.sudden) += amount;
}

/// One value that is not a number would spread to everything that the body touches.
bool IsUsable(const Body& body, Vec3 value)
{
    if (!IsFinite(value))
        LogError("{} was given a force or velocity that is not a number", body.Owner().Path());
    return IsFinite(value) && !body.IsKinematic();
}

// A NaN differs from zero, so it gets past the first test and is logged by `IsUsable`, even on an
// inactive body.
bool Feels(const Body& body, Vec3 force)
{
    return force != kZero && IsUsable(body, force) && body.IsEnabled() && body.Owner().IsActive();
}

} // namespace

REGISTER_COMPONENT(Body)

Body::Body() : _mover(std::make_unique<physics::Mover>(*this)) {}

Body::~Body() = default;

void Body::SetGravity(bool gravity)
{
    if (std::exchange(_gravity, gravity) != gravity)
        _mover->Wake();
}

void Body::SetKinematic(bool kinematic)
{
    // `_kinematic` still holds the old value during this call, since nothing here writes it.
    _mover->SetKinematic(kinematic);
}

void Body::LockPosition(Axes axes)
{
    if (std::exchange(_lockPosition, axes) != axes)
        _mover->Wake();
    _mover->ApplyLocks();
}

void Body::LockRotation(Axes axes)
{
    if (std::exchange(_lockRotation, axes) != axes)
        _mover->Wake();
    _mover->ApplyLocks();
}

void Body::Unlock()
{
    LockPosition(Axes::None);
    LockRotation(Axes::None);
}

Vec3 Body::CenterOfMass() const
{
    return _mover->Current().LocalCenter();
}

void Body::SetCenterOfMass(Vec3 local)
{
    _centerOfMass = local;
    _mover->NoteNewShape();
}

Vec3 Body::WorldCenterOfMass() const
{
    return _mover->Current().Center();
}

Vec3 Body::Velocity() const
{
    return _kinematic ? kZero : _mover->velocity;
}

void Body::SetVelocity(Vec3 velocity)
{
    // Repeating the present velocity returns early, so it does not wake a sleeping body.
    if (!IsUsable(*this, velocity) || velocity == _mover->velocity)
        return;
    _mover->velocity = velocity * _mover->FreePosition();
    _mover->Wake();
}

Vec3 Body::AngularVelocity() const
{
    return _kinematic ? kZero : _mover->spin;
}

void Body::SetAngularVelocity(Vec3 spin)
{
    if (!IsUsable(*this, spin) || spin == _mover->spin)
        return;
    _mover->spin = spin * _mover->FreeRotation();
    _mover->Wake();
}

void Body::AddForce(Vec3 force, ForceMode mode)
{
    if (!Feels(*this, force))
        return;
    // With a mass of 2, an impulse of 10 adds 5 to the speed, a velocity change of 10 the full 10.
    Accumulate(_mover->pushes.speed, IgnoresMass(mode) ? force : force / _mover->Mass(), mode);
    _mover->Wake();
}

void Body::AddLocalForce(Vec3 force, ForceMode mode)
{
    // The true rotation is used because in frame callbacks the object shows a pose between two
    // steps.
    AddForce(TrueRotation() * force, mode);
}

void Body::AddForceAt(Vec3 force, Vec3 point, ForceMode mode)
{
    if (!Feels(*this, force) || !IsUsable(*this, point))
        return;
    AddForce(force, mode);
    const Vec3 torque = Cross(point - WorldCenterOfMass(), force);
    // An acceleration of 3 on a mass of 2 equals a force of 6, so its torque is scaled by the mass
    // to match. `AddForce` has already woken the body.
    Accumulate(_mover->pushes.torque, IgnoresMass(mode) ? torque * _mover->Mass() : torque, mode);
}

void Body::AddTorque(Vec3 torque, ForceMode mode)
{
    if (!Feels(*this, torque))
        return;
    Accumulate(IgnoresMass(mode) ? _mover->pushes.spin : _mover->pushes.torque, torque, mode);
    _mover->Wake();
}

void Body::AddLocalTorque(Vec3 torque, ForceMode mode)
{
    AddTorque(TrueRotation() * torque, mode);
}

void Body::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode)
{
    const Vec3 middle = WorldCenterOfMass();
    Vec3 nearest = middle;
    for (const physics::Proxy* proxy : _mover->proxies) {
        // A trigger offers the centre of mass, which is never nearer than the starting value, so
        // it has no influence.
        const Vec3 point = proxy->isTrigger ? middle : proxy->shape->ClosestPoint(center);
        if (SqrDistance(point, center) < SqrDistance(nearest, center))
            nearest = point;
    }
    // With a radius of 10 and the nearest point 4 away, the share is 0.6. From the radius outwards
    // it is 0, and `AddForceAt` drops the zero force.
    const float share = radius > 0 ? Clamp01(1 - Distance(nearest, center) / radius) : 1;
    // `lift` changes only the direction, not the share. If the blast sits exactly at the centre of
    // mass without lift, there is no direction, and the push goes up.
    const Vec3 away = Normalized(middle - center + kUp * lift);
    AddForceAt((away == kZero ? kUp : away) * force * share, nearest, mode);
}

Vec3 Body::TruePosition() const
{
    return _mover->Current().pose.position;
}

Quat Body::TrueRotation() const
{
    return _mover->Current().pose.rotation;
}

bool Body::IsSleeping() const
{
    return !_mover->Current().awake;
}

void Body::OnCreate()
{
    WatchObject();
}

void Body::OnEnable()
{
    _mover->Enable();
}

void Body::OnDisable()
{
    _mover->Disable();
}

void Body::OnObjectChanged(ObjectChange change)
{
    if (change == ObjectChange::Pose || change == ObjectChange::Parent)
        _mover->NoteChange();
}

} // namespace brumvex
