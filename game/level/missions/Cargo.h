#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Body;
class Rotator;

/// Something that the player's car takes into the basket on its roof, and hands over elsewhere in slow motion.
class Cargo : public Component {
public:
    Ref<Rotator> rotatorVisualMesh; ///< Comes to rest when it is taken
    Ref<Body> rb;
    Ref<Collider> collider;
    Ref<Collider> colliderTrigger;
    float movingDurationToBasket = 0.75f; ///< Game seconds
    float movingDurationToTarget = 0.15f; ///< Game seconds, which the slow motion stretches
    float arcHeight = 2.5f;               ///< Lifts the middle point of its flights, units
    float scaleInBasket = 1;

    FIELDS(Cargo, rotatorVisualMesh, rb, collider, colliderTrigger, movingDurationToBasket, movingDurationToTarget,
           arcHeight, scaleInBasket)

    /// Puts it at a share of the arc between two poses.
    void MoveToTarget(Vec3 startPos, Quat startRot, Vec3 targetPos, Quat targetRot, float t);

protected:
    /// Ends as the child of that slot of the car.
    void StartMoveToBasket(Ref<Object> slot);
    /// Waits until it is in the basket, and ends as the target's child. The car takes no damage meanwhile.
    Sequence Deliver(Ref<Object> target);

private:
    Sequence MoveToBasket(Ref<Object> slot);
    Sequence Fly(Ref<Object> target, float duration, float endScale);

    SequenceHandle _toBasket;
};

/// Has the target arrow and the hint over the car look for the next goal.
void RefreshGuidance();

} // namespace brumvex
