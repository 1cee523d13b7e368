#include "engine/physics/geometry/Shape.h"

namespace brumvex::physics {

Shape::Shape(const Convex& convex) : _local(convex), _localExtent(convex.Extent()) {}

Shape::Shape(const CollisionMesh& mesh, Vec3 scale)
    : _surface(std::make_unique<Surface>(mesh, scale)), _localExtent(_surface->Extent())
{}

void Shape::Place(const Pose& pose)
{
    _pose = pose;
    _inWorldStale = true;
    const bool isRound = !_surface && _local.faceCount == 0;
    _extent = isRound ? InWorld().Extent() : Placed(_localExtent, pose);
}

const Convex& Shape::InWorld() const
{
    if (std::exchange(_inWorldStale, false))
        _inWorld.Place(_local, _pose);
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
    const Ray local{_pose.ToLocal(ray.origin), glm::conjugate(_pose.rotation) * ray.direction};
    std::optional<SurfaceHit> hit = _surface->Raycast(local, distance);
    if (hit)
        hit->normal = _pose.rotation * hit->normal;
    return hit;
}

bool Shape::Overlaps(const Convex& convex, const Bounds& itsExtent) const
{
    if (!_surface)
        return Overlap(convex, InWorld());
    return std::ranges::any_of(_surface->FacetsNear(itsExtent, _pose), [&](const Facet& facet) {
        return Overlap(convex, Convex::Triangle(facet.corners, facet.normal));
    });
}

bool Shape::Overlaps(const Shape& other) const
{
    return Intersect(_extent, other._extent) && other.Overlaps(InWorld(), _extent);
}

void Shape::FindContacts(const Shape& other, const Approach& approach, std::vector<Contact>& contacts) const
{
    const Bounds way = Grown(Swept(_extent, approach.motion), approach.margin);
    if (!Intersect(way, other._extent))
        return;
    if (other._surface) {
        for (const Facet& facet : other._surface->FacetsNear(way, other._pose))
            physics::FindContacts(InWorld(), facet, approach, contacts);
    } else {
        physics::FindContacts(InWorld(), other.InWorld(), approach, contacts);
    }
    ThinOut(contacts);
}

} // namespace brumvex::physics
