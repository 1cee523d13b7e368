#include "engine/physics/CollisionMesh.h"
#include "engine/physics/geometry/Shape.h"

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
