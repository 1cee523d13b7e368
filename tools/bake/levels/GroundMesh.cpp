#include "tools/bake/levels/GroundMesh.h"

#include "engine/base/Parallel.h"
#include "tools/bake/geometry/FlatMerge.h"
#include "tools/bake/geometry/Gltf.h"
#include "tools/bake/geometry/Noise.h"
#include "tools/bake/levels/Daylight.h"
#include "tools/bake/levels/Theme.h"

#include <bit>
#include <set>
#include <tuple>
#include <unordered_map>

namespace brumvex::bake {
namespace {

constexpr float kShortestEdge = 0.42f; ///< No shorter edge is split
constexpr float kLongestEdge = 3;      ///< Any longer one is, for the paint's drifts
constexpr float kLightError = 0.025f;  ///< How far the light along an edge may stray from a straight blend
constexpr float kCoarsening = 7;       ///< With each such distance from the arena, the figures above grow once more
constexpr int kMostSplits = 16;

constexpr float kFleckReach = 20; ///< Beyond the arena
constexpr float kJointWidth = 0.09f;
constexpr float kLayerHeight = 0.0025f; ///< Between the things that lie flat on each other
constexpr int kJointLayer = 6;
constexpr int kRimLayer = 7;
constexpr int kFirstMarkLayer = 8;
constexpr float kStratum = 0.75f; ///< The height of the bands in a cliff
constexpr float kRimWidth = 0.35f;
constexpr float kRimTone = 1.14f;
constexpr float kLeastRimmed = 0.4f; ///< The height from which a cliff has a rim
constexpr float kHorizon = 500;
constexpr float kMergedColourError = 3; ///< In steps of the screen's bytes: less than shows on mottled ground
constexpr float kMergedHeightError = 1.f / 1024;
constexpr float kMergedSquare = 6;
constexpr float kReachCell = 3; ///< A square notes where its light is read within cells of this size, by their middles

constexpr FlatMergeBounds kMerging{kSceneryStepsPerUnit, kMergedColourError, kMergedHeightError, kMergedSquare};

using Tint = std::function<Rgb(Vec3 position)>;
using SquareKey = std::pair<int, int>;

/// What one task makes of the ground, and what it learns of the squares that it is merged in.
struct TaskScope {
    const std::set<SquareKey>* due = nullptr;  ///< If any, it makes only the triangles that may end in these
    std::map<SquareKey, std::map<SquareKey, Extent<Vec3>>> reaches; ///< Of the squares, in cells, as GroundSquare::reach
};

Rgb ColorOf(const Slab& slab, Vec2 point)
{
    const Paint& paint = *slab.cover.coat.paint;
    const std::vector<Rgb>& stops = paint.color.stops;
    const float drift = 0.5f + 0.45f * Noise(point / paint.mottle) + 0.2f * Noise(point / paint.mottle * 2.3f, 1);
    const Rgb color =
        paint.alternate ? stops[std::abs(slab.tile.x + slab.tile.y) % stops.size()] : paint.color.At(drift);
    return paint.tiles == Vec2(0) ? color : Toned(color, 1 + paint.vary * Chance(slab.tile.x, slab.tile.y));
}

/// The convex polygons of one fleck, which `chance` gives its numbers in -1..1.
std::vector<Polygon> FleckShape(const Paint::Fleck& fleck, Vec2 centre, const std::function<float()>& chance)
{
    using Shape = Paint::Fleck::Shape;
    const float size = glm::mix(fleck.size.x, fleck.size.y, chance() / 2 + 0.5f);
    const float yaw = chance() * 180;
    const auto blob = [&](Vec2 at, int sides, float width) {
        Polygon outline;
        for (const Vec2 point : Circle(sides, width / 2))
            outline.push_back(at + Yawed(point * Vec2(1, 0.75f) * (1 + 0.12f * chance()), yaw));
        return ConvexHull(outline);
    };

    if (fleck.shape == Shape::Pebble)
        return {blob(centre, 5, size)};
    if (fleck.shape == Shape::Blot)
        return {blob(centre, 9, size), blob(centre + Yawed({0, size * 0.4f}, chance() * 180), 7, size * 0.6f)};
    if (fleck.shape == Shape::Slab) {
        const Vec2 half = Yawed({size / 2, 0}, yaw > 0 ? 90 : 0);
        return Ribbon({centre - half, centre + half}, size * (0.55f + 0.2f * chance()), false);
    }

    Polygon line{centre};
    for (int leg = 0; leg < 4; ++leg)
        line.push_back(line.back() + Yawed({0, size / 4}, yaw + (leg % 2 ? 28 : -28) + 22 * chance()));
    std::vector<Polygon> parts = Ribbon(line, 0.1f, false);
    parts.push_back(Ribbon({line[2], line[2] + Yawed({0, size / 3}, yaw + 75)}, 0.07f, false).at(0));
    return parts;
}

/// Makes the triangles of one task.
class Mesher {
public:
    Mesher(const Terrain& terrain, const Region& arena, const Daylight& daylight, TaskScope& scope)
        : _terrain(terrain), _arena(arena), _daylight(daylight), _scope(scope)
    {}

    void AddSlab(const Slab& slab, float tone = 1, std::optional<Rgb> color = {})
    {
        const Tint tint = [&](Vec3 position) { return Toned(color.value_or(ColorOf(slab, MapPoint(position))), tone); };
        for (const Triangle& triangle : TrianglesOf(slab))
            Add(triangle, slab.cover.coat.paint->material, tint);
    }

    void AddCliff(const Cliff& cliff)
    {
        const Paint& paint = *(cliff.lower.solid ? cliff.upper : cliff.lower).coat.paint;
        const float top = std::max(cliff.upper.Top(cliff.from), cliff.upper.Top(cliff.to));
        const float bottom = std::min(cliff.lower.Top(cliff.from), cliff.lower.Top(cliff.to));
        const float stratum = kStratum * std::ceil((top - bottom) / 6);
        for (int band = static_cast<int>(std::floor(bottom / stratum)); band * stratum < top; ++band) {
            const Tint tint = [&](Vec3 position) {
                const float foot = cliff.lower.Top(MapPoint(position)), head = cliff.upper.Top(MapPoint(position));
                return Toned(paint.side.At(InverseLerp(foot, head, position.y)), band % 2 ? 0.93f : 1.03f);
            };
            for (const Triangle& triangle : TrianglesOf(cliff, band * stratum, (band + 1) * stratum))
                Add(triangle, "scenery", tint);
        }
    }

    /// A cliff that faces away from the camera shows only by this light edge.
    void AddRim(const Cliff& cliff)
    {
        if (cliff.upper.lift != 0 || cliff.upper.Top(cliff.from) - cliff.lower.Top(cliff.from) < kLeastRimmed)
            return;
        const Vec2 inwards = LeftOf(glm::normalize(cliff.to - cliff.from)) * kRimWidth;
        for (Slab share : _terrain.Within({cliff.from, cliff.to, cliff.to + inwards, cliff.from + inwards})) {
            share.tile = {0, 0};
            if (share.cover == cliff.upper && !share.cover.coat.paint->alternate)
                AddSlab(Raised(share, kRimLayer), kRimTone);
        }
    }

    /// Draws the lines along the two lesser sides of a tile.
    void AddJoints(const Slab& tile)
    {
        const Coat& coat = tile.cover.coat;
        const Vec2 corner = coat.origin + Yawed(TileCorner(*coat.paint, tile.tile) + kJointWidth, coat.yaw);
        for (const int axis : {0, 1}) {
            const Vec2 along = Yawed(axis == 0 ? Vec2(0, 64) : Vec2(-64, 0), coat.yaw);
            if (Polygon joint = Split(tile.outline, corner, corner + along).left; coat.paint->tiles[axis] > 0)
                AddSlab(Raised({std::move(joint), tile.cover, tile.tile}, kJointLayer), coat.paint->joints);
        }
    }

    void AddFlecks(const Paint& paint, int index, int row)
    {
        const Paint::Fleck& fleck = paint.flecks[index];
        const Extent<Vec2> area = _arena.Bounds().Grown(kFleckReach);
        for (int column = static_cast<int>(area.min.x / fleck.spacing); column * fleck.spacing < area.max.x; ++column) {
            int draws = 0;
            const auto chance = [&] { return Chance(column, row, index, draws++); };
            const float x = chance(), z = chance();
            const Vec2 centre = (Vec2(column, row) + Vec2(x, z) * 0.45f) * fleck.spacing;
            // No part of a fleck lies this far from its centre.
            const float reach = 2 * std::max(fleck.size.x, fleck.size.y) + 0.5f;
            if (!MayBeDue({centre - reach, centre + reach}))
                continue;
            const Cover* cover = _terrain.CoverAt(centre);
            if (!cover || cover->coat.paint != &paint || _arena.Distance(centre) > kFleckReach)
                continue;
            for (const Polygon& part : FleckShape(fleck, centre, chance))
                for (const Slab& share : Shares(part, &paint))
                    AddSlab(Raised(share, 1 + index), fleck.tone, fleck.color);
        }
    }

    void AddMark(const GroundPlan::Mark& mark)
    {
        for (Slab share : Shares(mark.outline, mark.onlyOn)) {
            share.cover.coat = mark.coat;
            if (share.cover.solid)
                for (const Slab& tile : Tiled(share))
                    if (ColorOf(tile, Vec2(0)) != Rgb(0))
                        AddSlab(Raised(tile, kFirstMarkLayer + mark.layer));
        }
    }

    /// Whether any of the triangles within `area` of the map may end in a square that is due.
    bool MayBeDue(const Extent<Vec2>& area) const
    {
        if (!_scope.due)
            return true;
        // A part's middle lies within the triangle's box, but for the rounding of its sum.
        constexpr float kLeeway = 0.01f;
        const glm::ivec2 first = glm::floor((area.min - kLeeway) / kMergedSquare);
        const glm::ivec2 last = glm::floor((area.max + kLeeway) / kMergedSquare);
        for (int x = first.x; x <= last.x; ++x)
            for (int y = first.y; y <= last.y; ++y)
                if (_scope.due->contains({x, y}))
                    return true;
        return false;
    }

    Model Result() &&
    {
        Model model;
        for (auto& [material, triangles] : _triangles)
            model.surfaces.push_back({std::move(triangles), material});
        return model;
    }

private:
    static Slab Raised(Slab slab, int layers)
    {
        slab.cover.lift += layers * kLayerHeight;
        return slab;
    }

    /// The pieces of a flat thing that lie on each height, as a single one if that will do.
    std::vector<Slab> Shares(const Polygon& convex, const Paint* onlyOn) const
    {
        if (convex.size() < 3)
            return {};
        std::vector<Slab> shares = _terrain.Within(convex);
        const size_t elsewhere =
            std::erase_if(shares, [&](const Slab& share) { return onlyOn && share.cover.coat.paint != onlyOn; });
        const auto level = [&](const Slab& share) {
            return share.cover.plane == shares[0].cover.plane && share.cover.lift == shares[0].cover.lift;
        };
        if (elsewhere == 0 && !shares.empty() && std::ranges::all_of(shares, level))
            return {{convex, shares[0].cover, shares[0].tile}};
        return shares;
    }

    /// A corner's colour holds only the light until its triangle is final. The triangles of a slab share their
    /// corners, and those of a split edge its middle, so each place is lit once.
    Vertex Lit(Vec3 position, Vec3 normal) const
    {
        const auto [known, isNew] = _light.try_emplace(PlaceKey(position, normal), Rgb(0));
        if (isNew)
            known->second = _daylight.OnGround(position, normal);
        return {position, normal, known->second};
    }

    /// Depends on nothing but the edge, so that the triangles on both sides of it agree.
    bool NeedsSplit(const Vertex& a, const Vertex& b) const
    {
        const float length = glm::distance(a.position, b.position);
        if (length < kShortestEdge)
            return false;

        // The triangle on the other side asks the same of the edge the other way round.
        const bool forwards =
            std::tie(a.position.x, a.position.y, a.position.z) < std::tie(b.position.x, b.position.y, b.position.z);
        const Vertex& from = forwards ? a : b;
        const Vertex& to = forwards ? b : a;
        const EdgeKey key{from.position, to.position, a.normal};
        if (const auto known = _splits.find(key); known != _splits.end())
            return known->second;

        const float outside = _arena.Distance(MapPoint(a.position + b.position) / 2.f);
        const float coarse = 1 + std::max(outside - 4, 0.f) / kCoarsening;
        if (length < kShortestEdge * coarse || length > kLongestEdge * coarse) {
            _splits.emplace(key, length > kLongestEdge * coarse);
            return length > kLongestEdge * coarse;
        }

        // The samples are taken coarsest first, the middle before the quarters and so on, which finds a stray
        // sooner; an edge that needs no split takes all of them either way.
        bool split = false;
        const int steps = 2 * static_cast<int>(std::ceil(length / (1.5f * kShortestEdge * coarse)));
        for (int stride = static_cast<int>(std::bit_floor(static_cast<unsigned>(steps))); stride > 0 && !split;
             stride /= 2) {
            for (int step = stride; step < steps && !split; step += 2 * stride) {
                const float t = static_cast<float>(step) / steps;
                const float light = _daylight.OnGround(glm::mix(from.position, to.position, t), a.normal).g;
                split = std::abs(std::sqrt(light) - glm::mix(std::sqrt(from.color.g), std::sqrt(to.color.g), t)) >
                        kLightError;
            }
        }
        _splits.emplace(key, split);
        return split;
    }

    /// Whether the parts of a triangle may end in a square that is due, noting where they may end.
    bool Wanted(const Triangle& triangle) const
    {
        Extent<Vec3> box;
        for (const Vertex& corner : triangle)
            box.Add(corner.position);
        if (_scope.due)
            return MayBeDue({Vec2(box.min.x, box.min.z), Vec2(box.max.x, box.max.z)});
        constexpr float kLeeway = 0.01f;
        const glm::ivec2 first = glm::floor((Vec2(box.min.x, box.min.z) - kLeeway) / kMergedSquare);
        const glm::ivec2 last = glm::floor((Vec2(box.max.x, box.max.z) + kLeeway) / kMergedSquare);
        const glm::ivec2 cell = glm::floor(Vec2(box.Centre().x, box.Centre().z) / kReachCell);
        for (int x = first.x; x <= last.x; ++x) {
            for (int y = first.y; y <= last.y; ++y) {
                Extent<Vec3>& reach = _scope.reaches[{x, y}][{cell.x, cell.y}];
                reach.Add(box.min);
                reach.Add(box.max);
            }
        }
        return true;
    }

    void Add(const Triangle& triangle, const std::string& material, const Tint& tint)
    {
        if (!Wanted(triangle))
            return;
        std::vector<Triangle>& triangles = _triangles[material == "glow" ? "scenery" : material];
        const size_t first = triangles.size();
        Triangle lit = triangle;
        if (material == "glow") {
            triangles.push_back(lit);
        } else {
            for (Vertex& vertex : lit)
                vertex = Lit(vertex.position, vertex.normal);
            Refine(lit, {NeedsSplit(lit[0], lit[1]), NeedsSplit(lit[1], lit[2]), NeedsSplit(lit[2], lit[0])}, 0,
                   triangles);
        }
        for (Triangle& added : std::span(triangles).subspan(first))
            for (Vertex& vertex : added)
                vertex.color *= tint(vertex.position);
    }

    /// `split[i]` is for the edge that starts at corner i.
    void Refine(const Triangle& triangle, std::array<bool, 3> split, int depth, std::vector<Triangle>& result) const
    {
        const auto urge = [&](int i) {
            return split[i] ? glm::distance(triangle[i].position, triangle[(i + 1) % 3].position) : 0;
        };
        const int edge = std::ranges::max({0, 1, 2}, {}, urge);
        if (!split[edge] || depth == kMostSplits) {
            result.push_back(triangle);
            return;
        }
        const Vertex &a = triangle[edge], &b = triangle[(edge + 1) % 3], &c = triangle[(edge + 2) % 3];
        const Vertex middle = Lit((a.position + b.position) / 2.f, a.normal);
        const bool inner = NeedsSplit(middle, c);
        Refine({a, middle, c}, {NeedsSplit(a, middle), inner, split[(edge + 2) % 3]}, depth + 1, result);
        Refine({middle, b, c}, {NeedsSplit(middle, b), split[(edge + 1) % 3], inner}, depth + 1, result);
    }

    struct EdgeKey {
        Vec3 from, to, normal;
        bool operator==(const EdgeKey&) const = default;
    };
    struct EdgeHash {
        size_t operator()(const EdgeKey& key) const
        {
            size_t hash = 0;
            for (const Vec3 part : {key.from, key.to, key.normal})
                for (int i = 0; i < 3; ++i)
                    hash = hash * 0x100000001b3ull ^ std::bit_cast<std::uint32_t>(part[i]);
            return hash;
        }
    };

    /// A place and its normal, told apart by their bits, since a point with -0 in it may be lit otherwise than one with 0.
    struct PlaceKey {
        std::array<std::uint32_t, 6> bits;
        PlaceKey(Vec3 position, Vec3 normal)
            : bits{std::bit_cast<std::uint32_t>(position.x), std::bit_cast<std::uint32_t>(position.y),
                   std::bit_cast<std::uint32_t>(position.z), std::bit_cast<std::uint32_t>(normal.x),
                   std::bit_cast<std::uint32_t>(normal.y),   std::bit_cast<std::uint32_t>(normal.z)}
        {}
        bool operator==(const PlaceKey&) const = default;
    };
    struct PlaceHash {
        size_t operator()(const PlaceKey& key) const
        {
            size_t hash = 0;
            for (const std::uint32_t part : key.bits)
                hash = hash * 0x100000001b3ull ^ part;
            return hash;
        }
    };

    const Terrain& _terrain;
    const Region& _arena;
    const Daylight& _daylight;
    TaskScope& _scope;
    std::map<std::string, std::vector<Triangle>> _triangles;
    mutable std::unordered_map<EdgeKey, bool, EdgeHash> _splits; ///< The edges that have been judged
    mutable std::unordered_map<PlaceKey, Rgb, PlaceHash> _light; ///< Of the places that have been lit
};

/// Plain land from the terrain's edge to the horizon, for the cameras that look that far.
Surface FarLand(const Terrain& terrain, const Daylight& daylight)
{
    const auto [min, max] = terrain.Bounds();
    const Polygon inner{min, {max.x, min.y}, max, {min.x, max.y}};
    const Polygon outer = Shifted(inner, -kHorizon, true);
    const Cover cover = terrain.Cells()[0][0].cover;
    const Paint& paint = *cover.coat.paint;

    Surface land{{}, paint.material};
    for (size_t i = 0; i < 4; ++i)
        std::ranges::copy(TrianglesOf(Slab{{outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]}, cover}),
                          std::back_inserter(land.triangles));
    for (Triangle& triangle : land.triangles)
        for (Vertex& vertex : triangle)
            vertex.color = paint.color.At(0.5f) * daylight.OnGround(OnMap(outer[0], 0), kUp);
    return land;
}

} // namespace

std::vector<Triangle> TrianglesOf(const Slab& slab)
{
    const auto corner = [&](size_t i) {
        return Vertex{OnMap(slab.outline[i], slab.cover.Top(slab.outline[i])), slab.cover.plane.Normal()};
    };
    std::vector<Triangle> triangles;
    for (const auto& [a, b, c] : Triangulate(slab.outline))
        if (const Triangle triangle{corner(a), corner(c), corner(b)}; AreaNormal(triangle).y > 1e-6f)
            triangles.push_back(triangle);
    return triangles;
}

std::vector<Triangle> TrianglesOf(const Cliff& cliff, float lowest, float highest)
{
    // The face is cut to size as seen from the front: x along it, y up.
    const float length = glm::distance(cliff.from, cliff.to);
    const Vec2 heading = (cliff.to - cliff.from) / length;
    Polygon face{{0, lowest}, {length, lowest}, {length, highest}, {0, highest}};
    face = Split(face, {0, cliff.lower.Top(cliff.from)}, {length, cliff.lower.Top(cliff.to)}).left;
    face = Split(face, {length, cliff.upper.Top(cliff.to)}, {0, cliff.upper.Top(cliff.from)}).left;

    const auto corner = [&](size_t i) {
        return Vertex{OnMap(cliff.from + heading * face[i].x, face[i].y), OnMap(-LeftOf(heading), 0)};
    };
    std::vector<Triangle> triangles;
    for (size_t i = 2; i < face.size(); ++i)
        triangles.push_back({corner(0), corner(i), corner(i - 1)});
    return triangles;
}

namespace {

/// The triangles of the ground before they are merged, of all squares or of those that `scope` says are due.
Model Unmerged(Terrain& terrain, const GroundPlan& plan, const Theme& theme, const Region& arena,
               const Daylight& daylight, TaskScope& scope)
{
    terrain.CutTiles();
    const Terrain unstitched = terrain;
    terrain.Stitch();

    std::vector<std::function<void(Mesher&)>> tasks;
    for (size_t cell = 0; cell < terrain.Cells().size(); ++cell) {
        tasks.emplace_back([&, cell](Mesher& mesher) {
            // Everything that a cell makes lies within its slabs, or a rim's width inside those beside them.
            Extent<Vec2> area;
            for (const Terrain* slabs : {static_cast<const Terrain*>(&terrain), &unstitched})
                for (const Slab& slab : slabs->Cells()[cell])
                    for (const Vec2 corner : slab.outline)
                        area.Add(corner);
            if (area.min.x > area.max.x || !mesher.MayBeDue(area.Grown(kRimWidth)))
                return;
            for (const Slab& slab : terrain.Cells()[cell]) {
                mesher.AddSlab(slab);
                for (const Cliff& cliff : terrain.CliffsOf(slab)) {
                    mesher.AddCliff(cliff);
                    mesher.AddRim(cliff);
                }
            }
            for (const Slab& slab : unstitched.Cells()[cell])
                if (slab.cover.coat.paint->joints != 1 && arena.Distance(slab.outline[0]) < kFleckReach)
                    mesher.AddJoints(slab);
        });
    }
    const Extent<Vec2> flecked = arena.Bounds().Grown(kFleckReach);
    for (const Paint& paint : theme.Paints() | std::views::values) {
        for (int index = 0; index < std::ssize(paint.flecks); ++index) {
            const float spacing = paint.flecks[index].spacing;
            for (int row = static_cast<int>(flecked.min.y / spacing); row * spacing < flecked.max.y; ++row)
                tasks.emplace_back([&paint, index, row](Mesher& mesher) { mesher.AddFlecks(paint, index, row); });
        }
    }
    for (const GroundPlan::Mark& mark : plan.Marks())
        tasks.emplace_back([&mark](Mesher& mesher) { mesher.AddMark(mark); });

    std::vector<Model> results(tasks.size());
    std::vector<TaskScope> scopes(tasks.size(), TaskScope{scope.due, {}});
    ParallelFor(tasks.size(), [&](size_t i) {
        Mesher mesher(unstitched, arena, daylight, scopes[i]);
        tasks[i](mesher);
        results[i] = std::move(mesher).Result();
    });

    Model ground;
    for (Model& result : results)
        ground.Add(std::move(result));
    for (const TaskScope& part : scopes) {
        for (const auto& [square, cells] : part.reaches) {
            for (const auto& [cell, reach] : cells) {
                scope.reaches[square][cell].Add(reach.min);
                scope.reaches[square][cell].Add(reach.max);
            }
        }
    }
    return ground;
}

using Places = std::vector<glm::ivec3>;

constexpr auto kPlaceOrder = [](glm::ivec3 steps) { return std::tuple(steps.x, steps.y, steps.z); };

/// The places that more than one square has.
Places Shared(const std::vector<const Places*>& squares)
{
    Places all;
    for (const Places* places : squares)
        all.insert(all.end(), places->begin(), places->end());
    std::ranges::sort(all, {}, kPlaceOrder);
    Places shared;
    for (size_t i = 1; i < all.size(); ++i)
        if (all[i] == all[i - 1] && (shared.empty() || shared.back() != all[i]))
            shared.push_back(all[i]);
    return shared;
}

/// When the squares at `due` take the places `placesOfBuilt` instead of their own, which places the squares share
/// that they did not before, or no longer share: only those that the squares at `due` have, or had, can change. Notes
/// the other squares that have any of those in `unsettled`, and returns the places of the squares at `due` that are
/// shared then, sorted, which their merging keeps.
Places Resettled(const std::vector<GroundSquare>& squares, const std::set<SquareKey>& due,
                 const std::map<SquareKey, Places>& placesOfBuilt, std::set<SquareKey>& unsettled)
{
    Places candidates;
    for (const GroundSquare& square : squares) {
        if (due.contains(square.at)) {
            candidates.insert(candidates.end(), square.places.begin(), square.places.end());
            const Places& built = placesOfBuilt.at(square.at);
            candidates.insert(candidates.end(), built.begin(), built.end());
        }
    }
    std::ranges::sort(candidates, {}, kPlaceOrder);
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    // Which candidates each square has, before and after, found side by side in their order; the candidates of a
    // square lie within the reach across of its own places, which the order starts with.
    const auto indicesIn = [&](const Places& places) {
        std::vector<size_t> found;
        if (places.empty())
            return found;
        auto candidate = std::ranges::lower_bound(candidates, kPlaceOrder(places.front()), {}, kPlaceOrder);
        for (auto place = places.begin(); place != places.end() && candidate != candidates.end();) {
            if (kPlaceOrder(*place) < kPlaceOrder(*candidate)) {
                ++place;
            } else if (kPlaceOrder(*candidate) < kPlaceOrder(*place)) {
                ++candidate;
            } else {
                found.push_back(static_cast<size_t>(candidate - candidates.begin()));
                ++place;
                ++candidate;
            }
        }
        return found;
    };
    std::vector<std::vector<size_t>> others(squares.size());
    ParallelFor(squares.size(), [&](size_t index) {
        if (!due.contains(squares[index].at))
            others[index] = indicesIn(squares[index].places);
    });
    std::vector<int> before(candidates.size()), after(candidates.size());
    std::vector<bool> isBuilt(candidates.size());
    for (size_t index = 0; index < squares.size(); ++index) {
        if (due.contains(squares[index].at)) {
            for (const size_t candidate : indicesIn(squares[index].places))
                ++before[candidate];
            for (const size_t candidate : indicesIn(placesOfBuilt.at(squares[index].at))) {
                ++after[candidate];
                isBuilt[candidate] = true;
            }
        } else {
            for (const size_t candidate : others[index]) {
                ++before[candidate];
                ++after[candidate];
            }
        }
    }

    for (size_t index = 0; index < squares.size(); ++index) {
        const auto changed = [&](size_t candidate) { return (before[candidate] > 1) != (after[candidate] > 1); };
        if (std::ranges::any_of(others[index], changed))
            unsettled.insert(squares[index].at);
    }
    Places pinned;
    for (size_t candidate = 0; candidate < candidates.size(); ++candidate)
        if (isBuilt[candidate] && after[candidate] > 1)
            pinned.push_back(candidates[candidate]);
    return pinned;
}

/// Merges the squares that have been built anew, and puts the ground together.
Model Assembled(std::vector<GroundSquare>& squares, std::map<SquareKey, Model>& built,
                const std::vector<glm::ivec3>& pinned, const Terrain& terrain, const Daylight& daylight)
{
    std::vector<Model*> order;
    for (Model& square : built | std::views::values)
        order.push_back(&square);
    MergeSquares(order, pinned, kMerging);

    Model ground;
    for (GroundSquare& square : squares) {
        if (const auto made = built.find(square.at); made != built.end())
            square.merged = std::move(made->second.surfaces);
        ground.surfaces.insert(ground.surfaces.end(), square.merged.begin(), square.merged.end());
    }
    ground.surfaces.push_back(FarLand(terrain, daylight));
    return ground;
}

} // namespace

Model BuildGroundMesh(Terrain terrain, const GroundPlan& plan, const Theme& theme, const Region& arena,
                      const Daylight& daylight)
{
    std::vector<GroundSquare> squares;
    return BuildGroundMesh(std::move(terrain), plan, theme, arena, daylight, squares);
}

Model BuildGroundMesh(Terrain terrain, const GroundPlan& plan, const Theme& theme, const Region& arena,
                      const Daylight& daylight, std::vector<GroundSquare>& squares)
{
    TaskScope scope;
    std::map<SquareKey, Model> built =
        MergeSquaresOf(Unmerged(terrain, plan, theme, arena, daylight, scope), kMerging);
    squares.clear();
    for (const auto& [at, cells] : scope.reaches) {
        GroundSquare& square = squares.emplace_back(GroundSquare{at, {}, {}, {}});
        for (const Extent<Vec3>& reach : cells | std::views::values)
            square.reach.push_back(reach);
        if (const auto made = built.find(at); made != built.end())
            square.places = MergePlaces(made->second, kMerging);
    }
    std::vector<const Places*> places;
    for (const GroundSquare& square : squares)
        places.push_back(&square.places);
    return Assembled(squares, built, Shared(places), terrain, daylight);
}

std::variant<Model, std::set<std::pair<int, int>>> RebuildGroundMesh(Terrain terrain, const GroundPlan& plan,
                                                                     const Theme& theme, const Region& arena,
                                                                     const Daylight& daylight,
                                                                     std::vector<GroundSquare>& squares,
                                                                     const std::set<std::pair<int, int>>& due)
{
    TaskScope scope{&due, {}};
    std::map<SquareKey, Model> built =
        MergeSquaresOf(Unmerged(terrain, plan, theme, arena, daylight, scope), kMerging);
    std::erase_if(built, [&](const auto& square) { return !due.contains(square.first); });
    std::set<SquareKey> unsettled;

    // A square that is not built again must keep the corners that it shares with others as they were.
    std::map<SquareKey, Places> placesOfBuilt;
    for (const SquareKey& at : due)
        placesOfBuilt[at] = built.contains(at) ? MergePlaces(built.at(at), kMerging) : Places();
    const std::vector<glm::ivec3> pinned = Resettled(squares, due, placesOfBuilt, unsettled);
    if (!unsettled.empty())
        return unsettled;

    for (GroundSquare& square : squares)
        if (due.contains(square.at))
            square.places = std::move(placesOfBuilt.at(square.at));
    return Assembled(squares, built, pinned, terrain, daylight);
}

} // namespace brumvex::bake
