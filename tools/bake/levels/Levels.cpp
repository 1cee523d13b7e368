#include "tools/bake/levels/Levels.h"

#include "engine/navigation/NavMeshData.h"
#include "tools/bake/Bytes.h"
#include "tools/bake/geometry/Gltf.h"
#include "tools/bake/levels/Daylight.h"
#include "tools/bake/levels/GroundMesh.h"
#include "tools/bake/levels/LevelCache.h"
#include "tools/bake/levels/Props.h"
#include "tools/bake/levels/SceneText.h"
#include "tools/bake/levels/Theme.h"

#include <fmt/format.h>

#include <array>
#include <future>
#include <unordered_map>

namespace brumvex::bake {
namespace {

constexpr float kSceneryReach = 44; ///< How far the follow camera can see past the arena's edge
constexpr float kChunkSize = 12;
constexpr float kCliffLip = 0.08f; ///< A cliff's collider ends this far below its edge, so that nothing catches on it

/// A wave gate (an object with a `SpawnEnemyPoint`) stands on this much ground behind its spot, from its back to the
/// front of its posts, and its frame stops cars, so that paths have to lead round it.
struct GateFootprint {
    Vec2 centre{0, -1.5f};
    Vec2 halfSize{2.6f, 2.25f};
    float height = 3.4f;
};
constexpr GateFootprint kGate;

void Append(std::vector<Triangle>& triangles, const std::vector<Triangle>& more)
{
    triangles.insert(triangles.end(), more.begin(), more.end());
}

void Append(CollisionMesh& mesh, const std::vector<Triangle>& triangles)
{
    for (const auto& [a, b, c] : triangles)
        mesh.AddTriangle(a.position, b.position, c.position);
}

std::vector<Triangle> CastersOf(const Terrain& terrain, const Props& props)
{
    std::vector<Triangle> casters;
    props.AddCasters(casters);
    for (const Slab& slab : terrain.Cells() | std::views::join) {
        // Kerbs are too low for their shadows to show, other than as noise.
        Slab level = slab;
        level.cover.lift = std::min(slab.cover.lift, 0.f);
        Append(casters, TrianglesOf(level));
        for (const Cliff& cliff : terrain.CliffsOf(level))
            Append(casters, TrianglesOf(cliff));
    }
    return casters;
}

/// Sorts the triangles of all the parts, in turn, into one node for each square of the map, so that the renderer can
/// leave most of them out.
Model Chunked(std::span<const Model* const> parts)
{
    Model chunked;
    std::map<std::string, int> nodes;
    std::map<std::tuple<int, int, std::string_view>, size_t> surfaces;
    for (const Surface& surface : parts | std::views::transform(&Model::surfaces) | std::views::join) {
        // Triangles that lie side by side mostly fall in the same square.
        std::optional<std::pair<glm::ivec2, size_t>> lastSquare;
        for (const Triangle& triangle : surface.triangles) {
            const Vec3 centre = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.f;
            const glm::ivec2 square = glm::floor(MapPoint(centre) / kChunkSize);
            if (lastSquare && lastSquare->first == square) {
                chunked.surfaces[lastSquare->second].triangles.push_back(triangle);
                continue;
            }
            const auto [place, isNew] = surfaces.try_emplace({square.x, square.y, surface.material}, surfaces.size());
            if (isNew) {
                const auto [node, added] =
                    nodes.try_emplace(fmt::format("Chunk_{}_{}", square.x, square.y), nodes.size());
                if (added)
                    chunked.nodes.push_back({node->first});
                chunked.surfaces.push_back({{}, surface.material, node->second});
            }
            chunked.surfaces[place->second].triangles.push_back(triangle);
            lastSquare = {square, place->second};
        }
    }
    return chunked;
}

/// Adds an upright box over the footprint of each wave gate of `objects` (which stand outside the stages' groups),
/// for the navigation mesh alone: the gates bring their own colliders.
void AddGates(CollisionMesh& mesh, const Value& objects, Site& site)
{
    for (const Value& entry : objects.Items()) {
        if (!entry["SpawnEnemyPoint"])
            continue;
        for (const Spot& spot : site.Spots(entry, {})) {
            const Vec2 at = MapPoint(spot.position);
            const float ground = spot.position.y;
            std::array<Vec3, 4> base;
            std::array<Vec3, 4> top;
            for (int i = 0; i < 4; ++i) {
                const Vec2 corner = kGate.centre + kGate.halfSize * Vec2(i == 1 || i == 2 ? 1 : -1, i < 2 ? 1 : -1);
                const Vec2 point = at + Yawed(corner, spot.yaw);
                base[i] = OnMap(point, ground - 1);
                top[i] = OnMap(point, ground + kGate.height);
            }
            for (int i = 0; i < 4; ++i) {
                const int next = (i + 1) % 4;
                mesh.AddQuad(base[i], base[next], top[next], top[i]);
                mesh.AddQuad(top[i], top[next], base[next], base[i]);
            }
            mesh.AddQuad(top[0], top[1], top[2], top[3]);
            mesh.AddQuad(top[3], top[2], top[1], top[0]);
        }
    }
}

std::uint64_t PathsPrint(const CollisionMesh& ground, const CollisionMesh& blocked)
{
    std::string bytes;
    for (const CollisionMesh* mesh : {&ground, &blocked}) {
        for (const auto& [data, size] :
             {std::pair(static_cast<const void*>(mesh->vertices.data()), mesh->vertices.size() * sizeof(Vec3)),
              std::pair(static_cast<const void*>(mesh->indices.data()),
                        mesh->indices.size() * sizeof(std::uint32_t))}) {
            bytes.append(reinterpret_cast<const char*>(&size), sizeof(size));
            bytes.append(static_cast<const char*>(data), size);
        }
    }
    return PrintOf(bytes);
}

/// Returns whether there are any obstacles. The navigation mesh is built again only if what it is built from has
/// changed since `before` was kept, or its file is not the one that was written then; `after` notes it.
bool WriteCollision(Job& job, const LevelFiles& files, const Terrain& terrain, CollisionMesh obstacles,
                    const CollisionMesh& gates, const LevelCache* before, LevelCache& after)
{
    CollisionMesh ground;
    for (const Slab& slab : terrain.Cells() | std::views::join) {
        if (slab.cover.solid)
            Append(ground, TrianglesOf(slab));
        for (Cliff cliff : terrain.CliffsOf(slab)) {
            cliff.upper.lift -= kCliffLip;
            Append(obstacles, TrianglesOf(cliff));
        }
    }
    ground.Write(Fresh(job.Output(files.ground)));
    if (!obstacles.indices.empty())
        obstacles.Write(Fresh(job.Output(files.obstacles)));
    CollisionMesh blocked = obstacles;
    for (std::size_t i = 0; i + 2 < gates.indices.size(); i += 3)
        blocked.AddTriangle(gates.vertices[gates.indices[i]], gates.vertices[gates.indices[i + 1]],
                            gates.vertices[gates.indices[i + 2]]);
    const std::filesystem::path navigation = job.Output(files.navigation);
    after.paths = PathsPrint(ground, blocked);
    after.pathsFile = before ? FilePrint(navigation) : 0;
    if (!before || before->paths != after.paths || before->pathsFile != after.pathsFile) {
        NavMeshData::Build(ground, blocked).Write(Fresh(navigation));
        after.pathsFile = FilePrint(navigation);
    }
    return !obstacles.indices.empty();
}

constexpr int kVersion = 10;
constexpr int kMostRounds = 4; ///< Of rebuilding the ground, each with the squares that the one before unsettled

/// The same ground as BakeLevel makes, with its props lit into `after`, but rebuilt only where the props' light has
/// changed since `before` was kept, or nothing if it cannot be.
std::optional<Model> Relit(LevelCache before, LevelCache& after, std::span<const Triangle> casters, const Theme& theme,
                           const Terrain& terrain, const GroundPlan& plan, const Region& arena, const Props& props)
{
    const Daylight placing(theme, casters, std::span<const Extent<Vec3>>());
    if (placing.Placing() != before.placing)
        return std::nullopt;

    // Where props cast other shadows than before: all copies of a shape that has come, gone or moved.
    std::map<std::uint64_t, std::vector<Extent<Vec3>>> shapesBefore, shapesAfter;
    for (const Props::Print& print : before.prints)
        if (print.shape != 0)
            shapesBefore[print.shape].push_back(print.box);
    for (const Props::Print& print : after.prints)
        if (print.shape != 0)
            shapesAfter[print.shape].push_back(print.box);
    std::vector<Extent<Vec3>> changed;
    for (const auto& [one, other] : {std::pair(&shapesBefore, &shapesAfter), std::pair(&shapesAfter, &shapesBefore)})
        for (const auto& [shape, boxes] : *one)
            if (const auto match = other->find(shape); match == other->end() || match->second.size() != boxes.size())
                changed.insert(changed.end(), boxes.begin(), boxes.end());
    const auto shaded = placing.ReachedBy(changed);

    std::vector<Extent<Vec3>> needed;
    std::unordered_map<std::uint64_t, size_t> lit;
    for (size_t i = 0; i < before.prints.size(); ++i)
        lit.emplace(before.prints[i].whole, i);
    std::vector<const Model*> known(after.prints.size());
    for (size_t i = 0; i < after.prints.size(); ++i) {
        const auto match = lit.find(after.prints[i].whole);
        if (match != lit.end() && !shaded(after.prints[i].box))
            known[i] = &before.props[match->second];
        else
            needed.push_back(after.prints[i].box);
    }
    std::set<std::pair<int, int>> due;
    for (const GroundSquare& square : before.ground) {
        if (std::ranges::any_of(square.reach, shaded)) {
            due.insert(square.at);
            needed.insert(needed.end(), square.reach.begin(), square.reach.end());
        }
    }

    const std::vector<Extent<Vec3>> groups = CasterGroups(casters);
    for (int round = 0; round < kMostRounds; ++round) {
        const Daylight daylight(placing, casters, needed, groups);
        auto ground = RebuildGroundMesh(terrain, plan, theme, arena, daylight, before.ground, due);
        if (const auto* unsettled = std::get_if<std::set<std::pair<int, int>>>(&ground)) {
            for (const GroundSquare& square : before.ground)
                if (unsettled->contains(square.at))
                    needed.insert(needed.end(), square.reach.begin(), square.reach.end());
            due.insert(unsettled->begin(), unsettled->end());
            continue;
        }
        after.placing = before.placing;
        after.props = props.LitEach(daylight, known);
        after.ground = std::move(before.ground);
        return std::move(std::get<Model>(ground));
    }
    return std::nullopt;
}

/// Of everything that the level's scenery depends on but its props, and the build of the baker: all that the job has
/// read so far.
std::string KeyOf(Job& job)
{
    std::string key = fmt::format("version {}\n", kVersion);
    for (const auto& [name, print] : job.Done().inputs)
        key += fmt::format("{} {}\n", print, name);
    return key;
}

/// What the last bake of a level left: what it kept, and the scenery that it wrote if that is still the same.
struct LastBake {
    std::optional<LevelCache> kept;
    std::optional<MappedFile> scenery;
};

void BakeLevel(Job& job)
{
    // What the last bake left is read meanwhile: it needs nothing else, and a large level's takes a while.
    const std::filesystem::path keep = job.Keep("levels/" + job.Name() + ".scenery");
    const LevelFiles files(job.Name());
    const std::filesystem::path written = job.Output("models/" + files.model + ".glb.gz");
    std::future<LastBake> reading = std::async(std::launch::async, [&keep, &written] {
        LastBake last;
        if (!keep.empty())
            last.kept = LoadLevelCache(keep);
        if (last.kept)
            last.scenery = MappedFile::Open(written);
        if (last.scenery && PrintOf(last.scenery->Bytes()) != last.kept->written)
            last.scenery.reset();
        return last;
    });

    RecipeBook book(job);
    const Value file = book.Load(job.Source());
    file.Allow({"theme", "look", "extends", "with", "outline", "floor", "outside", "ground", "walls", "zones", "props",
                "objects"});
    const Theme theme(job, book, file);
    const Value layout = file.In(theme.Palette());
    layout.Need("outline").Allow({"rect", "disc", "poly", "round", "rough", "turn", "wall"});
    const Region arena(layout["outline"]);

    const GroundPlan plan(layout, theme, arena);
    const Terrain terrain = plan.Visible(arena.Bounds().Grown(kSceneryReach));
    LevelCache kept{KeyOf(job), {}, {}, {}, {}};
    Site site(layout, theme, arena, terrain);
    MakeRoomForObjects(layout["objects"], site);
    const Props props(layout, theme, book, site);

    LastBake last = reading.get();
    std::optional<LevelCache>& before = last.kept;
    CollisionMesh gates;
    AddGates(gates, layout["objects"], site);
    const bool hasObstacles =
        WriteCollision(job, files, plan.Drivable(), props.Obstacles(), gates, before ? &*before : nullptr, kept);
    job.Write("scenes/" + job.Name() + ".yaml", SceneText(layout, theme, site, files, hasObstacles));

    // The light is the most of the work. A change to a prop changes it only around the prop's copies and their
    // shadows, so that the rest can be taken from the last bake.
    const std::vector<Triangle> casters = CastersOf(terrain, props);
    kept.prints = props.Prints();
    Repacking repacking;
    Reencoding reencoding;
    if (before)
        reencoding.last = std::move(before->encoded);
    if (last.scenery) {
        if (before->key == kept.key && before->prints == kept.prints)
            return; // The same props in the same places: the scenery is the one that was written last time
        repacking.last = std::move(before->packed);
        repacking.lastFile = last.scenery->Bytes();
    }
    std::optional<Model> ground;
    if (before && before->key == kept.key)
        ground = Relit(std::move(*before), kept, casters, theme, terrain, plan, arena, props);
    if (!ground) {
        const Daylight daylight(theme, casters);
        kept.placing = daylight.Placing();
        kept.props = props.LitEach(daylight, std::vector<const Model*>(kept.prints.size()));
        ground = BuildGroundMesh(terrain, plan, theme, arena, daylight, kept.ground);
    }
    // The scenery is the props, then the ground.
    std::vector<const Model*> scenery;
    for (const Model& model : kept.props)
        scenery.push_back(&model);
    scenery.push_back(&*ground);
    std::future<std::string> keeping;
    if (!keep.empty())
        keeping = std::async(std::launch::async, [&kept] { return EncodeLevelCache(kept); });
    WriteScenery(Chunked(scenery), written, &repacking, &reencoding);
    if (keeping.valid())
        SaveLevelCache(keeping.get(), repacking.madePrint, repacking.made, reencoding.made, keep);
}

} // namespace

Kind LevelKind()
{
    return {"levels", ".yaml", Kind::Unit::TopFile, kVersion, BakeLevel};
}

} // namespace brumvex::bake
