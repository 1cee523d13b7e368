#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class MeshQueue;
class QuadList;
class QuadRenderer;

/// Where a frame is seen from, in the world.
struct Viewpoint {
    Vec3 position{};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};

/// A component that cameras draw while it is enabled. A subclass that overrides OnEnable or OnDisable calls these too.
class Drawable : public Component {
public:
    /// The enabled ones.
    static std::span<Drawable* const> All();

    /// Adds this frame's meshes, if it has any.
    virtual void AddMeshes(MeshQueue&) const {}

    /// Itself, if it draws quads too.
    virtual const QuadRenderer* Quads() const { return nullptr; }

    /// Last, so that trails and particles follow the frame's final poses.
    int RunOrder() const override { return -kEngineOrder; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _slot = 0; ///< Its place among the enabled ones
};

/// Draws see-through quads in the world: sprites, text, trails, particles. Drawing must not change the game.
class QuadRenderer : public Drawable {
public:
    int order = 0;      ///< Lower is drawn first, and then the farther. Below 0 is for marks on the ground.
    bool onTop = false; ///< Shows through whatever stands in front of it

    FIELDS(QuadRenderer, order, onTop)

    /// Adds this frame's quads, in world space.
    virtual void AddQuads(QuadList& quads, const Viewpoint& view) const = 0;

    const QuadRenderer* Quads() const final { return this; }
};

} // namespace brumvex
