#include "engine/physics/geometry/Surface.h"

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/geometry/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <span>
#include <unordered_map>

namespace brumvex::physics {
namespace {

constexpr int kMostCells = 1 << 17;
constexpr float kSmallestCell = 0.5f;
constexpr float kMarginPerSize = 1e-3f;
constexpr float kMargin = 0.01f;

Bounds ExtentOf(const Facet& facet)
{
    const auto& [a, b, c] = facet.corners;
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

/// From the edge opposite a corner straight towards that corner.
Vec3 Inward(const Facet& facet, int corner)
{
    const Vec3 edge = facet.corners[(corner + 2) % 3] - facet.corners[(corner + 1) % 3];
    return Normalized(Cross(facet.normal, edge));
}

/// Where several facets share an edge, each takes the one that continues it most evenly.
void LinkNeighbours(std::vector<Facet>& facets, const std::vector<std::uint32_t>& indices)
{
    const auto offer = [&](std::size_t to, std::size_t from) {
        const Vec3 inward = Inward(facets[to / 3], int(to % 3));
        const Vec3 onward = Inward(facets[from / 3], int(from % 3));
        Vec3& beyond = facets[to / 3].beyond[to % 3];
        if (beyond == kZero || Dot(onward, inward) < Dot(beyond, inward))
            beyond = onward;
    };

    std::unordered_multimap<std::uint64_t, std::size_t> edges(indices.size());
    for (std::size_t slot = 0; slot < indices.size(); ++slot) {
        const std::size_t first = slot / 3 * 3;
        const auto [low, high] = std::minmax(indices[first + (slot + 1) % 3], indices[first + (slot + 2) % 3]);
        const std::uint64_t edge = std::uint64_t(low) << 32 | high;
        for (auto [other, end] = edges.equal_range(edge); other != end; ++other) {
            offer(slot, other->second);
            offer(other->second, slot);
        }
        edges.emplace(edge, slot);
    }
}

template <class Visit>
struct FacetVisitor : btNodeOverlapCallback {
    explicit FacetVisitor(Visit call) : visit(call) {}
    void processNode(int, int index) override { visit(index); }

    Visit visit;
};

struct NearestFacet : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override
    {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

Bounds ToLocal(const Bounds& bounds, const Pose& pose)
{
    return Placed(bounds, {pose.ToLocal(kZero), glm::conjugate(pose.rotation)});
}

void PlaceFacet(Facet& facet, const Pose& pose)
{
    facet.normal = pose.rotation * facet.normal;
    for (int corner = 0; corner < 3; ++corner) {
        facet.corners[corner] = pose.ToWorld(facet.corners[corner]);
        facet.beyond[corner] = pose.rotation * facet.beyond[corner];
    }
}

/// What the last search on this thread found. The searches of many pairs run at once, and so never share a list.
struct Finds {
    std::vector<Facet> facets;
    std::vector<std::uint32_t> numbers;
};

Finds& ThisThreadsFinds()
{
    thread_local Finds finds;
    return finds;
}

} // namespace

struct Surface::Tree {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

/// A grid over the surface with, for each cell, the facets that a ray within it may strike, so that a short ray tries
/// those few instead of going down the tree. Each cell's facets, and any a ray gathers from several cells, are tried in
/// the order in which the tree's own search along a ray meets them: that search keeps the first of equally near hits,
/// and so does this.
struct Surface::RayCells {
    static constexpr int kMostCells = 1 << 16;
    static constexpr float kSmallestCell = 1;
    /// A ray that spans more cells, or gathers more facets, than this goes down the tree.
    static constexpr int kMostCellsARay = 8;
    static constexpr std::size_t kMostFacetsARay = 48;

    Vec3 origin;
    Vec3 perUnit;
    glm::ivec3 count;
    std::vector<std::uint32_t> starts; ///< Where each cell's facets begin among `facets`, and where the last ends
    std::vector<std::uint32_t> facets;
    std::vector<Bounds> reaches;      ///< Of each facet, where a ray may strike it
    std::vector<std::uint32_t> ranks; ///< Of each facet, in the order of the tree's search

    glm::ivec3 CellOf(Vec3 point) const
    {
        glm::ivec3 found;
        for (int axis = 0; axis < 3; ++axis) {
            const float place = (point[axis] - origin[axis]) * perUnit[axis];
            found[axis] = static_cast<int>(std::min(std::max(place, 0.0f), static_cast<float>(count[axis] - 1)));
        }
        return found;
    }
    std::size_t Index(int x, int y, int z) const { return (std::size_t(z) * count.y + y) * count.x + x; }
};

Surface::Surface(const CollisionMesh& mesh, Vec3 scale)
{
    static std::atomic<std::uint64_t> lastSerial = 0;
    _serial = ++lastSerial;
    CollisionMesh scaled = mesh;
    for (Vec3& vertex : scaled.vertices)
        vertex *= scale;
    const auto [vertices, indices] = scaled.Welded();
    if (indices.empty())
        return;

    _tree = std::make_unique<Tree>();
    _extent = {vertices[indices[0]], vertices[indices[0]]};
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Vec3 a = vertices[indices[first]];
        const Vec3 b = vertices[indices[first + 1]];
        const Vec3 c = vertices[indices[first + 2]];
        _facets.push_back({{a, b, c}, glm::normalize(Cross(b - a, c - a)), {kZero, kZero, kZero}});
        _facetExtents.push_back(ExtentOf(_facets.back()));
        _extent = Merged(_extent, _facetExtents.back());
        _tree->triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    }
    _tree->shape.emplace(&_tree->triangles, true);
    LinkNeighbours(_facets, indices);

    _occupied = Occupancy(_extent, kMostCells, kSmallestCell);
    MarkFacets(_occupied);
    ListForRays();
}

void Surface::ListForRays()
{
    auto cells = std::make_unique<RayCells>();
    cells->ranks.assign(_facets.size(), std::uint32_t(_facets.size()));
    std::vector<std::uint32_t> byRank;
    byRank.reserve(_facets.size());
    // The tree's search along a ray goes through its nodes in the order in which they lie.
    btQuantizedBvh& tree = *_tree->shape->getOptimizedBvh();
    if (!tree.isQuantized())
        return;
    const auto& nodes = tree.getQuantizedNodeArray();
    for (int index = 0; index < nodes.size(); ++index) {
        if (!nodes[index].isLeafNode())
            continue;
        const auto number = std::uint32_t(nodes[index].getTriangleIndex());
        if (number < _facets.size() && cells->ranks[number] == _facets.size()) {
            cells->ranks[number] = std::uint32_t(byRank.size());
            byRank.push_back(number);
        }
    }
    if (byRank.size() != _facets.size())
        return;

    const Vec3 size = glm::max(_extent.Size(), Vec3(RayCells::kSmallestCell));
    const float cell =
        std::max(RayCells::kSmallestCell, std::cbrt(size.x * size.y * size.z / float(RayCells::kMostCells)));
    cells->origin = _extent.min;
    cells->count = glm::clamp(glm::ivec3(glm::ceil(size / cell)), glm::ivec3(1), glm::ivec3(RayCells::kMostCells));
    cells->perUnit = Vec3(cells->count) / size;
    cells->reaches.reserve(_facets.size());
    for (const Facet& facet : _facets) {
        // As wide as the margins of the coarse grid, which take in far more than a ray's leeway at the edges.
        const Bounds extent = ExtentOf(facet);
        const Vec3 extentSize = extent.Size();
        cells->reaches.push_back(
            Grown(extent, kMarginPerSize * std::max({extentSize.x, extentSize.y, extentSize.z}) + kMargin));
    }

    const auto forEachCell = [&](std::uint32_t number, auto visit) {
        const glm::ivec3 low = cells->CellOf(cells->reaches[number].min);
        const glm::ivec3 high = cells->CellOf(cells->reaches[number].max);
        for (int z = low.z; z <= high.z; ++z)
            for (int y = low.y; y <= high.y; ++y)
                for (int x = low.x; x <= high.x; ++x)
                    visit(cells->Index(x, y, z));
    };
    cells->starts.assign(std::size_t(cells->count.x) * cells->count.y * cells->count.z + 1, 0);
    for (const std::uint32_t number : byRank)
        forEachCell(number, [&](std::size_t index) { ++cells->starts[index + 1]; });
    for (std::size_t index = 1; index < cells->starts.size(); ++index)
        cells->starts[index] += cells->starts[index - 1];
    cells->facets.resize(cells->starts.back());
    std::vector<std::uint32_t> filled(cells->starts.begin(), cells->starts.end() - 1);
    for (const std::uint32_t number : byRank)
        forEachCell(number, [&](std::size_t index) { cells->facets[filled[index]++] = number; });
    _rayCells = std::move(cells);
}

void Surface::MarkFacets(Occupancy& grid) const
{
    for (const Facet& facet : _facets) {
        // A ray may strike a little beyond a facet's edges; the margin takes in far more than that.
        const Bounds extent = ExtentOf(facet);
        const Vec3 size = extent.Size();
        grid.Mark(Grown(extent, kMarginPerSize * std::max({size.x, size.y, size.z}) + kMargin));
    }
}

Surface::~Surface() = default;

std::span<const Facet> Surface::FacetsNear(const Bounds& bounds, const Pose& pose) const
{
    const std::optional<Bounds> local = StartSearch(bounds, pose);
    if (!local)
        return {};

    FacetVisitor collect([&](int index) {
        if (Intersect(_facetExtents[index], *local))
            Take(std::uint32_t(index));
    });
    _tree->shape->getOptimizedBvh()->reportAabbOverlappingNodex(&collect, ToBullet(local->min), ToBullet(local->max));
    return Found(pose);
}

std::span<const Facet> Surface::FacetsNear(const Bounds& bounds, const Pose& pose, SurfaceHint& hint) const
{
    constexpr float kRoom = 0.5f;
    constexpr std::size_t kMostInRoom = 32;
    // The thread's list and the pose are looked at once for the whole search, which most often finds a facet or two.
    Finds& finds = ThisThreadsFinds();
    finds.facets.clear();
    finds.numbers.clear();
    const bool moved = pose != Pose();
    const Bounds local = moved ? ToLocal(bounds, pose) : bounds;
    if (!_tree || !Intersect(local, _extent))
        return {};

    // The tree is searched in the same order whatever the box, so that the facets come in the same order as from a
    // search for the box itself.
    if (hint.surface != _serial || !hint.room || !hint.room->Contains(local.min) || !hint.room->Contains(local.max)) {
        const Bounds room = Grown(local, kRoom);
        hint.surface = _serial;
        hint.room = room;
        hint.inRoom.clear();
        FacetVisitor collect([&](int index) {
            if (Intersect(_facetExtents[index], room))
                hint.inRoom.push_back(std::uint32_t(index));
        });
        _tree->shape->getOptimizedBvh()->reportAabbOverlappingNodex(&collect, ToBullet(room.min), ToBullet(room.max));
    }
    for (const std::uint32_t number : hint.inRoom) {
        if (Intersect(_facetExtents[number], local)) {
            finds.facets.push_back(_facets[number]);
            finds.numbers.push_back(number);
        }
    }
    // Amid many small facets, searching again costs less than sifting through them all.
    if (hint.inRoom.size() > kMostInRoom)
        hint.room.reset();
    if (moved) {
        for (Facet& facet : finds.facets)
            PlaceFacet(facet, pose);
    }
    return finds.facets;
}

std::span<const std::uint32_t> Surface::FoundNumbers() const
{
    return ThisThreadsFinds().numbers;
}

std::optional<Bounds> Surface::StartSearch(const Bounds& bounds, const Pose& pose) const
{
    Finds& finds = ThisThreadsFinds();
    finds.facets.clear();
    finds.numbers.clear();
    const Bounds local = pose != Pose() ? ToLocal(bounds, pose) : bounds;
    if (!_tree || !Intersect(local, _extent))
        return {};
    return local;
}

void Surface::Take(std::uint32_t number) const
{
    Finds& finds = ThisThreadsFinds();
    finds.facets.push_back(_facets[number]);
    finds.numbers.push_back(number);
}

std::span<const Facet> Surface::Found(const Pose& pose) const
{
    std::vector<Facet>& found = ThisThreadsFinds().facets;
    if (pose != Pose()) {
        for (Facet& facet : found)
            PlaceFacet(facet, pose);
    }
    return found;
}

std::optional<Facet> Surface::FacetNear(std::uint32_t number, const Bounds& bounds, const Pose& pose) const
{
    const bool moved = pose != Pose();
    const Bounds local = moved ? ToLocal(bounds, pose) : bounds;
    if (!_tree || number >= _facets.size() || !Intersect(local, _extent) ||
        !Intersect(_facetExtents[number], local))
        return {};
    Facet facet = _facets[number];
    if (moved)
        PlaceFacet(facet, pose);
    return facet;
}

std::optional<SurfaceHit> Surface::Raycast(const Ray& ray, float distance) const
{
    if (!_tree)
        return {};
    // A needlessly long ray would blur the answer. One no longer than the surface's box is across, such as a bullet's
    // step, is kept as it is without working that out.
    const Vec3 size = _extent.Size();
    const float length = distance * distance <= glm::dot(size, size)
                             ? distance
                             : std::min(distance, Distance(ray.origin, _extent.Center()) + Length(size));
    const Bounds box = Swept(Bounds{ray.origin, ray.origin}, ray.direction * length);
    if (!_occupied.MayMeet(box))
        return {};
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.At(length));
    NearestFacet nearest(from, to);
    // The facets of the cells that the ray's box spans, each once, in the tree's order.
    const auto tryNearFacets = [&] {
        if (!_rayCells || !IsFinite(box.min) || !IsFinite(box.max))
            return false;
        const RayCells& cells = *_rayCells;
        const glm::ivec3 low = cells.CellOf(box.min);
        const glm::ivec3 high = cells.CellOf(box.max);
        const glm::ivec3 spanned = high - low + 1;
        if (spanned.x * spanned.y * spanned.z > RayCells::kMostCellsARay)
            return false;
        std::array<std::uint32_t, RayCells::kMostFacetsARay> near;
        std::size_t count = 0;
        for (int z = low.z; z <= high.z; ++z) {
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    const std::size_t index = cells.Index(x, y, z);
                    for (std::uint32_t slot = cells.starts[index]; slot < cells.starts[index + 1]; ++slot) {
                        const std::uint32_t number = cells.facets[slot];
                        if (!Intersect(cells.reaches[number], box) ||
                            std::find(near.begin(), near.begin() + std::ptrdiff_t(count), number) !=
                                near.begin() + std::ptrdiff_t(count))
                            continue;
                        if (count == near.size())
                            return false;
                        near[count++] = number;
                    }
                }
            }
        }
        const std::span<std::uint32_t> found(near.data(), count);
        if (spanned != glm::ivec3(1))
            std::ranges::sort(found, {}, [&](std::uint32_t number) { return cells.ranks[number]; });
        for (const std::uint32_t number : found) {
            const auto& [a, b, c] = _facets[number].corners;
            btVector3 corners[3] = {ToBullet(a), ToBullet(b), ToBullet(c)};
            nearest.processTriangle(corners, 0, int(number));
        }
        return true;
    };
    if (!tryNearFacets())
        _tree->shape->performRaycast(&nearest, from, to);
    if (!nearest.normal)
        return {};
    return SurfaceHit{nearest.m_hitFraction * length, *nearest.normal};
}

} // namespace brumvex::physics
