#pragma once

#include "engine/render/SpriteRenderer.h"

namespace brumvex {

/// Draws its object's widget, and those below it, in the world: a label or a health bar. The object keeps its own pose.
/// The widgets take no pointer and no mask.
class WorldCanvas : public QuadRenderer {
public:
    Facing facing = Facing::Camera;
    float unit = 0.02f; ///< World units to an interface unit, before the object's scale

    FIELDS(WorldCanvas, facing, unit)

    void AddQuads(QuadList& quads, const Viewpoint& view) const override;

private:
    void OnCreate() override;
};

} // namespace brumvex
