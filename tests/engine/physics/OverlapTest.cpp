#include "engine/physics/CollisionMesh.h"
#include "engine/physics/geometry/Shape.h"
#include "tests/engine/physics/Yard.h"

#include <gtest/gtest.h>

namespace brumvex::physics {
namespace {

TEST(Overlap, ABoxMeetsTheGroundWhereverItReachesIntoIt)
{
    // Level ground from -4 to 4 along x and z, in eight triangles, whose front faces up.
    CollisionMesh mesh;
    for (const float x : {-4.0f, 0.0f}) {
        for (const float z : {-4.0f, 0.0f})
            mesh.AddQuad({x, 0, z}, {x, 0, z + 4}, {x + 4, 0, z + 4}, {x + 4, 0, z});
    }
    Shape ground(mesh, Vec3(1));
    ground.Place({});

    struct Case {
        Vec3 centre;
        Quat turn;
        bool meets;
    };
    const Quat tilted = AngleAxis(45, kForward) * AngleAxis(30, kRight);
    for (const auto [centre, turn, meets] : {
             Case{{1, 0.2f, 1}, kNoRotation, true},    // Over the middle of a triangle
             Case{{0, 0.2f, 0}, kNoRotation, true},    // Over the corner that four of them share
             Case{{1, 0.4f, 1}, kNoRotation, false},   // Just above it
             Case{{1, -0.4f, 1}, kNoRotation, false},  // Just below it
             Case{{4.3f, 0, 1}, kNoRotation, true},    // Its middle beyond the edge, one side over it
             Case{{4.3f, 0, 4.3f}, kNoRotation, true}, // Its middle beyond a corner
             Case{{4.6f, 0, 1}, kNoRotation, false},   // Wholly beyond the edge
             Case{{1, 0.6f, 1}, tilted, true},         // Standing on a corner
             Case{{1, 0.8f, 1}, tilted, false},        // Its lowest corner just above it
         }) {
        Shape box(Convex::Box({0.5f, 0.3f, 0.5f}, 0.05f));
        box.Place({centre, turn});
        EXPECT_EQ(box.Overlaps(ground), meets) << centre.x << ", " << centre.y << ", " << centre.z;
    }
}

} // namespace
} // namespace brumvex::physics

namespace brumvex {
namespace {

using physics::Convex;

Convex Placed(const Convex& local, Vec3 position, Quat rotation = Quat(1, 0, 0, 0))
{
    Convex placed;
    placed.Place(local, {position, rotation});
    return placed;
}

TEST(Overlap, DeepShallowAndNearMissesAllTellTheTruth)
{
    const Convex box = Convex::Box(kOne * 0.5f, 0.1f);
    const Convex ball = Convex::Sphere(kZero, 0.5f);
    const Convex floor = Convex::Triangle({Vec3(-3, 0, -3), Vec3(-3, 0, 3), Vec3(3, 0, 0)}, kUp);
    const Quat tilted = Euler(30, 45, 0);
    const struct {
        const char* what;
        Convex a;
        Convex b;
        bool overlap;
    } cases[]{
        {"box within box", Placed(box, {0.2f, 0, 0}), box, true},
        {"boxes by a hair", Placed(box, {0.999f, 0, 0}), box, true},
        {"boxes a hair apart", Placed(box, {1.002f, 0, 0}), box, false},
        {"ball within box", Placed(ball, {0, 0.6f, 0}), box, true},
        {"box through the floor", Placed(box, {0, 0.2f, 0}, tilted), floor, true},
        {"box that dips into the floor", Placed(box, {0, 0.499f, 0}), floor, true},
        {"box on the floor", Placed(box, {0, 0.502f, 0}), floor, false},
        {"box under the floor", Placed(box, {0, -0.502f, 0}), floor, false},
        {"box through the plane, beside the floor", Placed(box, {3.2f, 0.2f, 2}), floor, false},
        {"box across the floor's edge", Placed(box, {-3.2f, 0, 0}), floor, true},
        {"floor through a ball", floor, Placed(ball, {1, 0.3f, 0}), true},
        {"ball above the floor", Placed(ball, {1, 0.51f, 0}), floor, false},
    };
    for (const auto& [what, a, b, overlap] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(physics::Overlap(a, b), overlap);
        EXPECT_EQ(physics::Overlap(b, a), overlap);
        // What the last test of the two left, where they were or far apart, never changes the answer.
        for (const Vec3 away : {Vec3(10, 0, 0), Vec3(0, -10, 0), Vec3(-8, 8, 8), Vec3(0.3f, 0, 0)}) {
            Vec3 parting = kZero;
            int inside = -1;
            EXPECT_EQ(physics::Overlap(a, b, parting, inside), overlap);
            EXPECT_EQ(physics::Overlap(Placed(a, away), b, parting, inside), physics::Overlap(Placed(a, away), b));
            EXPECT_EQ(physics::Overlap(a, b, parting, inside), overlap);
            EXPECT_EQ(physics::Overlap(a, b, parting, inside), overlap);
            EXPECT_FALSE(physics::Overlap(Placed(a, away * 30.0f), b, parting, inside));
            EXPECT_NE(parting, kZero);
            EXPECT_EQ(physics::Overlap(a, b, parting, inside), overlap);
        }
    }
}

TEST(Overlap, HullsThatTheSearchForDistanceCallsApartAreTriedAlongEveryPlane)
{
    // A car's ground sensor as it climbs, pitched up, reaching 15 cm below a facet of the ground just inside its edge.
    // The search for the distance between the two, from where they stand, called them 4 cm apart, and the car lost the
    // ground.
    Convex sensor = Placed(Convex::Box({0.56f, 0.25f, 1.04f}, 0), {-3.812487f, 0.610302f, -31.284082f},
                           Quat(0.948400f, -0.281636f, 0.131545f, 0.062559f));
    const std::array<Vec3, 8> corners{{
        {-0x1.217f1cp+2f, -0x1.90db5p-3f, -0x1.fd58eap+4f},
        {-0x1.b9b774p+1f, -0x1.2aa258p-3f, -0x1.01399cp+5f},
        {-0x1.80aacep+1f, 0x1.ffc74ep-1f, -0x1.e799fp+4f},
        {-0x1.04f8c8p+2f, 0x1.e6391p-1f, -0x1.e27fap+4f},
        {-0x1.27aa2cp+2f, 0x1.c4aef8p-3f, -0x1.00bea2p+5f},
        {-0x1.c60d96p+1f, 0x1.1573f8p-2f, -0x1.034bcap+5f},
        {-0x1.8d00fp+1f, 0x1.6a94fp+0f, -0x1.ebbe4ap+4f},
        {-0x1.0b23dap+2f, 0x1.5dcddp+0f, -0x1.e6a3fap+4f},
    }};
    std::ranges::copy(corners, sensor.points.begin());
    const Convex facet = Convex::Triangle({Vec3(-16, 0, -44), Vec3(-16, 0, -32), Vec3(0, 0, -32)}, kUp);

    EXPECT_TRUE(physics::Overlap(sensor, facet));
    EXPECT_TRUE(physics::Overlap(facet, sensor));
    // Lifted clear of the ground, they are apart again.
    EXPECT_FALSE(physics::Overlap(Placed(sensor, {0, 0.25f, 0}), facet));
}

TEST(Overlap, AFeelerThatSlidesOverTheGroundFeelsItUntilItLeavesTheEdge)
{
    Yard yard;
    Object& ground = yard.Ground();
    Object& feeler =
        yard.Spawn("{layer: 8, position: [14, 0, 0], Body: {kinematic: true}, BoxCollider: {trigger: true}}");
    Probe& probe = ProbeOf(feeler);
    int stepsOver = 0;
    probe.onStep = [&] {
        feeler.Move(kRight * 0.1f);
        stepsOver += feeler.Position().x < 20.5f;
    };
    probe.onTrigger = [&](Collider& other) { EXPECT_EQ(&other.Owner(), &ground); };
    yard.Run(1.5f);

    EXPECT_EQ(probe.triggers.enters, 1);
    EXPECT_EQ(probe.triggers.exits, 1);
    EXPECT_NEAR(probe.triggers.stays, stepsOver, 1);
}

TEST(Overlap, AFeelerThatRisesOffASlopeLeavesItAsSoonAsItIsClear)
{
    Yard yard;
    yard.Ground({{-40, 0}, {0, 0}, {40, 8}});
    Object& feeler =
        yard.Spawn("{layer: 8, position: [0, 4, 20], Body: {kinematic: true}, BoxCollider: {trigger: true}}");
    Probe& probe = ProbeOf(feeler);
    float leftAt = 0;
    probe.onStep = [&] {
        if (probe.triggers.exits > 0 && leftAt == 0)
            leftAt = feeler.Position().y;
        feeler.Move(kUp * 0.02f);
    };
    yard.Run(1.2f);

    // Its lowest corner clears the slope at 4.6, though its box still reaches the slope's facets up to 4.9.
    EXPECT_EQ(probe.triggers.exits, 1);
    EXPECT_NEAR(leftAt, 4.6f, 0.05f);
}

} // namespace
} // namespace brumvex
