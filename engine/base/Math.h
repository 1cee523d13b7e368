#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Positive yaw turns right, positive pitch looks
// down. `a * b` applies rotation b first, and `rotation * vector` turns the vector.
namespace brumvex {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A colour as a painter names it (sRGB, straight alpha). In YAML: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward; ///< Of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// Numbers. Every Lerp holds t within 0..1.

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between the two, within 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxChange);
/// Follows a target like a critically damped spring that needs about `smoothTime` seconds.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back.
float PingPong(float value, float length);
/// The shortest turn from one angle to the other, within -180..180.
float DeltaAngle(float from, float to);
/// `from` plus a share of the shortest turn; the result is not wrapped.
float LerpAngle(float from, float to, float t);
/// Halves go to the even neighbour.
int RoundToInt(float value);
bool Approximately(float a, float b);

// Vectors.

inline float Length(Vec3 vector)
{
    return glm::length(vector);
}
inline float SqrLength(Vec3 vector)
{
    return glm::dot(vector, vector);
}
inline float Distance(Vec3 a, Vec3 b)
{
    return glm::distance(a, b);
}
inline float SqrDistance(Vec3 a, Vec3 b)
{
    return SqrLength(a - b);
}
inline float Dot(Vec3 a, Vec3 b)
{
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return glm::cross(a, b);
}
/// The vector without its height.
inline Vec3 Flat(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
/// Blends direction along an arc and length along a line.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
/// Turns the direction by at most `maxDegrees`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);
/// Within 0..180; 0 if either is zero.
float Angle(Vec3 a, Vec3 b);
/// Within -180..180, positive when `to` lies clockwise from `from` seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
bool IsFinite(Vec3 vector);

// Rotations. All results have length 1 and a w that is not negative.

/// The same rotation with length 1 and w not negative; no rotation for a zero or broken quaternion.
Quat Normalized(Quat rotation);
/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
Quat Euler(float pitch, float yaw, float roll);
/// Each within 0..360, the pitch within 0..90 or 270..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

} // namespace brumvex
