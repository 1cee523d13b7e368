/*
 * Pushes and spins a body with impulses; the direction is normalized, so the distance to the point
 * does not change how strong the push is.
 */
#include "game/weapons/ForceToPoint.h"

#include "engine/physics/Body.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(ForceToPoint)

void ForceToPoint::DoForce()
{
    if (!rb || !pointToForce)
        return;
    const Vec3 towards = pointToForce->Position() - Position();
    const Vec3 direction = Normalized(isInvert ? -towards : towards);
    rb->AddForce(direction * forcePower, ForceMode::Impulse);
    rb->AddTorque(torqueForce, ForceMode::Impulse);
}

} // namespace brumvex
