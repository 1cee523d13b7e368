#pragma once

#include "engine/physics/geometry/Contacts.h"

#include <atomic>

namespace brumvex::physics {

/// A convex shape or a surface, at its final size and at a place in the world.
class alignas(64) Shape {
public:
    explicit Shape(const Convex& convex);
    Shape(const CollisionMesh& mesh, Vec3 scale);

    void Place(const Pose& pose);
    bool IsSurface() const { return _surface != nullptr; }
    const Bounds& LocalExtent() const { return _localExtent; }
    const Bounds& Extent() const { return _extent; }

    /// A surface answers for its bounds.
    Vec3 ClosestPoint(Vec3 point) const;
    std::optional<SurfaceHit> Raycast(const Ray& ray, float distance) const;
    /// For a surface that stands where it was made: marks the grid, in the world's space, as `Surface::MarkFacets`
    /// does. False for any other shape, which marks nothing.
    bool MarkFacetsInPlace(Occupancy& grid) const;
    bool Overlaps(const Convex& convex, const Bounds& itsExtent) const;
    /// The same, helped by what the last test of the same two left; a surface first tries the facet that overlapped.
    bool Overlaps(const Convex& convex, const Bounds& itsExtent, SurfaceHint& hint) const;

    // This shape must be convex; the other may be either.
    bool Overlaps(const Shape& other) const;
    bool Overlaps(const Shape& other, SurfaceHint& hint) const;
    void FindContacts(const Shape& other, const Approach& approach, std::vector<Contact>& contacts) const;
    /// The same, helped by what the last search of the same two left.
    void FindContacts(const Shape& other, const Approach& approach, std::vector<Contact>& contacts,
                      SurfaceHint& hint) const;

private:
    enum InWorldState : std::uint8_t { kStale, kPlacing, kPlaced };

    const Convex& InWorld() const
    {
        return _inWorldState.load(std::memory_order_acquire) == kPlaced ? _inWorld : PlaceInWorld();
    }
    /// Several threads may test one shape at once: the first that needs it places it, and any other waits for that.
    const Convex& PlaceInWorld() const;

    // What a test of two shapes reads first lies in the first line of memory, and all that placing one reads in it and
    // the next.
    Bounds _extent;
    Pose _pose;
    mutable std::atomic<std::uint8_t> _inWorldState = kStale;
    bool _isRound = false; ///< Its bounds in the world are those of its placed hull
    std::unique_ptr<Surface> _surface;
    Bounds _localExtent;
    mutable Convex _inWorld;
    Convex _local;
};

} // namespace brumvex::physics
