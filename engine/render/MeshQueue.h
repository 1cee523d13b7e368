#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/View.h"

#include <optional>
#include <span>
#include <vector>

namespace brumvex {

/// The meshes of one view, without those that neither show nor cast a shadow into it.
class MeshQueue {
public:
    /// What differs between the copies of a mesh, as the shaders read it.
    struct Instance {
        std::array<Vec4, 3> rows;
        Color color;
        Color flash;
        Vec2 offsetAndDamage;
    };

    /// See MeshRenderer.
    struct Style {
        Color color{1, 1, 1, 1};
        Color flash{0, 0, 0, 0};
        float offsetX = 0;
        float damageRate = 0;
        ShadowCasting shadowCasting = ShadowCasting::On;
        bool receiveShadows = true;
        bool outline = true;
    };

    /// Where a mesh is, and what the view has of it.
    struct Placement {
        Mat4 toWorld;
        Vec3 centre;
        Vec3 extents;
        bool inSight;
        bool shadowInSight;
    };

    struct Item {
        const gl::Geometry* geometry;
        const Surface* surface;
        Instance instance;
        Vec3 centre;
        Vec3 extents;
        bool visible, blended, mirrored, castsShadow, receivesShadows, outlined;
    };

    MeshQueue(const View& view, const Illumination& light) : _view(view), _light(light) {}

    /// Nothing if a mesh with these bounds would not matter to the view.
    std::optional<Placement> Place(const Bounds& bounds, const Mat4& toWorld) const;

    void Add(const gl::Geometry& geometry, const Surface& surface, const Placement& placement, const Style& style);

    /// Places and adds a whole mesh, in its own materials.
    void Add(const Mesh& mesh, const Mat4& toWorld, const Style& style);

    const View& GetView() const { return _view; }
    const Illumination& GetLight() const { return _light; }
    std::span<const Item> Items() const { return _items; }

    /// The items with those that can be drawn in one call next to each other, lit things first. Sorted once.
    std::span<const Item* const> InRuns() const;

    /// Whether two items differ only in their instance.
    static bool SameRun(const Item& a, const Item& b);

private:
    const View& _view;
    const Illumination& _light;
    std::vector<Item> _items;
    mutable std::vector<const Item*> _inRuns; ///< Empty until asked for
};

} // namespace brumvex
