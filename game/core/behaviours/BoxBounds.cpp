/*
 * Takes the box's two opposite corners, half a size either side of the centre, through the owner's
 * world matrix.
 */
#include "game/core/behaviours/BoxBounds.h"

#include "engine/render/Model.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(BoxBounds)

Bounds BoxBounds::GlobalWorldBounds() const
{
    return Transformed({center - size * 0.5f, center + size * 0.5f}, Owner().WorldMatrix());
}

} // namespace brumvex
