/*
 * Answers ray and sphere queries, and tells which bodies exist and which layers meet. A query
 * brings the simulation up to date, takes candidates from its broadphase, filters them by layer
 * and trigger, and only then tests their shapes. Both ray queries share one walk that normalizes
 * the ray in place, so their distances are in world units whatever the length of the direction
 * passed in.
 */
#include "engine/physics/Physics.h"

#include "engine/content/Table.h"
#include "engine/physics/simulation/Mover.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/physics/simulation/Simulation.h"

#include <map>
#include <ranges>

namespace brumvex::Physics {
namespace {

using physics::Proxy;

struct LayerTable {
    static constexpr const char* kTableName = "Layers";

    std::map<int, LayerMask> meets;
    std::array<LayerMask, kLayerCount> partners; ///< The same, for every layer

    FIELDS(LayerTable, meets)

    void AfterLoad(const Node& node)
    {
        // All rows must be in `partners` before the check below can look up both sides. A layer
        // without a row keeps an empty mask and meets nothing.
        for (const auto& [layer, mask] : meets) {
            if (layer < 0 || layer >= kLayerCount)
                node.Fail(fmt::format("there is no layer {}", layer));
            partners[layer] = mask;
        }
        // A pair must be listed from both sides: if layer 3 lists 5 but 5 does not list 3, loading
        // fails.
        for (const auto& [layer, mask] : meets) {
            for (int other = 0; other < kLayerCount; ++other) {
                if (mask.Has(other) && !partners[other].Has(layer))
                    node.Fail(fmt::format("layer {0} meets {1}, but {1} does not meet {0}", layer, other));
            }
        }
    }
};

REGISTER_TABLE(LayerTable)

physics::Broadphase& CurrentSpace()
{
    auto& simulation = Service<physics::Simulation>();
    simulation.Synchronize();
    return simulation.Space();
}

bool IsWanted(const Proxy& proxy, LayerMask layers, Triggers triggers)
{
    return layers.Has(proxy.layer) && (triggers == Triggers::Include || !proxy.isTrigger);
}

/// Calls `take` with each wanted collider that the ray hits, in the broadphase's order; `ray` leaves with its direction
/// of length 1.
template <class Take>
void ForEachHit(Ray& ray, float& distance, LayerMask layers, Triggers triggers, Take take)
{
    ray.direction = Normalized(ray.direction);
    distance = std::min(distance, kFar);
    // Negated so that a NaN distance is turned away along with zero and negative ones.
    if (ray.direction == kZero || !(distance > 0))
        return;
    for (const Proxy* proxy : CurrentSpace().Along(ray, distance, triggers == Triggers::Include)) {
        if (!IsWanted(*proxy, layers, triggers))
            continue;
        if (const auto hit = proxy->shape->Raycast(ray, distance))
            take(*proxy, *hit);
    }
}

} // namespace

std::optional<RayHit> Raycast(Ray ray, float distance, LayerMask layers, Triggers triggers)
{
    // As the front of `RaycastAll`: of equally near hits, the first one found.
    const Proxy* nearest = nullptr;
    physics::SurfaceHit best{};
    ForEachHit(ray, distance, layers, triggers, [&](const Proxy& proxy, const physics::SurfaceHit& hit) {
        if (!nearest || hit.distance < best.distance) {
            nearest = &proxy;
            best = hit;
        }
    });
    if (!nearest)
        return std::nullopt;
    // The walk took `ray` by reference, so its direction has length 1 by now, as `At` needs here.
    return RayHit{nearest->collider, ray.At(best.distance), best.normal, best.distance};
}

std::vector<RayHit> RaycastAll(Ray ray, float distance, LayerMask layers, Triggers triggers)
{
    std::vector<RayHit> hits;
    ForEachHit(ray, distance, layers, triggers, [&](const Proxy& proxy, const physics::SurfaceHit& hit) {
        hits.push_back({proxy.collider, ray.At(hit.distance), hit.normal, hit.distance});
    });
    // Stable, so that equally near hits stay in the order found and the front agrees with
    // `Raycast`.
    if (hits.size() > 1)
        std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, int limit, Triggers triggers)
{
    const auto sphere = physics::Convex::Sphere(center, radius);
    const Bounds extent = sphere.Extent();
    std::vector<const Proxy*> found;
    for (const Proxy* proxy : CurrentSpace().Near(extent)) {
        if (IsWanted(*proxy, layers, triggers) && proxy->shape->Overlaps(sphere, extent))
            found.push_back(proxy);
    }
    // Nearness is measured to each collider's bounds rather than its surface, and ties go to the
    // lower serial. Sorting comes before the limit, so that the limit keeps the nearest.
    std::ranges::sort(found, {}, [&](const Proxy* proxy) {
        return std::pair(SqrDistance(proxy->shape->Extent().ClosestPoint(center), center), proxy->serial);
    });

    std::vector<Ref<Collider>> colliders;
    // A negative limit counts as 0 and gives an empty list.
    for (const Proxy* proxy : found | std::views::take(std::max(limit, 0)))
        colliders.emplace_back(proxy->collider);
    return colliders;
}

bool LayersMeet(int a, int b)
{
    // `at` throws for an `a` outside 0 to 31; `b` must lie in that range too, but is not checked.
    return Table<LayerTable>().partners.at(a).Has(b);
}

std::vector<Ref<Body>> Bodies()
{
    std::vector<Ref<Body>> bodies;
    for (const auto& [serial, mover] : Service<physics::Simulation>().Movers())
        bodies.emplace_back(mover->body);
    return bodies;
}

} // namespace brumvex::Physics
