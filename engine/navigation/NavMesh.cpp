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

namespace {

/// The nearest polygon as the library's own search finds it: polygon by polygon in the same order and by the same
/// measure, where a point straight over a polygon and within climbing height of it counts as on it. Working out a
/// polygon's nearest point is the dear part, so it is left out where the polygon cannot be nearer than the best so
/// far: once the point stands on one, and where the box round a polygon's corners lies farther.
class NearestPolygon : public dtPolyQuery {
public:
    NearestPolygon(const dtNavMeshQuery& query, Vec3 center) : _query(query), _center(center) {}

    void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override
    {
        for (int i = 0; i < count && _nearestSqr > 0; ++i) {
            // The margin covers the rounding of a nearest point on the box's edge.
            if (FlatSqrDistanceToBox(*tile, *polys[i]) > _nearestSqr * (1 + 1e-3f))
                continue;
            Vec3 closest;
            bool isOverPoly = false;
            _query.closestPointOnPoly(refs[i], &_center.x, &closest.x, &isOverPoly);
            const Vec3 offset = _center - closest;
            float d = 0;
            if (isOverPoly) {
                d = std::abs(offset.y) - tile->header->walkableClimb;
                d = d > 0 ? d * d : 0;
            } else {
                d = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
            }
            if (d < _nearestSqr) {
                _nearest = closest;
                _nearestSqr = d;
                _nearestRef = refs[i];
            }
        }
    }

    /// 0 if there is none.
    dtPolyRef NearestRef() const { return _nearestRef; }
    Vec3 NearestPoint() const { return _nearest; }

private:
    /// No point of the polygon is nearer across the ground than this.
    float FlatSqrDistanceToBox(const dtMeshTile& tile, const dtPoly& poly) const
    {
        float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;
        for (int v = 0; v < poly.vertCount; ++v) {
            const float* corner = &tile.verts[poly.verts[v] * 3];
            minX = std::min(minX, corner[0]);
            maxX = std::max(maxX, corner[0]);
            minZ = std::min(minZ, corner[2]);
            maxZ = std::max(maxZ, corner[2]);
        }
        const float dx = std::max({minX - _center.x, _center.x - maxX, 0.0f});
        const float dz = std::max({minZ - _center.z, _center.z - maxZ, 0.0f});
        return dx * dx + dz * dz;
    }

    const dtNavMeshQuery& _query;
    Vec3 _center;
    Vec3 _nearest = kZero;
    float _nearestSqr = std::numeric_limits<float>::max();
    dtPolyRef _nearestRef = 0;
};

} // namespace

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
        // Several cars ask for the same goal in one step, and the bot for the same start of several paths.
        const Asked asked{std::bit_cast<std::array<std::uint32_t, 4>>(Vec4(point, radius))};
        if (const auto known = std::ranges::find(_recent, asked, &Recent::asked); known != _recent.end())
            return known->spot;
        const Vec3 reach(radius);
        NearestPolygon search(_query, point);
        _query.queryPolygons(&point.x, &reach.x, &_filter, &search);
        const Spot spot{search.NearestRef(), search.NearestPoint()};
        const std::optional<Spot> nearest =
            spot.polygon != 0 && Distance(point, spot.point) <= radius ? std::optional(spot) : std::nullopt;
        _recent[_nextRecent] = {asked, nearest};
        _nextRecent = (_nextRecent + 1) % _recent.size();
        return nearest;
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

    /// The point and the radius, bit for bit.
    using Asked = std::array<std::uint32_t, 4>;
    struct Recent {
        static constexpr std::uint32_t kNaN = 0x7fc00000;
        Asked asked{kNaN, kNaN, kNaN, kNaN}; ///< Of none yet: a point that is not a number has no nearest point
        std::optional<Spot> spot;
    };
    /// The last few answers.
    mutable std::array<Recent, 4> _recent{};
    mutable std::size_t _nextRecent = 0;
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
