#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace brumvex {

/// Which way a flat thing in the world is turned.
ENUM(Facing,
     Object, ///< It lies in its object's x-y plane, to be seen from -z
     Camera,
     Ground ///< It lies in its object's x-z plane, with its top towards +z
)

/// Draws a sprite in the world, unlit and from both sides.
class SpriteRenderer : public QuadRenderer {
public:
    Sprite sprite; ///< Without one it draws a plain rectangle
    Color color{1, 1, 1, 1};
    Vec2 size{1, 1};        ///< Units, before the object's scale
    Vec2 pivot{0.5f, 0.5f}; ///< The point of it that is at the object
    Facing facing = Facing::Object;
    float glow = 0; ///< From 0 (covers what lies behind) to 1 (adds its light)
    float fill = 1; ///< The share that shows, from the left: a health bar
    float arc1 = 0; ///< "_Arc1": degrees that are cut away clockwise from the top
    float arc2 = 0; ///< "_Arc2": degrees that are cut away anticlockwise from the top

    FIELDS(SpriteRenderer, sprite, color, size, pivot, facing, glow, fill, arc1, arc2)

    void AddQuads(QuadList& quads, const Viewpoint& view) const override;
};

} // namespace brumvex
