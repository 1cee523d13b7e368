/*
 * Bakes collision triangles into a Detour navigation mesh, kept as one flat block of bytes.
 * `Build` takes a `Builder` through a fixed order, ground, obstacles, regions, polygons and
 * packing, because later stages read what earlier ones left in the builder's Recast objects. A
 * stage that fails throws through `Require`, so no half-built mesh is returned. `Write` and `Read`
 * pass the finished bytes to and from a baked file under one format name.
 */
#include "engine/navigation/NavMeshData.h"

#include "engine/base/Log.h"
#include "engine/content/BakedFile.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <memory>

namespace brumvex {
namespace {

constexpr std::string_view kFormat = "navigation mesh 1";
constexpr float kCellHeight = 0.1f;
constexpr float kLongestEdge = 16;
constexpr float kOutlineError = 1.1f;   ///< Cells
constexpr float kSmallestIsland = 12;   ///< Square units
constexpr float kSmallestRegion = 60;   ///< Square units; smaller ones join a neighbour
constexpr float kHeightSampling = 2.5f; ///< Units between the samples that follow the ground's height
constexpr float kHeightError = 0.2f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, std::string_view task)
{
    if (!succeeded)
        throw Error(fmt::format("the navigation mesh could not {}", task));
}

/// Turns triangles into columns of cells, those into outlined regions, and those into polygons.
class Builder {
public:
    Builder(const Bounds& extent, const NavAgent& agent) : _agent(agent)
    {
        int width = 0;
        int depth = 0;
        rcCalcGridSize(&extent.min.x, &extent.max.x, agent.cellSize, &width, &depth);
        Require(rcCreateHeightfield(&_context, *_cells, width, depth, &extent.min.x, &extent.max.x, agent.cellSize,
                                    kCellHeight),
                "sample the level");
    }

    void Add(const CollisionMesh& mesh, bool drivable)
    {
        // The height of a unit normal is the cosine of its slope. At 40 degrees the limit is about
        // 0.77: level ground has 1 and is open, a wall has 0, and a triangle that faces down is
        // negative, so the winding of the ground's triangles matters.
        const float leastRise = std::cos(_agent.maxSlope * kDegToRad);
        for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            const Vec3 a = mesh.vertices.at(mesh.indices[first]);
            const Vec3 b = mesh.vertices.at(mesh.indices[first + 1]);
            const Vec3 c = mesh.vertices.at(mesh.indices[first + 2]);
            const bool open = drivable && Normalized(Cross(b - a, c - a)).y >= leastRise;
            // The last argument is how far apart, in cells of height, two merging tops may lie for
            // the open mark to win. Obstacles pass 0, so one that rises even a cell above the
            // ground closes it there.
            Require(rcRasterizeTriangle(&_context, &a.x, &b.x, &c.x, open ? RC_WALKABLE_AREA : RC_NULL_AREA, *_cells,
                                        drivable ? Climb() : 0),
                    "sample the level");
        }
    }

    void FindRegions()
    {
        const int headroom = int(std::ceil(_agent.height / kCellHeight));
        const float cellArea = _agent.cellSize * _agent.cellSize;
        // Both filters can only close cells, and they must run now because the compact form built
        // next keeps nothing but open ones.
        rcFilterLedgeSpans(&_context, headroom, Climb(), *_cells);
        rcFilterWalkableLowHeightSpans(&_context, headroom, *_cells);
        // The agent's radius is eroded before the regions are drawn, so that none reaches into
        // that margin. With the default agent the headroom is 15 cells, the margin 1.2 / 0.4 = 3
        // cells, and the two region limits, passed as cell counts, about 75 and 375.
        Require(
            rcBuildCompactHeightfield(&_context, headroom, Climb(), *_cells, *_open) &&
                rcErodeWalkableArea(&_context, int(std::ceil(_agent.radius / _agent.cellSize)), *_open) &&
                rcBuildDistanceField(&_context, *_open) &&
                rcBuildRegions(&_context, *_open, 0, int(kSmallestIsland / cellArea), int(kSmallestRegion / cellArea)),
            "find its regions");
    }

    void MakePolygons()
    {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&_context, *_open, kOutlineError, int(kLongestEdge / _agent.cellSize), *outlines) &&
                    rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons),
                "outline its regions");
        Require(_polygons->npolys > 0, "find any ground to drive on");
        Require(rcBuildPolyMeshDetail(&_context, *_polygons, *_open, kHeightSampling, kHeightError, *_heights),
                "follow the ground's height");
        // Detour's query filter passes a polygon only if its flags share a bit with the filter's
        // mask, so polygons left at 0 would never be found.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);
    }

    std::vector<unsigned char> Pack() const
    {
        dtNavMeshCreateParams mesh{};
        mesh.verts = _polygons->verts;
        mesh.vertCount = _polygons->nverts;
        mesh.polys = _polygons->polys;
        mesh.polyAreas = _polygons->areas;
        mesh.polyFlags = _polygons->flags;
        mesh.polyCount = _polygons->npolys;
        mesh.nvp = _polygons->nvp;
        mesh.detailMeshes = _heights->meshes;
        mesh.detailVerts = _heights->verts;
        mesh.detailVertsCount = _heights->nverts;
        mesh.detailTris = _heights->tris;
        mesh.detailTriCount = _heights->ntris;
        mesh.walkableHeight = _agent.height;
        mesh.walkableRadius = _agent.radius;
        mesh.walkableClimb = _agent.climb;
        rcVcopy(mesh.bmin, _polygons->bmin);
        rcVcopy(mesh.bmax, _polygons->bmax);
        mesh.cs = _agent.cellSize;
        mesh.ch = kCellHeight;
        mesh.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&mesh, &data, &size), "be packed");
        // Detour allocated the block, so `dtFree` must release it, even if the copy into the
        // vector throws.
        const Owned<void> owner(data, dtFree);
        return {data, data + size};
    }

private:
    /// At least the rise of the steepest slope over two cells, which would otherwise count as a ledge.
    int Climb() const
    {
        // With the default agent this is about 0.67, which exceeds the climb of 0.4 and rounds up
        // to 7 cells.
        const float slopeRise = 2 * _agent.cellSize * std::tan(_agent.maxSlope * kDegToRad);
        return int(std::ceil(std::max(_agent.climb, slopeRise) / kCellHeight));
    }

    NavAgent _agent;
    rcContext _context{false};
    Owned<rcHeightfield> _cells{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

NavMeshData NavMeshData::Build(const CollisionMesh& ground, const CollisionMesh& obstacles, const NavAgent& agent)
{
    // This has to precede the bounds, which start from the address of the first vertex.
    Require(!ground.vertices.empty(), "find any ground to drive on");
    Bounds extent;
    rcCalcBounds(&ground.vertices[0].x, int(ground.vertices.size()), &extent.min.x, &extent.max.x);
    // Only the ground sets the extent, widened by a cell and raised by 3 units for the default
    // agent. Whatever part of an obstacle lies beyond is clipped.
    extent.min -= agent.cellSize;
    extent.max += Vec3(agent.cellSize, 2 * agent.height, agent.cellSize);

    Builder builder(extent, agent);
    // The ground must go in first. Added after an obstacle that it overlaps, its larger merge
    // limit could mark the obstacle's top as open.
    builder.Add(ground, true);
    builder.Add(obstacles, false);
    builder.FindRegions();
    builder.MakePolygons();
    return {builder.Pack()};
}

void NavMeshData::Write(const std::filesystem::path& file) const
{
    WriteBakedFile(file, kFormat, bytes);
}

NavMeshData NavMeshData::Read(const std::filesystem::path& file)
{
    return {ReadBakedFile(file, kFormat)};
}

} // namespace brumvex
