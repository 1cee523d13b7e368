#pragma once

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace brumvex {

class IReadOnlyPosition {
public:
    virtual ~IReadOnlyPosition() = default;
    virtual Vec3 Position() const = 0;
};

class IReadOnlyTransform : public IReadOnlyPosition {
public:
    virtual Vec3 Forward() const = 0;
};

/// Follows an object.
class TransformWrapper : public IReadOnlyTransform {
public:
    explicit TransformWrapper(Ref<Object> object = {}) : _object(std::move(object)) {}

    Vec3 Position() const override { return _object->Position(); }
    Vec3 Forward() const override { return _object->Forward(); }

private:
    Ref<Object> _object;
};

/// A fixed point.
class PositionWrapper : public IReadOnlyPosition {
public:
    explicit PositionWrapper(Vec3 position = kZero) : _position(position) {}

    Vec3 Position() const override { return _position; }
    void SetPosition(Vec3 position) { _position = position; }

private:
    Vec3 _position;
};

// Each sets one coordinate of the world position.
void SetX(Object& object, float x);
void SetY(Object& object, float y);
void SetZ(Object& object, float z);

/// Counter-clockwise for a positive angle.
Vec2 RotatePoint(Vec2 point, Vec2 center, float degrees);

namespace VectorHelper {

/// Multiplying by it flattens a vector onto the ground.
inline constexpr Vec3 VECTOR_XZ{1, 0, 1};

/// The point at `distance` along the x axis turned by those Euler angles.
Vec3 RotatePointAroundPivot(Vec3 pivot, Vec3 rotateVector, float distance);
/// The velocity that lands a projectile on the target when it leaves at that angle above the ground; zero if the
/// target lies exactly on that line, or straight above.
Vec3 CalcBallisticVelocity(Vec3 from, Vec3 target, float angleInDegrees);
/// Each component within 0..1.
Vec3 Random();
/// Within -180..180, and negative for a target to the right.
float GetAngleByAxisXZ(const IReadOnlyTransform& point, Vec3 targetPosition);

} // namespace VectorHelper

namespace ConverterValue {

/// Maps a value from one range to another, without clamping.
template <class T>
T ConvertValFromRange2Range(T range1Val, T min1, T max1, T min2, T max2)
{
    if (std::is_integral_v<T> && min1 == max1)
        throw Error("Cannot map a value from an empty range");
    return (range1Val - min1) * (max2 - min2) / (max1 - min1) + min2;
}

} // namespace ConverterValue

namespace PreDefinedRanomizer {

/// The next of twenty random vectors that are drawn once and then go round.
Vec3 GetNext();

} // namespace PreDefinedRanomizer

} // namespace brumvex
