/*
 * Keeps a list of the fixed surfaces and a grid of their facets, so that a ray's box can be tried
 * against the grid alone. MayBeHit walks the tree and marks both again only when the caller's
 * change count differs from the one last marked. Holds reads the list as that marking left it, so
 * it is up to date only after MayBeHit has been called.
 */
#include "engine/physics/simulation/StandingSurfaces.h"

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Shape.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/physics/simulation/TreeLeaves.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace brumvex::physics {
namespace {

// A level is a couple of hundred units across: cells of about two units, the same as each surface's own, in 32 KB.
constexpr int kMostCells = 1 << 18;
constexpr float kSmallestCell = 0.5f;

bool IsFixedSurface(const Proxy& proxy)
{
    return !proxy.mover && proxy.shape->IsSurface();
}

} // namespace

bool StandingSurfaces::MayBeHit(const btDbvt& tree, std::uint64_t changes, const Bounds& box)
{
    // Without _current a first count of 0 would equal the initial _marked, and the grid would
    // never be filled.
    if (!_current || _marked != changes) {
        Mark(tree);
        _current = true;
        _marked = changes;
    }
    return !_surfaces.empty() && _facets.MayMeet(box);
}

bool StandingSurfaces::Holds(const Proxy& proxy) const
{
    return std::ranges::find(_surfaces, &proxy) != _surfaces.end();
}

void StandingSurfaces::Mark(const btDbvt& tree)
{
    std::vector<const Proxy*> surfaces;
    std::optional<Bounds> extent;
    std::vector<const btDbvtNode*> stack;
    ForEachLeaf(tree, stack, [&](const btDbvtNode* leaf) {
        const auto& proxy = *static_cast<const Proxy*>(leaf->data);
        const Bounds box{FromBullet(leaf->volume.Mins()), FromBullet(leaf->volume.Maxs())};
        // One NaN or infinite coordinate makes the whole sum non-finite, so a single test covers
        // all six. Such a box would spoil the extent that the grid is laid over.
        if (!IsFixedSurface(proxy) ||
            !std::isfinite(box.min.x + box.min.y + box.min.z + box.max.x + box.max.y + box.max.z))
            return;
        surfaces.push_back(&proxy);
        extent = extent ? Bounds{glm::min(extent->min, box.min), glm::max(extent->max, box.max)} : box;
    });

    // Boxes beyond the grid mark its outer cells.
    _surfaces.clear();
    // The grid needs the joint extent before anything is marked, hence the two passes.
    _facets = Occupancy(extent.value_or(Bounds{}), kMostCells, kSmallestCell);
    for (const Proxy* proxy : surfaces) {
        // A surface that answers false here stays off the list, so Holds denies it and MayBeHit
        // does not speak for it.
        if (proxy->shape->MarkFacetsInPlace(_facets))
            _surfaces.push_back(proxy);
    }
}

} // namespace brumvex::physics
