/*
 * Supplies vector helpers for placing objects, rotating points, aiming and cheap randomness. Apart
 * from the coordinate setters, which move the object they are given, and the random sources, the
 * functions compute their results from their arguments and constants.
 */
#include "game/core/toolkit/VectorHelper.h"

#include "engine/base/Random.h"
#include "engine/base/Services.h"
#include "engine/physics/Physics.h"

#include <array>

namespace brumvex {
namespace {

struct VectorRing {
    VectorRing() { std::ranges::generate(vectors, VectorHelper::Random); }

    std::array<Vec3, 20> vectors;
    std::size_t taken = 0;
};

void SetCoordinate(Object& object, int axis, float value)
{
    Vec3 position = object.Position();
    position[axis] = value;
    object.SetPosition(position);
}

} // namespace

void SetX(Object& object, float x)
{
    SetCoordinate(object, 0, x);
}

void SetY(Object& object, float y)
{
    SetCoordinate(object, 1, y);
}

void SetZ(Object& object, float z)
{
    SetCoordinate(object, 2, z);
}

Vec2 RotatePoint(Vec2 point, Vec2 center, float degrees)
{
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    const Vec2 arm = point - center;
    // Turning (2, 1) about (1, 1) by 90 degrees takes the arm (1, 0) to (0, 1), which gives (1,
    // 2).
    return center + Vec2(arm.x * cos - arm.y * sin, arm.x * sin + arm.y * cos);
}

Vec3 VectorHelper::RotatePointAroundPivot(Vec3 pivot, Vec3 rotateVector, float distance)
{
    return pivot + Euler(rotateVector) * (kRight * distance);
}

Vec3 VectorHelper::CalcBallisticVelocity(Vec3 from, Vec3 target, float angleInDegrees)
{
    const Vec3 across = Flat(target - from);
    const float distance = Length(across);
    const float angle = angleInDegrees * kDegToRad;
    // The target's height relative to the straight line of launch; gravity has to pull the
    // projectile down by this much. At 45 degrees, 10 across and level ground it is -10, and the
    // speed becomes the square root of 10 times gravity.
    const float fall = target.y - from.y - distance * std::tan(angle);
    const float speed = distance / std::abs(std::cos(angle)) * std::sqrt(std::abs(Physics::kGravity.y / (2 * fall)));
    const Vec3 direction = LookRotation(across) * Euler(-angleInDegrees, 0, 0) * kForward;
    // A `fall` of zero makes the division infinite, which is caught here.
    return std::isfinite(speed) ? direction * speed : kZero;
}

Vec3 VectorHelper::Random()
{
    return {Random::Value(), Random::Value(), Random::Value()};
}

float VectorHelper::GetAngleByAxisXZ(const IReadOnlyTransform& point, Vec3 targetPosition)
{
    // Both directions are flattened first, so a difference in height does not affect the angle.
    return SignedAngle(Flat(targetPosition - point.Position()), Flat(point.Forward()), kUp);
}

Vec3 PreDefinedRanomizer::GetNext()
{
    VectorRing& ring = Service<VectorRing>();
    // The counter keeps growing and the remainder wraps it: the 21st call returns the first vector
    // again.
    return ring.vectors[ring.taken++ % ring.vectors.size()];
}

} // namespace brumvex
