/*
 * Gathers what one view has to draw. Place tests a mesh's box and its shadow against the view, Add
 * turns a surface that matters into an Item with its draw flags worked out, and InRuns sorts
 * pointers to the items for batching. Items keep the addresses of their geometry and surface, so
 * both must outlive the queue's use.
 */
#include "engine/render/MeshQueue.h"

namespace brumvex {
namespace {

constexpr float kShadowReach = 6; ///< How far beyond its caster a shadow is looked for, units

/// Items with equal keys can be drawn in one call. Lit things come first, so that they hide scenery early.
auto RunKey(const MeshQueue::Item* item)
{
    return std::tuple(item->surface->shading, item->surface, item->blended, item->receivesShadows, item->mirrored,
                      item->geometry);
}

} // namespace

std::span<const MeshQueue::Item* const> MeshQueue::InRuns() const
{
    // Add empties the list, so a differing size means that it is out of date.
    if (_inRuns.size() != _items.size()) {
        _inRuns.clear();
        for (const Item& item : _items)
            _inRuns.push_back(&item);
        std::ranges::stable_sort(_inRuns, {}, RunKey);
    }
    return _inRuns;
}

bool MeshQueue::SameRun(const Item& a, const Item& b)
{
    return RunKey(&a) == RunKey(&b);
}

std::optional<MeshQueue::Placement> MeshQueue::Place(const Bounds& bounds, const Mat4& toWorld) const
{
    const Bounds box = Transformed(bounds, toWorld);
    const Vec3 centre = box.Center();
    const Vec3 extents = box.Size() / 2.0f;
    // Moving the box by half the reach and widening it by as much covers caster and shadow
    // together. With the sun straight up, a box from y 9 to 11 moves from centre 10 to 7 and its
    // extent grows from 1 to 4, so it spans 3 to 11.
    const Vec3 halfShadow = _light.toSun * (-kShadowReach / 2);
    const bool inSight = _view.Sees(centre, extents);
    const bool shadowInSight = _light.shadowStrength > 0 &&
                               glm::distance(centre, _view.position) < _view.shadowDistance &&
                               (inSight || _view.Sees(centre + halfShadow, extents + glm::abs(halfShadow)));
    if (!inSight && !shadowInSight)
        return std::nullopt;
    return Placement{toWorld, centre, extents, inSight, shadowInSight};
}

void MeshQueue::Add(const gl::Geometry& geometry, const Surface& surface, const Placement& placement,
                    const Style& style)
{
    const bool blended = surface.blend != Blend::Opaque || style.color.a < 1;
    const bool visible = placement.inSight && style.shadowCasting != ShadowCasting::ShadowsOnly;
    // A fading mesh loses its shadow at half alpha, though it is still drawn until alpha reaches
    // 0.
    const bool castsShadow = placement.shadowInSight && surface.castShadows &&
                             style.shadowCasting != ShadowCasting::Off && style.color.a > 0.5f;
    if (style.color.a <= 0 || !(visible || castsShadow))
        return;

    // glm stores columns, so the transpose gives access to the rows. The fourth is left out, being
    // 0, 0, 0, 1 for an affine matrix.
    const Mat4 rows = glm::transpose(placement.toWorld);
    // Growing _items can move them, which would leave these pointers dangling.
    _inRuns.clear();
    _items.push_back({
        .geometry = &geometry,
        .surface = &surface,
        .instance = {{rows[0], rows[1], rows[2]}, style.color, style.flash, {style.offsetX, style.damageRate}},
        .centre = placement.centre,
        .extents = placement.extents,
        .visible = visible,
        .blended = blended,
        .mirrored = glm::determinant(glm::mat3(placement.toWorld)) < 0,
        .castsShadow = castsShadow,
        .receivesShadows = surface.receiveShadows && style.receiveShadows,
        .outlined = visible && !blended && surface.outline && style.outline,
    });
}

void MeshQueue::Add(const Mesh& mesh, const Mat4& toWorld, const Style& style)
{
    const auto placement = Place(mesh.LocalBounds(), toWorld);
    if (!placement)
        return;
    for (int slot = 0; const Material& material : mesh.Materials())
        Add(mesh.GetGeometry(slot++), material.GetSurface(), *placement, style);
}

} // namespace brumvex
