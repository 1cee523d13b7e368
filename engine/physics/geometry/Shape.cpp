#include "engine/physics/geometry/Shape.h"

#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace brumvex::physics {
namespace {

/// Whether the line through the middle of a shape with faces, across the facet, meets the facet inside the shape. Then
/// the two overlap, and no search for their nearest points is needed: the usual case of a sensor that reaches into the
/// ground under it.
bool ReachesThrough(const Convex& shape, const Facet& facet)
{
    if (shape.faceCount == 0)
        return false;
    Vec3 middle = kZero;
    for (const Vec3 point : shape.Points())
        middle += point;
    middle /= static_cast<float>(shape.pointCount);
    const Vec3 across = middle - facet.normal * Dot(facet.normal, middle - facet.corners[0]);

    for (int from = 0; from < 3; ++from) {
        const Vec3 start = facet.corners[from];
        if (Dot(Cross(facet.corners[(from + 1) % 3] - start, across - start), facet.normal) < 0)
            return false;
    }
    return std::ranges::all_of(shape.Faces(), [&](const Convex::Face& face) {
        return Dot(face.normal, across - shape.points[face.corners[0]]) <= shape.radius;
    });
}

/// Waits a moment for another thread, or gives way to it if that thread has been put aside.
void Pause(int& spins)
{
    constexpr int kSpinsBeforeYielding = 64;
    if (spins++ >= kSpinsBeforeYielding) {
        std::this_thread::yield();
        return;
    }
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

} // namespace

Shape::Shape(const Convex& convex) : _isRound(convex.faceCount == 0), _localExtent(convex.Extent()), _local(convex) {}

Shape::Shape(const CollisionMesh& mesh, Vec3 scale)
    : _surface(std::make_unique<Surface>(mesh, scale)), _localExtent(_surface->Extent())
{}

void Shape::Place(const Pose& pose)
{
    _pose = pose;
    _inWorldState.store(kStale, std::memory_order_relaxed);
    _extent = _isRound ? InWorld().Extent() : Placed(_localExtent, pose);
}

const Convex& Shape::PlaceInWorld() const
{
    if (std::uint8_t stale = kStale;
        _inWorldState.compare_exchange_strong(stale, kPlacing, std::memory_order_acquire)) {
        _inWorld.Place(_local, _pose);
        _inWorldState.store(kPlaced, std::memory_order_release);
        return _inWorld;
    }
    // Placing takes well under a microsecond.
    for (int spins = 0; _inWorldState.load(std::memory_order_acquire) != kPlaced;)
        Pause(spins);
    return _inWorld;
}

Vec3 Shape::ClosestPoint(Vec3 point) const
{
    return _surface ? _extent.ClosestPoint(point) : physics::ClosestPoint(InWorld(), point);
}

std::optional<SurfaceHit> Shape::Raycast(const Ray& ray, float distance) const
{
    if (!_surface)
        return InWorld().Raycast(ray, distance);
    // The level's own surfaces mostly stand where they were made, where the ray needs no turning.
    if (_pose == Pose{})
        return _surface->Raycast(ray, distance);
    const Ray local{_pose.ToLocal(ray.origin), glm::conjugate(_pose.rotation) * ray.direction};
    std::optional<SurfaceHit> hit = _surface->Raycast(local, distance);
    if (hit)
        hit->normal = _pose.rotation * hit->normal;
    return hit;
}

bool Shape::MarkFacetsInPlace(Occupancy& grid) const
{
    if (!_surface || _pose != Pose{})
        return false;
    _surface->MarkFacets(grid);
    return true;
}

bool Shape::Overlaps(const Convex& convex, const Bounds& itsExtent) const
{
    SurfaceHint hint;
    return Overlaps(convex, itsExtent, hint);
}

bool Shape::Overlaps(const Convex& convex, const Bounds& itsExtent, SurfaceHint& hint) const
{
    if (!_surface)
        return Overlap(convex, InWorld(), hint.parting, hint.inside);
    const auto overlaps = [&](const Facet& facet) {
        return Overlap(convex, Convex::Triangle(facet.corners, facet.normal));
    };

    // A trigger that rests on or slides over the ground mostly overlaps the same facet as in the step before. Once its
    // middle has passed over a seam, it still overlaps that facet, but only a search for nearest points could tell;
    // the facet that it now reaches through tells at once, and is the one to try first in the next step.
    const int last = std::exchange(hint.facet, -1);
    std::optional<Facet> lastFacet;
    if (last >= 0) {
        lastFacet = _surface->FacetNear(std::uint32_t(last), itsExtent, _pose);
        if (lastFacet && ReachesThrough(convex, *lastFacet)) {
            hint.facet = last;
            return true;
        }
    }
    const std::span<const Facet> near = _surface->FacetsNear(itsExtent, _pose, hint);
    const std::span<const std::uint32_t> numbers = _surface->FoundNumbers();
    const auto found = [&](std::size_t i) {
        hint.facet = int(numbers[i]);
        return true;
    };
    for (std::size_t i = 0; i < near.size(); ++i) {
        if (int(numbers[i]) != last && ReachesThrough(convex, near[i]))
            return found(i);
    }
    if (lastFacet && overlaps(*lastFacet)) {
        hint.facet = last;
        return true;
    }
    for (std::size_t i = 0; i < near.size(); ++i) {
        if (int(numbers[i]) != last && overlaps(near[i]))
            return found(i);
    }
    return false;
}

bool Shape::Overlaps(const Shape& other) const
{
    SurfaceHint hint;
    return Overlaps(other, hint);
}

bool Shape::Overlaps(const Shape& other, SurfaceHint& hint) const
{
    return Intersect(_extent, other._extent) && other.Overlaps(InWorld(), _extent, hint);
}

void Shape::FindContacts(const Shape& other, const Approach& approach, std::vector<Contact>& contacts) const
{
    SurfaceHint hint;
    FindContacts(other, approach, contacts, hint);
}

void Shape::FindContacts(const Shape& other, const Approach& approach, std::vector<Contact>& contacts,
                         SurfaceHint& hint) const
{
    const Bounds way = Grown(Swept(_extent, approach.motion), approach.margin);
    if (!Intersect(way, other._extent))
        return;
    if (other._surface) {
        // The hull is placed in the world only if some facet is near.
        if (const std::span<const Facet> near = other._surface->FacetsNear(way, other._pose, hint); !near.empty())
            physics::FindContacts(InWorld(), near, approach, contacts);
    } else {
        physics::FindContacts(InWorld(), other.InWorld(), approach, contacts);
    }
    ThinOut(contacts);
}

} // namespace brumvex::physics
