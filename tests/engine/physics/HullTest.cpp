#include "engine/physics/geometry/Convex.h"

#include <gtest/gtest.h>

#include <bit>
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

    // Heights over a plane through a point, each as `Dot` measures it less the radius, and which are at most a bound.
    for (const Convex& shape : shapes) {
        const Vec3 through(0.25f, -0.5f, 1);
        const Spread spread(shape, through);
        for (const Vec3 axis : {kUp, -kRight, Vec3(0.3f, -0.8f, 0.52f), kZero}) {
            for (const float most : {-1.0f, 0.0f, 0.4f, 3.0f}) {
                std::array<float, 16> measures;
                const unsigned within = spread.AtMost(axis, most, measures);
                for (int i = 0; i < 16; ++i) {
                    if (i >= shape.pointCount) {
                        EXPECT_FALSE(within >> i & 1) << i;
                        continue;
                    }
                    const float height = Dot(shape.points[i] - through, axis) - shape.radius;
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(measures[i]), std::bit_cast<std::uint32_t>(height)) << i;
                    EXPECT_EQ(bool(within >> i & 1), height <= most) << shape.pointCount << " points, " << i;
                }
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

TEST(Hull, AFaceKnowsItsCornersAsASearchThroughThemWould)
{
    // Every face of a bevelled and a plain box and of a triangle, which repeats its last corner, and numbers past them.
    for (const Convex& shape : {Convex::Box({0.9f, 0.5f, 2}, 0.15f), Convex::Box(kOne, 0),
                                Convex::Triangle({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)}, kUp)}) {
        for (const Convex::Face& face : shape.Faces()) {
            for (int point = 0; point < 20; ++point)
                EXPECT_EQ(face.HasCorner(point), std::ranges::find(face.corners, point) != face.corners.end()) << point;
        }
    }
    const Convex::Face high{kUp, {0, 255, 128, 127}};
    for (int point = 0; point < 256; ++point)
        EXPECT_EQ(high.HasCorner(point), point == 0 || point == 255 || point == 128 || point == 127) << point;
}

TEST(Hull, ClearlyBesideATriangleIsWhereTheNearestPointsFindItApart)
{
    struct Triangle {
        std::array<Vec3, 3> corners;
        bool seenFromBehind;
    };
    // A small facet, a long one far from the origin, a slope, and a facet met from below, whose normal is turned.
    const Triangle triangles[]{
        {{Vec3(0, 0, 0), Vec3(0, 0, 4), Vec3(4, 0, 0)}, false},
        {{Vec3(20, 0.3f, -50), Vec3(20, 0.3f, 50), Vec3(120, 0.3f, -50)}, false},
        {{Vec3(-3, 0, -2), Vec3(-3, 1.7f, 5), Vec3(4, 0, -2)}, false},
        {{Vec3(0, 0, 0), Vec3(0, 0, 4), Vec3(4, 0, 0)}, true},
    };
    const Convex car = Convex::Box({0.9f, 0.5f, 2}, 0.15f);
    const Convex shapes[]{car, Convex::Sphere(kZero, 0.4f), Convex::Capsule({0, 0, 0.6f}, 0.3f),
                          Convex::Box({0.3f, 0.3f, 0.3f}, 0)};
    const Quat turns[]{kNoRotation, Euler(0, 37, 0), Euler(8, 110, -5)};
    int beside = 0;
    int notBeside = 0;
    for (const auto& [corners, seenFromBehind] : triangles) {
        const Vec3 normal = glm::normalize(Cross(corners[1] - corners[0], corners[2] - corners[0]));
        const Convex triangle = Convex::Triangle(corners, seenFromBehind ? -normal : normal);
        const Vec3 up = triangle.faces[0].normal;
        for (int from = 0; from < 3; ++from) {
            const Vec3 middle = (corners[from] + corners[(from + 1) % 3]) * 0.5f;
            const Vec3 inward = glm::normalize(corners[(from + 2) % 3] - middle);
            for (const Convex& local : shapes) {
                for (const Quat turn : turns) {
                    Convex shape;
                    shape.Place(local, {kZero, turn});
                    // Across the edge, from well over the facet to well off it, just above the face and through it.
                    for (float across = -1.5f; across <= 1.5f; across += 0.0625f) {
                        for (const float height : {-0.02f, 0.0f, 0.01f, 0.04f}) {
                            const Vec3 place = middle - inward * across;
                            shape.Place(local, {kZero, turn});
                            const float lift = height - shape.Lowest(up);
                            shape.Place(local, {place + up * lift, turn});
                            if (!ClearlyBeside(shape, triangle)) {
                                ++notBeside;
                                continue;
                            }
                            ++beside;
                            const std::optional<Gap> gap = GapBetween(shape, triangle);
                            EXPECT_TRUE(!gap || gap->distance > 0)
                                << "edge " << from << ", " << across << " across, " << height << " up: " << gap->distance;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(beside, 1000);
    EXPECT_GT(notBeside, 1000);
}

} // namespace
} // namespace brumvex::physics
