/*
 * Bakes small level layouts and checks them in a running engine or straight from what the bake
 * wrote. BakeLayout puts a layout under the fixture's plain theme and returns the faults; Play
 * goes on to start an engine on the workshop's folders and load the scene. Rays, paths and object
 * lookups then show whether the level is what the layout says. The remaining tests look at the
 * ground mesh, the scenery cache and the fault messages themselves.
 */
#include "engine/content/Content.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "tests/support/TestEngine.h"
#include "tests/tools/Workshop.h"
#include "tools/bake/levels/Daylight.h"
#include "tools/bake/levels/GroundMesh.h"
#include "tools/bake/levels/LevelCache.h"
#include "tools/bake/levels/Theme.h"
#include "tools/content/LevelScenes.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace brumvex::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Levels : public testing::Test {
protected:
    Levels()
    {
        // The numbers in the tests rest on this size: 4 by 4 on the ground and 3 high, so a block
        // at z = -10 has its near face at z = -8.
        shop.Write("models/block.yaml", "{box: [4, 3, 4], on: [0, 0, 0]}");
        shop.Write("levels/themes/plain.yaml", R"(
sun: {rotation: [45, 90, 0], color: ffffff}
ambient: {sky: a0a0a0, ground: 808080}
sky: {top: ffffff, horizon: ffffff, bottom: ffffff}
fog: {color: ffffff, start: 0, end: 0}
floor: sand
outside: sand
wall: blocks
walls: {blocks: {piece: block, length: 4}}
paints:
  sand: {color: ffffff}
  slabs: {color: ffffff, tiles: [1.5, 1], bond: true, angle: 20, width: 6, borders: [{paint: sand, width: 1}]})");
    }

    /// The layout's own lines start at line 3.
    std::vector<std::string> BakeLayout(const std::string& layout)
    {
        // A rect is a centre and a size, so the level reaches from -30 to 30 in x and from -20 to
        // 20 in z.
        shop.Write("levels/it.yaml", "theme: plain\noutline: {rect: [0, 0, 60, 40], round: 5}\n" + layout);
        return shop.Bake().faults;
    }

    void Play(const std::string& layout)
    {
        ASSERT_THAT(BakeLayout(layout), ElementsAre());
        // Replaces the engine of an earlier Play, so each layout starts in a fresh one.
        engine.emplace();
        // Extends the list that the engine was started with, so this has to come after the engine
        // is made and before the scene is loaded. The workshop's folders go in front, so that its
        // files are found first.
        auto folders = Content::Folders();
        folders.insert(folders.begin(), {shop.folders.source, shop.folders.baked});
        Content::SetFolders(folders);
        engine->LoadScene("it");
    }

    Workshop shop;
    // Declared after the workshop, so it is destroyed before the workshop whose folders it was
    // given.
    std::optional<TestEngine> engine;
};

TEST_F(Levels, CarsFeelWhatTheLayoutSays)
{
    Play(R"(
ground:
  - {plateau: slabs, rect: [-15, 10, 10, 10], height: 2, bare: true}
  - {ramp: slabs, path: [[-15, -5], [-15, 5]], height: 2, bare: true}
  - {water: sand, path: [[10, -40], [10, 40]], width: 6}
  - {road: slabs, path: [[0, 12], [60, 12]]}
props: [{prop: block, at: [0, -10]}])");

    struct Case {
        const char* what;
        Vec3 from, direction;
        float distance;
        std::string tag;
    };
    // Rays down start at height 10, so the plateau of height 2 is hit after 8 and the middle of
    // the ramp, at height 1, after 9. The bridge is level with the floor. The ray to the left
    // meets the plateau's side at x = -10, and the one towards the block its face at z = -8.
    for (const auto& [what, from, direction, distance, tag] : {
             Case{"floor", {0, 10, 0}, -kUp, 10, "Ground"},
             Case{"plateau", {-15, 10, 12}, -kUp, 8, "Ground"},
             Case{"ramp", {-15, 10, 0}, -kUp, 9, "Ground"},
             Case{"water", {10, 10, 0}, -kUp, 0, ""},
             Case{"bridge", {10, 10, 12}, -kUp, 10, "Ground"},
             Case{"cliff", {0, 1, 10}, -kRight, 10, "SaticObject"},
             Case{"prop", {0, 1, 0}, -kForward, 8, "SaticObject"},
             Case{"wall, far above its model", {0, 20, 0}, kRight, 29.5f, "SaticObject"},
         }) {
        const auto hit = Physics::Raycast({from, direction});
        // A ray that hits nothing counts as distance 0 with an empty tag, which is what the water
        // case expects.
        EXPECT_NEAR(hit ? hit->distance : 0, distance, 0.06f) << what;
        EXPECT_EQ(hit ? hit->collider->Owner().Tag() : "", tag) << what;
    }

    // The water covers x from 7 to 13 along the whole depth of the level, so the way from the
    // plateau to the far side has to use the road at z = 12, well off the straight line.
    const NavPath path = Navigation::FindPath({-15, 2, 12}, {20, 0, -10});
    EXPECT_TRUE(path.complete);
    EXPECT_TRUE(std::ranges::any_of(path.corners, [](Vec3 corner) { return corner.x > 5 && corner.z > 7; }))
        << "by the bridge";
    // The middle of the block is 2 units from its sides, so a search radius of 1.5 does not get
    // out of it.
    EXPECT_FALSE(Navigation::NearestPoint({0, 0, -10}, 1.5f)) << "inside the prop";
}

TEST_F(Levels, PathsLeadRoundTheWaveGates)
{
    // The gate faces west from (20, 0) and stands behind that spot; the post is only an object.
    ASSERT_THAT(BakeLayout(R"(
objects:
  - {name: Spawn, at: [20, 0, -90], SpawnEnemyPoint: {PointIndex: 1}}
  - {name: Post, at: [-20, 0]})"),
                ElementsAre());
    // No scene is loaded: the baked mesh alone goes into an empty engine, so the answers below
    // come from the mesh and not from colliders.
    engine.emplace();
    engine->Spawn("NavMesh: {}")
        .Get<NavMesh>()
        ->SetMesh(NavMeshData::Read(shop.folders.baked / "levels" / "it" / "level.navmesh"));

    EXPECT_FALSE(Navigation::NearestPoint({21.5f, 0, 0}, 1)) << "inside the gate";
    EXPECT_TRUE(Navigation::NearestPoint({17, 0, 0}, 0.5f)) << "before its mouth";
    EXPECT_TRUE(Navigation::NearestPoint({-20, 0, 0}, 0.5f)) << "at an object that is no gate";
    const NavPath path = Navigation::FindPath({14, 0, 0}, {28, 0, 0});
    EXPECT_TRUE(path.complete);
    // Start and goal both lie on z = 0 with the gate between them, so a straight way would have no
    // corner off that line.
    EXPECT_TRUE(std::ranges::any_of(path.corners, [](Vec3 corner) { return std::abs(corner.z) > 2.6f; }))
        << "round the gate";
}

TEST_F(Levels, AGoalIsReachedOnlyOnItsOwnGround)
{
    // A bluff: a terrace up a ramp from the floor, and on it a top terrace up a second ramp, too small to stay in the
    // mesh once a boulder cuts that ramp off. The way to its goal then ends on the terrace below.
    const std::string bluff = R"(
ground:
  - {plateau: slabs, rect: [15, 8, 16, 12], height: 1.5, bare: true}
  - {ramp: slabs, path: [[15, -12], [15, 2]], height: 1.5, bare: true}
  - {plateau: slabs, rect: [20, 11, 4, 4], height: 3, bare: true}
  - {ramp: slabs, path: [[9, 11], [18, 11]], height: [1.5, 3], bare: true}
)";
    const Vec3 start{-15, 0, 0};
    // Three levels lie above one another: the floor at 0, the terrace at 1.5 and the top at 3.
    const Vec3 onTop{20, 3, 11};
    const Vec3 onTerrace{11, 1.5f, 5};
    struct Case {
        const char* what;
        const char* props;
        bool topReached;
    };
    // The boulder is a block at (13, 11), so it covers x from 11 to 15 on a ramp that runs from x
    // = 9 to x = 18. The lower ramp stays open in both cases, so the terrace must be reached each
    // time.
    for (const auto& [what, props, topReached] : {
             Case{"open", "", true},
             Case{"a boulder on the top ramp", "props: [{prop: block, at: [13, 11]}]", false},
         }) {
        Play(bluff + props);
        EXPECT_EQ(CanDriveTo(start, onTop), topReached) << what;
        EXPECT_TRUE(CanDriveTo(start, onTerrace)) << what;
        EXPECT_FALSE(CanDriveTo(start, {60, 0, 0})) << what << ": off the level";
    }
}

TEST_F(Levels, ObjectsStandOnTheGroundInTheirGroups)
{
    shop.Write("templates/gate.yaml", "tag: Gate");
    Play(R"(
ground: [{plateau: sand, disc: [10, 0, 3], height: 2}]
objects:
  - {name: Pit, rect: [0, 5, 8, 2], y: -3, height: 1}
  - group: Stage
    active: false
    objects: [{object: gate, name: "Gate${n}", row: [[0, 0], [10, 0]], count: 3, y: 1}])");

    EXPECT_TRUE(World::FindObject("Directional Light"));
    // The rect's size of 8 by 2 and the height of 1 become the object's scale.
    EXPECT_EQ(World::FindObject("Pit")->LocalScale(), Vec3(8, 1, 2));
    // The group is inactive, and a plain lookup passes over inactive objects; the next one asks
    // for them too.
    EXPECT_FALSE(World::FindObject("Gate3"));
    const Ref<Object> gate = World::FindObject("Gate3", Inactive::Include);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->Tag(), "Gate");
    // Three gates in a row from x = 0 to x = 10 stand at 0, 5 and 10. The third is on the disc of
    // height 2, and its own y of 1 counts from the ground, which gives 3.
    EXPECT_EQ(gate->Position(), Vec3(10, 3, 0));
    // No rotation is given, so the gate looks along its row.
    EXPECT_LT(Distance(gate->Forward(), kRight), 1e-3f);
}

TEST_F(Levels, AFaultInAnObjectIsReportedInTheLayout)
{
    Play("objects:\n  - {name: A, at: [0, 0]}\n  - {name: B, at: [0, 0], Light: {brightness: 2}}");
    EXPECT_THAT(engine->TakeErrors(), ElementsAre(HasSubstr("levels/it.yaml:5: ")));
}

TEST_F(Levels, ScatterKeepsClearOfRoadsWaterZonesAndProps)
{
    Play(R"(
ground:
  - {road: slabs, path: [[0, -30], [0, 30]]}
  - {water: sand, rect: [20, 0, 20, 40]}
zones: {start: {rect: [-20, 10, 20, 20], clear: true}}
props: [{prop: block, at: [-20, -10]}]
objects: [{name: Coin, tag: Coin, scatter: 12}])");

    const auto coins = World::FindTagged("Coin");
    EXPECT_EQ(coins.size(), 12u);
    for (const Ref<Object>& coin : coins) {
        const Vec3 at = coin->Position();
        // The road runs along x = 0 and the water starts at x = 10. The clear zone takes x from
        // -30 to -10 where z is above 0, so a coin that far left must have z below 0. The block
        // reaches 2 units from its middle, and a coin must be more than 3 away.
        EXPECT_TRUE(std::abs(at.x) > 4 && at.x < 10 && (at.x > -10 || at.z < 0) && Distance(at, {-20, 0, -10}) > 3)
            << at.x << ", " << at.z;
    }
}

TEST_F(Levels, TheGroundHasNeitherGapsNorOverlapsAndHoldsItsShadows)
{
    shop.Write("levels/it.yaml", R"(
theme: plain
outline: {disc: [0, 0, 14], rough: 1}
ground:
  - {road: slabs, path: [[-30, 3], [0, 7], [9, 30]], round: 6}
  - {patch: slabs, poly: [[0, 0], [9, 1], [3, 3], [8, 9], [-2, 6]], round: 1})");
    // Goes through the ground's steps by hand, each of which needs the ones before: the layout
    // gives the theme and the outline, these give the plan, and the theme with the block's
    // triangles gives the daylight.
    Job job(shop.folders, "levels/it.yaml");
    RecipeBook book(job);
    const Value layout = book.Load(job.Source());
    const Theme theme(job, book, layout);
    const Region arena(layout["outline"]);
    const GroundPlan plan(layout, theme, arena);
    const Daylight daylight(theme, book.Build(book.Find(Value(Node::MakeScalar("block")))).surfaces[0].triangles);
    Model ground = BuildGroundMesh(plan.Visible({Vec2(-16), Vec2(16)}), plan, theme, arena, daylight);
    ground.surfaces.pop_back();

    double area = 0;
    float inShadow = 0, inSun = 1;
    for (const Surface& surface : ground.surfaces) {
        for (const Triangle& triangle : surface.triangles) {
            // Half of the normal's upward part is the triangle's area seen from above. Over a
            // square from -16 to 16 the sum must be 32 * 32 = 1024; a gap takes from it and an
            // overlap adds to it.
            area += AreaNormal(triangle).y / 2;
            for (const auto& [at, normal, color] : triangle) {
                // The sun stands at 45 degrees and shines towards +x, so the block, 3 high with
                // its side at x = 2, throws its shadow to about x = 5. The strip keeps inside
                // that. The brightest corner in it is held against the darkest one well away from
                // it.
                if (at.x > 2.5f && at.x < 4.2f && std::abs(at.z) < 1.5f)
                    inShadow = std::max(inShadow, color.g);
                if (at.x < -3 || at.x > 6)
                    inSun = std::min(inSun, color.g);
            }
        }
    }
    EXPECT_NEAR(area, 32 * 32, 0.05);
    // Stays 0 if no corner fell in the strip, so this also shows that the shadow was sampled at
    // all.
    EXPECT_GT(inShadow, 0);
    EXPECT_LT(inShadow, inSun * 0.7f);
}

TEST_F(Levels, ARebakeAfterAChangeWritesWhatABakeFromNothingWould)
{
    // Gives the workshop's bakes a cache that lasts from one to the next; the bakes from nothing
    // below name no cache and write to a new folder.
    shop.folders.cache = shop.folders.baked.parent_path() / "kept";
    const std::string scenery = "models/levels/it.glb.gz", paths = "levels/it/level.navmesh";
    std::string pathsFromNothing;
    // Returns the scenery and, on the side, leaves the navigation mesh in `pathsFromNothing`.
    const auto bakeFromNothing = [&] {
        const TemporaryFolder elsewhere;
        EXPECT_THAT(Bake({shop.folders.source, elsewhere.Path()}, AllKinds()).faults, ElementsAre());
        std::ifstream pathsFile(elsewhere.Path() / paths, std::ios::binary);
        pathsFromNothing.assign(std::istreambuf_iterator<char>(pathsFile), {});
        std::ifstream file(elsewhere.Path() / scenery, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string layout = R"(
ground: [{plateau: slabs, rect: [15, 8, 12, 10], height: 1.5}]
props:
  - {prop: crate, at: [[-20, -12], [0, 10], [19, 9]]}
  - {prop: block, at: [-8, 4]})";
    // Matches only the crate at [0, 10], which moves to [2, 14].
    const std::string moved = std::regex_replace(layout, std::regex("0, 10"), "2, 14");

    // A crate's shape, then its colour alone, then where one stands, then the crate as it was.
    for (const auto& [crate, isMoved] : std::vector<std::pair<std::string, bool>>{
             {"{box: [1.5, 1.2, 1.5], on: [0, 0, 0]}", false},
             {"{box: [1.5, 2.8, 1], on: [0, 0, 0]}", false},
             {"{box: [1.5, 2.8, 1], on: [0, 0, 0], color: 903020}", false},
             {"{box: [1.5, 2.8, 1], on: [0, 0, 0], color: 903020}", true},
             {"{box: [1.5, 1.2, 1.5], on: [0, 0, 0]}", true},
         }) {
        shop.Write("models/crate.yaml", crate);
        // From the second round on, the bake finds the output and cache of the round before, so an
        // outdated piece taken from there would show as a difference.
        ASSERT_THAT(BakeLayout(isMoved ? moved : layout), ElementsAre());
        // Compared inside EXPECT_TRUE so that a failure does not print the whole files. This line
        // has to come before the next, since the call also fills `pathsFromNothing`.
        EXPECT_TRUE(shop.BakedBytes(scenery) == bakeFromNothing()) << crate << (isMoved ? " moved" : "");
        EXPECT_TRUE(shop.BakedBytes(paths) == pathsFromNothing) << crate << (isMoved ? " moved" : "");
    }
    EXPECT_TRUE(std::filesystem::exists(shop.folders.cache / "levels/it.scenery"));

    // What a change does not reach is taken as it was kept: here, the ground, of which a crate's colour changes
    // nothing.
    std::optional<LevelCache> kept = LoadLevelCache(shop.folders.cache / "levels/it.scenery");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->encoded.empty());
    // Black ground marks the kept copy: if it turns up in the next bake, the ground came from the
    // cache.
    for (GroundSquare& square : kept->ground)
        for (Surface& surface : square.merged)
            for (Triangle& triangle : surface.triangles)
                for (Vertex& corner : triangle)
                    corner.color = Rgb(0);
    SaveLevelCache(*kept, shop.folders.cache / "levels/it.scenery");
    shop.Write("models/crate.yaml", "{box: [1.5, 1.2, 1.5], on: [0, 0, 0], color: 209030}");
    ASSERT_THAT(BakeLayout(moved), ElementsAre());
    // A ground built again would have its right colours and give equal bytes, so here a difference
    // is the success.
    EXPECT_FALSE(shop.BakedBytes(scenery) == bakeFromNothing());

    // A damaged file is left aside.
    std::ofstream(shop.folders.cache / "levels/it.scenery", std::ios::binary | std::ios::app) << "more";
    // Another new colour, so that there is something to bake. The cache still holds the black
    // ground, and equal bytes show that none of it was used.
    shop.Write("models/crate.yaml", "{box: [1.5, 1.2, 1.5], on: [0, 0, 0], color: 302090}");
    ASSERT_THAT(BakeLayout(moved), ElementsAre());
    EXPECT_TRUE(shop.BakedBytes(scenery) == bakeFromNothing());
}

/// The cache keeps the scenery's primitives whole, those whose indices fit 16 bits and those whose do not, and turns
/// away one whose indices point past its corners.
TEST(LevelCacheFile, KeepsPrimitivesOfEverySize)
{
    LevelCache cache;
    // The second primitive has 70000 corners. Its indices 65536 and 69999 are beyond the 16-bit
    // limit of 65535; cut to 16 bits, 65536 would turn into 0.
    cache.encoded = {{1, {Vec3(1, 2, 3), Vec3(4, 5, 6)}, {{1, 2, 3, 255}, {4, 5, 6, 255}}, {0, 1, 1}},
                     {2, std::vector<Vec3>(70000, Vec3(0.5f)), std::vector<glm::u8vec4>(70000), {0, 69999, 65536}}};
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "it.scenery";
    SaveLevelCache(cache, file);
    const std::optional<LevelCache> kept = LoadLevelCache(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->encoded, cache.encoded);

    // This primitive has two corners, so 1 is its last index and 2 points past them.
    cache.encoded[0].indices = {0, 1, 2};
    SaveLevelCache(cache, file);
    EXPECT_FALSE(LoadLevelCache(file));
}

TEST_F(Levels, FaultsNameTheirLine)
{
    for (const auto& [line, message] : std::vector<std::pair<std::string, std::string>>{
             {"ground: [{patch: lava, disc: [0, 0, 3]}]", "none of the theme's paints: sand, slabs"},
             {"ground: [{patch: sand}]", "needs one of 'rect'"},
             {"ground: [{road: sand, path: [[0, 0], [5, 0]]}]", "width"},
             {"ground: [{ramp: slabs, disc: [0, 0, 3], height: 1}]", "a ramp is a 'path'"},
             {"props: [{prop: tree, at: [0, 0]}]", "no model 'tree'"},
             {"props: [{prop: block, scatter: 500}]", "room for only"},
             {"props: [{prop: block, scatter: 1, in: park}]", "no zone 'park'"},
             {"objects: [{object: gate, at: [900, 0]}]", "beyond the level's scenery"},
             {"objects: [{object: gate, at: [0, 0], yav: 3}]", "unknown key 'yav'"},
         })
        EXPECT_THAT(BakeLayout(line), ElementsAre(AllOf(HasSubstr("it.yaml:3: "), HasSubstr(message)))) << line;
}

} // namespace
} // namespace brumvex::bake
