#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Body;

/// Gives a body one push towards a point whenever it is enabled.
class ForceToPoint : public Component {
public:
    Ref<Body> rb;
    Ref<Object> pointToForce;
    float forcePower = 25;    ///< An impulse
    Vec3 torqueForce = kZero; ///< An impulse
    bool isInvert = false;    ///< Away from the point

    FIELDS(ForceToPoint, rb, pointToForce, forcePower, torqueForce, isInvert)

    void DoForce();

private:
    void OnEnable() override { DoForce(); }
};

} // namespace brumvex
