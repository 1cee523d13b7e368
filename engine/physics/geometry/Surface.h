#pragma once

#include "engine/physics/geometry/Convex.h"
#include "engine/physics/geometry/Occupancy.h"

#include <memory>
#include <vector>

namespace brumvex {
struct CollisionMesh;
}

namespace brumvex::physics {

/// A triangle that knows how the surface goes on beyond it.
struct Facet {
    std::array<Vec3, 3> corners;
    Vec3 normal;
    /// For the edge opposite each corner, the direction in which the neighbour leaves it; zero where the surface ends.
    std::array<Vec3, 3> beyond;
};

/// What one search of a surface for a moving shape leaves for the next, which most likely finds the same.
struct SurfaceHint {
    int facet = -1;                    ///< That overlapped the shape
    Vec3 parting = kZero;              ///< If the other is convex: the way from the first to it that parted them
    int inside = -1;                   ///< If the other is convex: a corner that lay inside the other shape
    std::uint64_t surface = 0;         ///< The one whose facets these are
    std::optional<Bounds> room;        ///< In the surface's space: a box around the shape that it may move about in
    std::vector<std::uint32_t> inRoom; ///< The facets near that box, in the order of a search
};

/// A mesh prepared for searching.
class Surface {
public:
    Surface(const CollisionMesh& mesh, Vec3 scale);
    ~Surface();

    const Bounds& Extent() const { return _extent; }
    /// The facets near a box of the world, in the world's space, when the surface stands at `pose`. Valid until the
    /// thread's next search of any surface, as each thread finds into a list of its own.
    std::span<const Facet> FacetsNear(const Bounds& bounds, const Pose& pose) const;
    /// The same, without a search of the tree while the box stays in the room that the hint keeps.
    std::span<const Facet> FacetsNear(const Bounds& bounds, const Pose& pose, SurfaceHint& hint) const;
    /// The numbers of the facets that `FacetsNear` found last on this thread, in its order.
    std::span<const std::uint32_t> FoundNumbers() const;
    /// That facet, in the world's space, if `FacetsNear` would find it.
    std::optional<Facet> FacetNear(std::uint32_t number, const Bounds& bounds, const Pose& pose) const;
    /// In the surface's own space.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float distance) const;
    /// Marks, in the surface's own space, wherever `Raycast` may find a facet: a ray whose box meets no cell so marked
    /// finds none.
    void MarkFacets(Occupancy& grid) const;

private:
    struct Tree;
    struct RayCells;

    /// Forgets the last search's finds; the box in the surface's space, unless it misses the surface.
    std::optional<Bounds> StartSearch(const Bounds& bounds, const Pose& pose) const;
    void Take(std::uint32_t number) const;
    std::span<const Facet> Found(const Pose& pose) const;
    void ListForRays();

    std::vector<Facet> _facets;
    std::vector<Bounds> _facetExtents; ///< The box around each facet, which the searches test first
    Bounds _extent;
    std::unique_ptr<Tree> _tree; ///< Null without facets
    std::unique_ptr<RayCells> _rayCells;
    Occupancy _occupied; ///< By the facets, which spares most short rays the tree
    std::uint64_t _serial;
};

} // namespace brumvex::physics
