#include "engine/navigation/NavMesh.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavMeshData.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace brumvex {
namespace {

/// A square with a wall across its middle, a ramp to a terrace in the north, and an island in the east.
Object& LoadLevel(TestEngine& engine)
{
    CollisionMesh ground;
    ground.AddQuad({-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20});
    ground.AddQuad({-4, 0, 20}, {-4, 4, 28}, {4, 4, 28}, {4, 0, 20});
    ground.AddQuad({-20, 4, 28}, {-20, 4, 40}, {20, 4, 40}, {20, 4, 28});
    ground.AddQuad({30, 0, -5}, {30, 0, 5}, {40, 0, 5}, {40, 0, -5});
    CollisionMesh wall;
    wall.AddQuad({-8, 0, 0}, {-8, 1.2f, 0}, {8, 1.2f, 0}, {8, 0, 0});

    engine.WriteContent("yard.navmesh", "");
    NavMeshData::Build(ground, wall).Write(*Content::FindFile("yard.navmesh"));
    return engine.Spawn("NavMesh: {mesh: yard.navmesh}");
}

TEST(NavMesh, PathsKeepClearOfWallsAndDrops)
{
    TestEngine engine;
    LoadLevel(engine);

    EXPECT_EQ(Navigation::FindPath({-15, 0, -10}, {15, 0, -6}).corners.size(), 2u);

    const NavPath around = Navigation::FindPath({1, 0.5f, -10}, {1, 0.5f, 10});
    ASSERT_GE(around.corners.size(), 3u);
    EXPECT_TRUE(around.complete);
    EXPECT_LT(Distance(around.corners.front(), {1, 0, -10}), 0.3f);
    EXPECT_LT(Distance(around.corners.back(), {1, 0, 10}), 0.3f);
    EXPECT_TRUE(std::ranges::any_of(around.corners, [](Vec3 corner) { return std::abs(corner.x) > 8.7f; }));

    const NavPath uphill = Navigation::FindPath({15, 0, 15}, {15, 4, 35});
    EXPECT_TRUE(uphill.complete);
    EXPECT_TRUE(std::ranges::any_of(uphill.corners, [](Vec3 corner) { return corner.x < 3.3f; }));

    const NavPath cutOff = Navigation::FindPath({12, 0, 0}, {35, 0, 0});
    EXPECT_FALSE(cutOff.complete);
    EXPECT_NEAR(cutOff.corners.at(1).x, 18.5f, 0.7f);
    EXPECT_TRUE(Navigation::FindPath({12, 0, 0}, {100, 0, 0}).corners.empty());
}

TEST(NavMesh, TheNearestPointLiesWithinTheRadius)
{
    TestEngine engine;
    Object& level = LoadLevel(engine);
    EXPECT_NEAR(Navigation::NearestPoint({0, 0, -21}, 3).value().z, -18.5f, 0.7f);
    EXPECT_FALSE(Navigation::NearestPoint({-21, 0, -21}, 3));

    level.SetActive(false);
    EXPECT_FALSE(Navigation::NearestPoint({0, 0, -10}, 3));
}

// The nearest point is searched for polygon by polygon, leaving out those that cannot win, and the last few answers are
// kept; it must come out as the navigation library's own search finds it, to the last bit, in open ground, on the ramp,
// by the wall, over the terrace, between the island and the square, and above and below them, asked afresh or again,
// and for the same point with another radius.
TEST(NavMesh, TheNearestPointIsTheLibrarysOwn)
{
    TestEngine engine;
    LoadLevel(engine);
    NavMeshData data = NavMeshData::Read(*Content::FindFile("yard.navmesh"));
    dtNavMesh mesh;
    dtNavMeshQuery query;
    ASSERT_FALSE(dtStatusFailed(mesh.init(data.bytes.data(), int(data.bytes.size()), 0)));
    ASSERT_FALSE(dtStatusFailed(query.init(&mesh, 64)));
    const dtQueryFilter filter;

    int found = 0;
    for (float y : {-2.0f, 0.0f, 0.35f, 0.5f, 2.2f, 4.0f, 4.45f, 7.0f}) {
        for (float x = -26; x < 46; x += 0.77f) {
            for (float z = -26; z < 46; z += 0.77f) {
                for (const float radius : {0.3f, 3.0f, 5.0f, 0.3f, 5.0f, 3.0f}) {
                    const Vec3 point{x, y, z};
                    const Vec3 reach(radius);
                    dtPolyRef polygon = 0;
                    Vec3 expected = kZero;
                    query.findNearestPoly(&point.x, &reach.x, &filter, &polygon, &expected.x);
                    const bool isNear = polygon != 0 && Distance(point, expected) <= radius;
                    const std::optional<Vec3> nearest = Navigation::NearestPoint(point, radius);
                    ASSERT_EQ(nearest.has_value(), isNear) << x << ' ' << y << ' ' << z << ' ' << radius;
                    if (nearest) {
                        using Bits = std::array<std::uint32_t, 3>;
                        ASSERT_EQ(std::bit_cast<Bits>(*nearest), std::bit_cast<Bits>(expected))
                            << x << ' ' << y << ' ' << z << ' ' << radius;
                        ++found;
                    }
                }
            }
        }
    }
    EXPECT_GT(found, 20000);
}

TEST(NavMesh, ALevelWithoutGroundIsRefused)
{
    CollisionMesh ceiling;
    ceiling.AddQuad({-9, 0, -9}, {9, 0, -9}, {9, 0, 9}, {-9, 0, 9});
    EXPECT_THROW(NavMeshData::Build(ceiling, {}), Error);
    EXPECT_THROW(NavMeshData::Build({}, {}), Error);
}

} // namespace
} // namespace brumvex
