/*
 * Implements the scalar, vector, colour and quaternion helpers on top of glm. Quaternion results
 * pass through `Normalized`, which gives unit length and a `w` that is not negative, and the
 * turning of vectors is built on quaternions. Vectors too short to have a direction become zero,
 * which callers test for. Angles are in degrees.
 */
#include "engine/base/Math.h"

namespace brumvex {
namespace {

constexpr float kTinyLength = 1e-5f;

// Normally yields the up direction with its part along `direction` removed. Close to vertical too
// little of that would remain, so the right axis is used there.
Vec3 AnyPerpendicular(Vec3 direction)
{
    return Normalized(Cross(direction, std::abs(direction.y) < 0.9f ? Cross(kUp, direction) : kRight));
}

// The exact solution of a critically damped spring, so long frames stay stable. `velocity` is
// updated in place and has to be kept by the caller between calls.
template <class Value>
Value Spring(Value from, Value to, Value& velocity, float smoothTime, float deltaTime)
{
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const Value offset = from - to;
    const Value drift = (velocity + offset * rate) * deltaTime;
    velocity = (velocity - drift * rate) * decay;
    return to + (offset + drift) * decay;
}

// Maps the range of atan2 to that of a full turn: -90 becomes 270.
float WrapDegrees(double radians)
{
    const float degrees = float(radians * 180 / glm::pi<double>());
    // Rounding noise below zero must not read as a full turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

float InverseLerp(float from, float to, float value)
{
    // Also works downwards: 4 between 10 and 0 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxChange)
{
    return std::abs(to - from) <= maxChange ? to : from + std::copysign(1.0f, to - from) * maxChange;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime)
{
    return Spring(from, to, velocity, smoothTime, deltaTime);
}

float Repeat(float value, float length)
{
    // Rounding down rather than towards zero handles negative values: -30 with a length of 360
    // gives 330. The clamp catches rounding errors at both ends.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length)
{
    // With a length of 3, a value of 4 is on its way back and gives 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 gives 20, and from 10 to 350 gives -20. Exactly half a turn is positive.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

int RoundToInt(float value)
{
    // In the default rounding mode halves go to the even neighbour, so 2.5 gives 2.
    return int(std::lrint(value));
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger number; the inner minimum keeps it above zero near 0.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

Vec3 Normalized(Vec3 vector)
{
    const float length = Length(vector);
    return length > kTinyLength ? vector / length : kZero;
}

Vec3 ClampLength(Vec3 vector, float maxLength)
{
    return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal)
{
    const Vec3 unit = Normalized(normal);
    return vector - unit * Dot(vector, unit);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vec3 Slerp(Vec3 from, Vec3 to, float t)
{
    if (Length(from) <= kTinyLength || Length(to) <= kTinyLength)
        return Lerp(from, to, t);
    // Direction and length are blended separately, so the path is an arc and not a chord.
    return Normalized(RotateTowards(from, to, Angle(from, to) * Clamp01(t))) * Lerp(Length(from), Length(to), t);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance)
{
    const float distance = Distance(from, to);
    // The test for 0 matters when `maxDistance` is negative, as it would otherwise divide by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime)
{
    return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees)
{
    // Limits the turn itself, then applies it to `from`, whose length is therefore kept.
    return RotateTowards(kNoRotation, FromToRotation(from, to), maxDegrees) * from;
}

float Angle(Vec3 a, Vec3 b)
{
    if (SqrLength(a) == 0 || SqrLength(b) == 0)
        return 0;
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine does
    // not.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

bool IsFinite(Vec3 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quat Normalized(Quat rotation)
{
    const float squared = glm::dot(rotation, rotation);
    if (!std::isfinite(squared) || squared < kTinyLength * kTinyLength)
        return kNoRotation;
    // A rotation that is normal already stays the same to the bit, so that writing back what was read changes nothing.
    if (std::abs(squared - 1) > 1e-6f)
        rotation = rotation / std::sqrt(squared);
    // A rotation and its negative turn alike; choosing one sign gives each a single form, and
    // keeps `Angle` within 180 degrees.
    return rotation.w < 0 ? -rotation : rotation;
}

Quat Euler(Vec3 degrees)
{
    const Vec3 radians = degrees * kDegToRad;
    // Read from right to left: roll first, then pitch, then yaw.
    return Normalized(glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
                      glm::angleAxis(radians.z, kForward));
}

Quat Euler(float pitch, float yaw, float roll)
{
    return Euler(Vec3(pitch, yaw, roll));
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(Normalized(rotation))));
    const glm::dvec3 forward = axes[2];
    // The horizontal length of the forward axis; near 0 its heading is lost, which the branch
    // below handles.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll are the same turn; all of it is read as yaw.
    if (level < 1e-4)
        return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : Normalized(glm::angleAxis(degrees * kDegToRad, unit));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == kZero)
        return kNoRotation;
    const Vec3 x = Normalized(Cross(up, z));
    // `up` is zero or parallel to `forward` and cannot settle the roll, so the shortest turn is
    // taken.
    if (x == kZero)
        return FromToRotation(kForward, z);
    return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    // For opposite vectors the formula below shrinks to almost zero and has no usable axis, while
    // any perpendicular one will do.
    if (Dot(start, end) < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(start));
    // Normalizing this gives the half angle without trigonometry. A zero vector leaves 1 and no
    // axis, which is no rotation.
    return Normalized(Quat(1 + Dot(start, end), Cross(start, end)));
}

Quat Inverse(Quat rotation)
{
    // The conjugate is the inverse only at unit length.
    return Normalized(glm::conjugate(rotation));
}

Quat Lerp(Quat from, Quat to, float t)
{
    t = Clamp01(t);
    // Flips `to` if that is the nearer of its two forms, so the blend takes the short way.
    return Normalized(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t)
{
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? Normalized(to) : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b)
{
    const Quat turn = Normalized(glm::conjugate(a) * b);
    return 2 * std::atan2(Length({turn.x, turn.y, turn.z}), turn.w) * kRadToDeg;
}

} // namespace brumvex
