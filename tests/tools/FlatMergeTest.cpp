/*
 * Builds grids of coloured ground, merges their triangles and compares the result with the grid it
 * came from. Grid makes the model, Sample reads colour and height at a point, and ExpectNoCracks
 * checks that the triangles still fit together. The first test takes three colourings through all
 * of these; the second checks slopes and folds, and that equal input gives equal triangles.
 */
#include "tools/bake/geometry/FlatMerge.h"
#include "tools/bake/geometry/Gltf.h"

#include <glm/gtc/color_space.hpp>
#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace brumvex::bake {
namespace {

constexpr FlatMergeBounds kBounds{kSceneryStepsPerUnit, 3, 1.f / 1024, 36};
constexpr int kCells = 12;     ///< A side of the fixture's grid
constexpr float kCellSize = 1; ///< Units

using Field = std::function<Rgb(Vec2)>;

/// A square grid of ground, cut along its diagonals, with each triangle's colours from the field of its own side
/// of x = `edge`, as the bake gives neighbouring paints their own corners.
Model Grid(const Field& left, const Field& right, float edge = 1e9f, float slope = 0)
{
    Surface ground{{}, "scenery"};
    const auto corner = [&](int x, int z, bool onLeft) {
        const Vec2 point = Vec2(x, z) * kCellSize;
        // Fields give colours as the screen shows them, from 0 to 255, while vertices hold linear
        // light.
        const Rgb shown = (onLeft ? left : right)(point) / 255.f;
        return Vertex{{point.x, 2 + slope * point.y, point.y}, kUp, glm::convertSRGBToLinear(shown)};
    };
    for (int x = 0; x < kCells; ++x) {
        for (int z = 0; z < kCells; ++z) {
            // The middle of a cell decides its side, so corners on the edge exist twice, once in
            // each side's colours. With the edge at 5, cell 4 has its middle at 4.5 and is left;
            // cell 5, at 5.5, is right.
            const bool onLeft = (x + 0.5f) * kCellSize < edge;
            const Vertex a = corner(x, z, onLeft), b = corner(x + 1, z, onLeft), c = corner(x + 1, z + 1, onLeft),
                         d = corner(x, z + 1, onLeft);
            // Both triangles wind so that their normals point up: for the first, (c - a) x (b - a)
            // = (1, 0, 1) x (1, 0, 0) = (0, 1, 0).
            ground.triangles.push_back({a, c, b});
            ground.triangles.push_back({a, d, c});
        }
    }
    Model model;
    model.surfaces.push_back(std::move(ground));
    return model;
}

Vec2 Across(Vec3 point)
{
    return {point.x, point.z};
}

/// The colour and height that the merged triangles give a point on the side of the edge that `left` says, as the
/// screen would show it.
std::optional<Vec4> Sample(const Model& model, Vec2 point, bool left, float edge)
{
    for (const Triangle& triangle : model.surfaces.at(0).triangles) {
        const Vec2 a = Across(triangle[0].position), b = Across(triangle[1].position), c = Across(triangle[2].position);
        // Twice the signed area. Dividing by it makes the weights add up to 1 and cancels the
        // sign, so either winding works.
        const float whole = Cross(b - a, c - a);
        const Vec3 weights =
            Vec3(Cross(b - point, c - point), Cross(c - point, a - point), Cross(a - point, b - point)) / whole;
        // The centre of the triangle tells its side, because a point on the edge touches triangles
        // of both sides, whose colours differ. The small negative limit on the weights lets in
        // points that rounding puts just outside a border.
        const bool leftSide = (a.x + b.x + c.x) / 3 < edge;
        if (leftSide != left || glm::any(glm::lessThan(weights, Vec3(-1e-5f))))
            continue;
        Vec4 sampled(0);
        for (int i = 0; i < 3; ++i)
            sampled += weights[i] * Vec4(Vec3(ScreenBytes(triangle[i].color)), triangle[i].position.y);
        return sampled;
    }
    return std::nullopt;
}

/// Every edge inside the grid has a triangle on each side, and the edges of the grid are covered once.
void ExpectNoCracks(const Model& model)
{
    // The vectors have no `<` of their own, so the keys are ordered by their four numbers.
    std::map<std::pair<glm::ivec2, glm::ivec2>, int, decltype([](const auto& a, const auto& b) {
                 return std::tie(a.first.x, a.first.y, a.second.x, a.second.y) <
                        std::tie(b.first.x, b.first.y, b.second.x, b.second.y);
             })>
        edges;
    float area = 0;
    for (const Triangle& triangle : model.surfaces.at(0).triangles) {
        // Absolute areas are added up, so a hole makes the sum fall short of 12 * 12 = 144 and an
        // overlap makes it exceed that.
        area += std::abs(Cross(Across(triangle[1].position - triangle[0].position),
                               Across(triangle[2].position - triangle[0].position))) /
                2;
        // Keys run from a corner to the next, rounded to 1/128 of a unit so that equal corners
        // match. Neighbours that wind the same way pass their common edge in opposite directions,
        // so each inner edge needs its reverse. A corner in the middle of a neighbour's longer
        // edge leaves that edge without one.
        for (int i = 0; i < 3; ++i)
            ++edges[{glm::round(Across(triangle[i].position) * 128.f),
                     glm::round(Across(triangle[(i + 1) % 3].position) * 128.f)}];
    }
    EXPECT_NEAR(area, kCells * kCells * kCellSize * kCellSize, 1e-3f);
    const float side = kCells * kCellSize * 128;
    for (const auto& [edge, count] : edges) {
        const auto [from, to] = edge;
        const bool outer =
            (from.x == to.x && (from.x == 0 || from.x == side)) || (from.y == to.y && (from.y == 0 || from.y == side));
        if (!outer) {
            EXPECT_TRUE(edges.contains({to, from})) << from.x << "," << from.y << " to " << to.x << "," << to.y;
        }
    }
}

TEST(FlatMerge, KeepsTheLookWithinItsBoundsAndOpensNoCrack)
{
    struct Case {
        const char* what;
        Field left, right;
        float edge;
        size_t mostTriangles;
    };
    // Linear in both directions, so two triangles can carry it exactly: red runs from 40 to 148
    // and blue from 200 to 128 across the 12 units.
    const Field ramp = [](Vec2 point) { return Rgb(40 + 9 * point.x, 90, 200 - 6 * point.y); };
    const Field dark = [](Vec2 point) { return Rgb(20, 20 + 3 * point.y, 30); };
    const Field bump = [](Vec2 point) {
        return Rgb(100 + 60 * std::exp(-glm::dot(point - Vec2(6), point - Vec2(6)) / 4));
    };
    // A linear field needs two triangles, and a straight edge makes that two for each side. The
    // bump only has to lose half of the grid's 288.
    for (const auto& [what, left, right, edge, mostTriangles] : {
             Case{"a straight blend", ramp, ramp, 1e9f, 2},
             Case{"two blends on either side of a straight edge", ramp, dark, 5, 4},
             Case{"a bump of light", bump, bump, 1e9f, kCells * kCells},
         }) {
        const Model before = Grid(left, right, edge);
        Model merged = before;
        MergeFlatGround(merged, kBounds);
        EXPECT_LE(merged.TriangleCount(), mostTriangles) << what;
        ExpectNoCracks(merged);

        // Every corner and the middle of every triangle of the grid keep their colour and height.
        for (int x = 0; x <= 2 * kCells; ++x) {
            for (int z = 0; z <= 2 * kCells; ++z) {
                const Vec2 point = Vec2(x, z) * kCellSize / 2.f;
                for (const bool onLeft : {true, false}) {
                    const std::optional<Vec4> was = Sample(before, point, onLeft, edge);
                    const std::optional<Vec4> now = Sample(merged, point, onLeft, edge);
                    // Away from the edge, a point has no triangle of the other side; that must be
                    // so before and after.
                    ASSERT_EQ(was.has_value(), now.has_value()) << what << " at " << point.x << ", " << point.y;
                    if (!was)
                        continue;
                    // Three channels that are each off by the full bound give a length of about
                    // 1.73 times the bound, the square root of 3, just within this limit.
                    EXPECT_LE(glm::length(Vec3(*now - *was)), kBounds.colourError * 1.75f) << what;
                    EXPECT_NEAR(now->w, was->w, kBounds.heightError) << what;
                }
            }
        }
    }
}

TEST(FlatMerge, LeavesFoldsAndSlopesTheirShapeAndGivesTheSameTrianglesEachTime)
{
    const Field plain = [](Vec2) { return Rgb(120); };
    // Rises from 2 to 5 over the 12 units, but is still one plane, so two triangles are enough.
    Model sloped = Grid(plain, plain, 1e9f, 0.25f);
    MergeFlatGround(sloped, kBounds);
    EXPECT_EQ(sloped.TriangleCount(), 2u);
    for (const Triangle& triangle : sloped.surfaces[0].triangles)
        for (const Vertex& corner : triangle)
            EXPECT_NEAR(corner.position.y, 2 + 0.25f * corner.position.z, 1e-3f);

    // A fold along x = 6: the corners on it stay.
    Model folded = Grid(plain, plain);
    for (Triangle& triangle : folded.surfaces[0].triangles)
        for (Vertex& corner : triangle)
            corner.position.y += std::max(corner.position.x - 6, 0.f) * 0.5f;
    MergeFlatGround(folded, kBounds);
    for (int z = 0; z < kCells; ++z) {
        // Sampled between the old corners. A triangle laid across the fold would show here: an
        // edge straight from height 2 at x = 0 to height 5 at x = 12 passes x = 6 at 3.5, not 2.
        const std::optional<Vec4> onFold = Sample(folded, {6, z + 0.5f}, true, 1e9f);
        ASSERT_TRUE(onFold);
        EXPECT_NEAR(onFold->w, 2, 1e-3f);
    }

    // Built afresh from the same numbers and compared exactly, triangle by triangle and corner by
    // corner, so even a different order of the same triangles fails.
    Model again = Grid(plain, plain);
    for (Triangle& triangle : again.surfaces[0].triangles)
        for (Vertex& corner : triangle)
            corner.position.y += std::max(corner.position.x - 6, 0.f) * 0.5f;
    MergeFlatGround(again, kBounds);
    ASSERT_EQ(again.TriangleCount(), folded.TriangleCount());
    for (size_t i = 0; i < again.surfaces[0].triangles.size(); ++i)
        for (int corner = 0; corner < 3; ++corner)
            EXPECT_EQ(again.surfaces[0].triangles[i][corner].position,
                      folded.surfaces[0].triangles[i][corner].position);
}

} // namespace
} // namespace brumvex::bake
