/*
 * Carries points between a shape's own space and the world by a turn and a shift, without scale,
 * and grows, sweeps, joins, places and tests axis-aligned boxes.
 */
#pragma once

#include "engine/base/Math.h"

namespace brumvex::physics {

struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;

    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    // Undoes ToWorld in reverse order; the conjugate is the inverse only while the rotation has
    // unit length.
    Vec3 ToLocal(Vec3 world) const { return glm::conjugate(rotation) * (world - position); }
    Pose operator*(const Pose& inner) const { return {ToWorld(inner.position), rotation * inner.rotation}; }
    bool operator==(const Pose&) const = default;
};

inline Bounds Grown(const Bounds& bounds, float margin)
{
    return {bounds.min - margin, bounds.max + margin};
}

/// All that the box passes through on its way.
inline Bounds Swept(const Bounds& bounds, Vec3 motion)
{
    return {bounds.min + glm::min(motion, kZero), bounds.max + glm::max(motion, kZero)};
}

inline Bounds Merged(const Bounds& a, const Bounds& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

inline Bounds Placed(const Bounds& local, const Pose& pose)
{
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 half = local.Size() * 0.5f;
    // Absolute values give the farthest corner along each world axis: half sizes 2, 1, 1 turned a
    // quarter about z reach 1, 2, 1.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    const Vec3 center = pose.position + axes * local.Center();
    return {center - reach, center + reach};
}

// Boxes that merely touch count as meeting.
inline bool Intersect(const Bounds& a, const Bounds& b)
{
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.z <= b.max.z && a.max.z >= b.min.z && a.min.y <= b.max.y &&
           a.max.y >= b.min.y;
}

} // namespace brumvex::physics
