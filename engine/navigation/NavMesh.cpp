#include "engine/navigation/NavMesh.h"

#include "engine/base/Services.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Register.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace brumvex {
namespace {

constexpr float kEndReach = 5; ///< How far from the mesh the ends of a path may be
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;

struct EnabledMeshes {
    std::vector<const NavMesh*> meshes;
};

const NavMesh* CurrentMesh()
{
    const auto& meshes = Service<EnabledMeshes>().meshes;
    return meshes.empty() ? nullptr : meshes.back();
}

} // namespace

REGISTER_COMPONENT(NavMesh)

class NavMesh::Graph {
public:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point = kZero;
    };

    explicit Graph(NavMeshData data) : _bytes(std::move(data.bytes))
    {
        if (_bytes.size() < sizeof(dtMeshHeader) || dtStatusFailed(_mesh.init(_bytes.data(), int(_bytes.size()), 0)) ||
            dtStatusFailed(_query.init(&_mesh, kMaxSearchNodes)))
            throw Error("the navigation mesh cannot be used: bake it again");
    }

    std::optional<Spot> Nearest(Vec3 point, float radius) const
    {
        Spot spot;
        const Vec3 reach(radius);
        _query.findNearestPoly(&point.x, &reach.x, &_filter, &spot.polygon, &spot.point.x);
        return spot.polygon != 0 && Distance(point, spot.point) <= radius ? std::optional(spot) : std::nullopt;
    }

    NavPath Path(const Spot& from, const Spot& to) const
    {
        std::array<dtPolyRef, kMaxPathPolygons> polygons;
        int polygonCount = 0;
        // The search goes from edge to edge, and may prefer a slight detour to a straight line that is free.
        float blockedAt = 0;
        _query.raycast(from.polygon, &from.point.x, &to.point.x, &_filter, &blockedAt, nullptr, polygons.data(),
                       &polygonCount, kMaxPathPolygons);
        if (blockedAt > 1 && polygonCount > 0 && polygons[polygonCount - 1] == to.polygon)
            return {{from.point, to.point}, true};

        _query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &_filter, polygons.data(), &polygonCount,
                        kMaxPathPolygons);
        if (polygonCount == 0)
            return {};
        const dtPolyRef last = polygons[polygonCount - 1];
        Vec3 end = to.point;
        if (last != to.polygon)
            _query.closestPointOnPoly(last, &to.point.x, &end.x, nullptr);

        std::array<Vec3, kMaxCorners> corners;
        int cornerCount = 0;
        _query.findStraightPath(&from.point.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                                &cornerCount, kMaxCorners);
        return {{corners.begin(), corners.begin() + cornerCount}, last == to.polygon && cornerCount < kMaxCorners};
    }

private:
    std::vector<unsigned char> _bytes;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

NavMesh::NavMesh() = default;

NavMesh::~NavMesh() = default;

void NavMesh::SetMesh(const NavMeshData& data)
{
    _graph = std::make_unique<Graph>(data);
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float radius) const
{
    const auto spot = _graph ? _graph->Nearest(point, radius) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const
{
    if (!_graph)
        return {};
    const auto start = _graph->Nearest(from, kEndReach);
    const auto goal = _graph->Nearest(to, kEndReach);
    return start && goal ? _graph->Path(*start, *goal) : NavPath();
}

void NavMesh::AfterLoad(const Node& node) const
{
    if (!_mesh.empty() && !Content::FindFile(_mesh))
        node.Fail(fmt::format("there is no navigation mesh '{}'", _mesh));
}

void NavMesh::OnEnable()
{
    if (!_graph && !_mesh.empty())
        SetMesh(NavMeshData::Read(Content::FindFile(_mesh).value_or(_mesh)));
    Service<EnabledMeshes>().meshes.push_back(this);
}

void NavMesh::OnDisable()
{
    std::erase(Service<EnabledMeshes>().meshes, this);
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float radius)
{
    const NavMesh* mesh = CurrentMesh();
    return mesh ? mesh->NearestPoint(point, radius) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to)
{
    const NavMesh* mesh = CurrentMesh();
    return mesh ? mesh->FindPath(from, to) : NavPath();
}

} // namespace brumvex
