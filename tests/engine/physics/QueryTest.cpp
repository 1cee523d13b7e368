#include "engine/content/Content.h"
#include "tests/engine/physics/Yard.h"

namespace brumvex {
namespace {

TEST(Query, RaysAndSpheresFindEachShapeWhereItWasJustPut)
{
    for (auto [yaml, top] : {std::pair("{scale: [1, 4, 1], BoxCollider: {center: [0, 1, 0]}}", 6.0f),
                             {"{scale: 2, Body: {}, SphereCollider: {}}", 1.0f},
                             {"{rotation: [90, 0, 0], CapsuleCollider: {axis: Z, height: 3}}", 1.5f}}) {
        SCOPED_TRACE(yaml);
        Yard yard;
        Object& object = yard.Spawn(yaml);
        yard.RunFrames(3);
        object.SetPosition({30, 0, 0});

        const auto hit = Physics::Raycast({{30, 10, 0}, -kUp * 3.0f});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 10 - top, 1e-3f);
        EXPECT_CLOSE(hit->normal, kUp, 1e-3f);
        EXPECT_CLOSE(hit->collider->ClosestPoint({30, 10, 0}), hit->point, 1e-3f);
        EXPECT_NEAR(hit->collider->Bounds().max.y, top, 1e-3f);
        EXPECT_FALSE(Physics::Raycast({{30, 10, 0}, -kUp}, 9.9f - top));
        EXPECT_FALSE(Physics::Raycast({{30, top - 0.1f, 0}, -kUp})) << "from inside";
        EXPECT_EQ(Physics::OverlapSphere({30, top + 1, 0}, 1.05f).size(), 1u);
        EXPECT_EQ(Physics::OverlapSphere({30, top + 1, 0}, 0.95f).size(), 0u);
    }
}

TEST(Query, ResultsAreFilteredAndComeNearestFirst)
{
    Yard yard;
    const auto ground = yard.Ground().Get<Collider>();
    const auto volume = yard.Spawn("{position: [0, 4, 0], SphereCollider: {trigger: true}}").Get<Collider>();
    const auto car = yard.Car({0, 2, 0}).Get<Collider>();
    const Ray down{{0, 6, 0}, -kUp};

    EXPECT_EQ(Physics::Raycast(down)->collider, volume);
    EXPECT_EQ(Physics::Raycast(down, 10, LayerMask::All(), Triggers::Skip)->collider, car);
    EXPECT_CLOSE(Physics::Raycast(down, 10, {11, 13})->point, kZero, 1e-3f);
    EXPECT_EQ(Physics::RaycastAll(down).size(), 4u);
    EXPECT_EQ(Physics::OverlapSphere(down.origin, 7, LayerMask::All(), 2), (std::vector{volume, car}));
    EXPECT_EQ(Physics::OverlapSphere(down.origin, 7, {0, 13}, 9, Triggers::Skip), std::vector{ground});
}

TEST(Query, OfEquallyNearHitsTheNearestIsTheFirstOfAll)
{
    Yard yard;
    for (int twin = 0; twin < 3; ++twin)
        yard.Spawn("{position: [0, 1, 0], BoxCollider: {}}");
    const Ray down{{0, 6, 0}, -kUp};
    const std::vector<RayHit> all = Physics::RaycastAll(down);
    ASSERT_EQ(all.size(), 3u);
    ASSERT_EQ(all[0].distance, all[2].distance);
    EXPECT_EQ(Physics::Raycast(down)->collider, all.front().collider);
}

/// A slope of 40 by 40 that rises by 10 along x, and its wall at +z.
Object& SpawnSlope(Yard& yard, Vec3 position)
{
    yard.WriteContent("slope.collision", "");
    const std::filesystem::path file = *Content::FindFile("slope.collision");
    CollisionMesh mesh;
    mesh.AddQuad({-20, -5, -20}, {-20, -5, 20}, {20, 5, 20}, {20, 5, -20});
    mesh.AddQuad({-20, -5, 20}, {-20, 5, 20}, {20, 5, 20}, {20, -5, 20});
    mesh.Write(file);
    return yard.Spawn(fmt::format("{{position: [{}, {}, {}], MeshCollider: {{mesh: slope.collision}}}}", position.x,
                                  position.y, position.z));
}

TEST(Query, ShortRaysMeetAWideSlopeWhereverTheyReachIt)
{
    // Placed elsewhere, and where it was made, as the level's ground and scenery are.
    for (const float lift : {30.0f, 0.0f}) {
        SCOPED_TRACE(fmt::format("lifted by {}", lift));
        Yard yard;
        SpawnSlope(yard, {0, lift, 0});
        const auto height = [&](float x) { return lift + x / 4; };
        for (float x = -19.9f; x < 20; x += 0.7f) {
            for (float z = -19.9f; z < 20; z += 0.7f) {
                SCOPED_TRACE(fmt::format("at {} {}", x, z));
                const Vec3 above{x, height(x), z};
                const auto hit = Physics::Raycast({above + kUp * 0.2f, -kUp}, 0.3f);
                ASSERT_TRUE(hit);
                EXPECT_NEAR(hit->distance, 0.2f, 1e-3f);
                ASSERT_FALSE(Physics::Raycast({above + kUp * 0.4f, -kUp}, 0.3f));
            }
            const Vec3 before{x, height(x) + 0.1f, 19.8f};
            EXPECT_NEAR(Physics::Raycast({before, kForward}, 0.3f).value().distance, 0.2f, 1e-3f);
            EXPECT_FALSE(Physics::Raycast({before, kForward}, 0.1f));
        }
    }
}

TEST(Query, ShortRaysFollowScenerySurfaceThatIsMovedOrSwitchedOff)
{
    // A floor, and a small roof high above it that stretches the space that the rays' grid spans.
    Yard yard;
    const auto spawnQuad = [&](const std::string& name, float height, float half) -> Object& {
        yard.WriteContent(name, "");
        CollisionMesh mesh;
        mesh.AddQuad({-half, height, -half}, {-half, height, half}, {half, height, half}, {half, height, -half});
        mesh.Write(*Content::FindFile(name));
        return yard.Spawn(fmt::format("{{MeshCollider: {{mesh: {}}}}}", name));
    };
    Object& floor = spawnQuad("floor.collision", 0, 20);
    spawnQuad("roof.collision", 10, 1);
    const Ray down{{5, 0.7f, 0}, -kUp};
    ASSERT_FALSE(Physics::Raycast(down, 0.45f));

    // Moved by less than the room that its box keeps, and then by more.
    floor.SetPosition({0, 0.29f, 0});
    EXPECT_NEAR(Physics::Raycast(down, 0.45f).value().distance, 0.41f, 1e-3f);
    floor.SetPosition({0, 1, 0});
    EXPECT_FALSE(Physics::Raycast(down, 0.45f));
    EXPECT_NEAR(Physics::Raycast({{5, 1.2f, 0}, -kUp}, 0.45f).value().distance, 0.2f, 1e-3f);
    floor.SetPosition(kZero);
    EXPECT_EQ(Physics::RaycastAll(down, 0.8f).size(), 1u);

    floor.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down, 0.8f));
    floor.SetActive(true);
    EXPECT_NEAR(Physics::Raycast(down, 0.8f).value().distance, 0.7f, 1e-3f);
}

TEST(CollisionMesh, LoadsFromItsFileUnlessDamaged)
{
    Yard yard;
    yard.WriteContent("floor.collision", "");
    const std::filesystem::path file = *Content::FindFile("floor.collision");
    CollisionMesh mesh;
    mesh.AddQuad({-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1});
    mesh.Write(file);

    yard.Spawn("{position: [5, 0, 0], rotation: [0, 0, 90], scale: 2, MeshCollider: {mesh: floor.collision}}");
    EXPECT_CLOSE(Physics::Raycast({{0, 1.5f, 0}, kRight}).value().point, Vec3(3, 1.5f, 0), 1e-3f);

    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 4);
    EXPECT_THROW(CollisionMesh::Read(file), ContentError);
}

} // namespace
} // namespace brumvex
