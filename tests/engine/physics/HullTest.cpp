#include "engine/physics/geometry/Convex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brumvex::physics {
namespace {

/// The rule that the searches between hulls rely on: of the points that reach furthest, the first, each measured as
/// `Dot` measures it; a measure that is not a number never wins, and if none wins, the first point does.
int FirstFurthest(const Convex& shape, Vec3 axis)
{
    int found = -1;
    float furthest = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < shape.pointCount; ++i) {
        if (const float along = Dot(shape.points[i], axis); along > furthest) {
            furthest = along;
            found = i;
        }
    }
    return std::max(found, 0);
}

/// The least of the measures along the axis, less the radius.
float LeastAlong(const Convex& shape, Vec3 axis)
{
    float least = Dot(shape.points[0], axis);
    for (int i = 1; i < shape.pointCount; ++i)
        least = std::min(least, Dot(shape.points[i], axis));
    return least - shape.radius;
}

TEST(Spread, MeasuresAsThePointsMeasuredOneAtATimeWould)
{
    Convex car = Convex::Box({0.9f, 0.5f, 2}, 0.15f);
    car.Place(Convex(car), {{3, 0.5f, -7}, Euler(0, 90, 0)});
    Convex fivePoints = Convex::Box(kOne, 0);
    fivePoints.pointCount = 5;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Convex shapes[]{Convex::Box({0.9f, 0.5f, 2}, 0.15f), car, Convex::Box(kOne, 0), fivePoints,
                          Convex::Triangle({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)}, kUp),
                          Convex::Capsule({0, 1, 0}, 0.5f), Convex::Sphere({1, 2, 3}, 1)};
    // Along the axes whole faces tie, and across them whole edges; the rest are as the searches ask.
    const Vec3 axes[]{kRight,      -kRight,     kUp,          -kUp,         kForward,   Vec3(1, 1, 0),
                      Vec3(-1, 0, 1), Vec3(0.3f, -0.8f, 0.52f), Vec3(-0.0f, 1, -0.0f), kZero, Vec3(nan, 0, 0),
                      Vec3(1e-30f, -1e-30f, 0), Vec3(std::numeric_limits<float>::infinity(), 0, 0)};
    for (const Convex& shape : shapes) {
        const Spread spread(shape);
        for (const Vec3 axis : axes) {
            SCOPED_TRACE(testing::Message() << shape.pointCount << " points along " << axis.x << ", " << axis.y << ", "
                                            << axis.z);
            EXPECT_EQ(spread.Furthest(axis), FirstFurthest(shape, axis));
            if (std::isfinite(axis.x)) {
                EXPECT_EQ(shape.Lowest(axis), LeastAlong(shape, axis));
                EXPECT_EQ(spread.Lowest(axis), LeastAlong(shape, axis));
            }
        }
    }

    // Measured from elsewhere, as the searches measure them, the points move as `point - shift` moves them.
    const Vec3 shift = car.points[0];
    Convex moved = car;
    for (Vec3& point : std::span(moved.points.data(), std::size_t(moved.pointCount)))
        point -= shift;
    for (const Vec3 axis : axes) {
        EXPECT_EQ(Spread(car, shift).Furthest(axis), FirstFurthest(moved, axis));
        if (std::isfinite(axis.x)) {
            EXPECT_EQ(Spread(car, shift).Lowest(axis), Spread(moved).Lowest(axis));
        }
    }
}

TEST(Hull, PlacingTurnsEveryPointAndFaceAsOneAtATimeWould)
{
    const Pose poses[]{{}, {{3, 0.5f, -7}, Euler(0, 90, 0)}, {{-41.3f, 2.25f, 18.7f}, Euler(12.5f, 203, -31)}};
    Convex fivePoints = Convex::Box(kOne, 0);
    fivePoints.pointCount = 5;
    for (const Convex& local : {Convex::Box({0.9f, 0.5f, 2}, 0.15f), Convex::Box(kOne, 0), fivePoints,
                                Convex::Triangle({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)}, kUp)}) {
        for (const Pose& pose : poses) {
            Convex placed;
            placed.Place(local, pose);
            ASSERT_EQ(placed.pointCount, local.pointCount);
            ASSERT_EQ(placed.faceCount, local.faceCount);
            const glm::mat3 axes = glm::mat3_cast(pose.rotation);
            for (int i = 0; i < local.pointCount; ++i)
                EXPECT_EQ(placed.points[i], pose.position + axes * local.points[i]) << i;
            for (int i = 0; i < local.faceCount; ++i) {
                EXPECT_EQ(placed.faces[i].normal, axes * local.faces[i].normal) << i;
                EXPECT_EQ(placed.faces[i].corners, local.faces[i].corners) << i;
            }
        }
    }
}

} // namespace
} // namespace brumvex::physics
