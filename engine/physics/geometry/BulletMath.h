#pragma once

#include "engine/base/Math.h"

#include <LinearMath/btTransform.h>

// For the few source files of this folder that call Bullet.
namespace brumvex::physics {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion ToBullet(Quat rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace brumvex::physics
