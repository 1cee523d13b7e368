#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// A box that moves with its object.
class BoxBounds : public Component {
public:
    Vec3 center = kZero; ///< In the object's own space
    Vec3 size = kOne;    ///< Edge lengths in the object's own space

    FIELDS(BoxBounds, center, size)

    /// The upright box around it, in the world.
    Bounds GlobalWorldBounds() const;
};

} // namespace brumvex
