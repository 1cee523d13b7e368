/*
 * Tests the simplifying of triangle meshes on shapes made in code: boxes, balls and a square in
 * two colours. FineBox and Ball cut their surfaces far finer than their shape needs, and
 * Simplified then folds away what an allowed error permits. The results are judged by the share of
 * triangles left and by shape, for which BoundsOf, Innermost and Facing give the measures. The
 * builders wind their triangles alike, with the cross product of the edges pointing outwards for
 * the box, and Facing depends on that kind of order.
 */
#include "engine/render/Triangles.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <string_view>

namespace brumvex {
namespace {

/// A box of `size`, each face cut into `cuts` by `cuts` squares, with its corners welded.
Triangles FineBox(Vec3 size, int cuts)
{
    Triangles box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // Each face brings its own vertices, so its indices count on from here.
            const int first = static_cast<int>(box.vertices.size());
            Vec3 normal{};
            normal[axis] = side;
            Vec3 u{};
            u[(axis + 1) % 3] = 1;
            Vec3 v{};
            // Taking the sign of the side makes u cross v equal to the normal, so that the
            // triangles below face outwards on both sides of the box.
            v[(axis + 2) % 3] = side;
            for (int row = 0; row <= cuts; ++row) {
                for (int column = 0; column <= cuts; ++column) {
                    // Runs from -1 to 1 along u and v: with 24 cuts, column 6 lies at 2 * 6 / 24 -
                    // 1 = -0.5. The scaling by half the size comes after.
                    const Vec3 at = normal + u * (2.0f * column / cuts - 1) + v * (2.0f * row / cuts - 1);
                    box.vertices.push_back({at * size / 2.0f, normal});
                }
            }
            for (int row = 0; row < cuts; ++row) {
                for (int column = 0; column < cuts; ++column) {
                    // A row of squares has one more corner than it has squares, hence cuts + 1.
                    const auto corner = [&](int r, int c) { return std::uint32_t(first + r * (cuts + 1) + c); };
                    box.indices.insert(box.indices.end(),
                                       {corner(row, column), corner(row, column + 1), corner(row + 1, column + 1),
                                        corner(row, column), corner(row + 1, column + 1), corner(row + 1, column)});
                }
            }
        }
    }
    return box.Welded();
}

// Goes by the indices, so a vertex that no triangle uses any more does not count. Without
// triangles the bounds stay inside out, as they start.
Bounds BoundsOf(const Triangles& triangles)
{
    Bounds bounds{Vec3(1e9f), Vec3(-1e9f)};
    for (const std::uint32_t index : triangles.indices) {
        bounds.min = glm::min(bounds.min, triangles.vertices[index].position);
        bounds.max = glm::max(bounds.max, triangles.vertices[index].position);
    }
    return bounds;
}

/// A ball of radius 1 in rings and slices, welded.
Triangles Ball(int rings)
{
    Triangles ball;
    // Twice as many slices as rings gives the same angle both ways, as a ring runs through twice
    // the angle from pole to pole.
    const int slices = 2 * rings;
    for (int ring = 0; ring <= rings; ++ring) {
        // The last slice repeats the places of the first, up to rounding, and all the corners at a
        // pole coincide. Joining them is left to Welded.
        for (int slice = 0; slice <= slices; ++slice) {
            const float up = glm::pi<float>() * ring / rings;
            const float round = 2 * glm::pi<float>() * slice / slices;
            const Vec3 at(std::sin(up) * std::cos(round), std::cos(up), std::sin(up) * std::sin(round));
            // On a ball of radius 1 round the origin, a place is also its own normal.
            ball.vertices.push_back({at, at});
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int slice = 0; slice < slices; ++slice) {
            const auto corner = [&](int r, int s) { return std::uint32_t(r * (slices + 1) + s); };
            ball.indices.insert(ball.indices.end(), {corner(ring, slice), corner(ring, slice + 1),
                                                     corner(ring + 1, slice + 1), corner(ring, slice),
                                                     corner(ring + 1, slice + 1), corner(ring + 1, slice)});
        }
    }
    return ball.Welded();
}

/// The least distance from the origin of the middle of a triangle.
float Innermost(const Triangles& triangles)
{
    // What comes back for a mesh without triangles.
    float least = std::numeric_limits<float>::max();
    for (std::size_t first = 0; first < triangles.indices.size(); first += 3) {
        Vec3 middle{};
        for (int corner = 0; corner < 3; ++corner)
            middle += triangles.vertices[triangles.indices[first + corner]].position / 3.0f;
        least = std::min(least, glm::length(middle));
    }
    return least;
}

// Counts the triangles whose front looks at least partly along `way`. The threshold leaves out
// those seen edge-on and those without area.
int Facing(const Triangles& triangles, Vec3 way)
{
    int count = 0;
    for (std::size_t first = 0; first < triangles.indices.size(); first += 3) {
        const auto at = [&](int corner) { return triangles.vertices[triangles.indices[first + corner]].position; };
        count += glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), way) > 1e-6f;
    }
    return count;
}

TEST(Triangles, SimplifyingFoldsWhatStaysWithinTheErrorAndKeepsTheShape)
{
    struct Case {
        const char* name;
        Triangles fine;
        float error;
        float mostLeft; ///< As a share of the triangles
        float leastLeft;
    };
    for (const auto& [name, fine, error, mostLeft, leastLeft] : {
             // The box starts with 6 * 24 * 24 * 2 = 6912 triangles. At most 2 percent, 138, may
             // be left, and at least 7; a plain box has 12. The plate is thinner than its error of
             // 0.3, so distance alone would not keep its two faces apart. Edges of the ball dip
             // about 0.002 below the true sphere, well over an error of 0.0005 and far under one
             // of 0.05.
             Case{"flat faces fold at any error", FineBox(Vec3(2, 1, 3), 24), 0.001f, 0.02f, 0.001f},
             Case{"a thin plate keeps both faces", FineBox(Vec3(2, 0.05f, 3), 24), 0.3f, 0.02f, 0.001f},
             Case{"a ball keeps its curve to a small error", Ball(24), 0.0005f, 1.0f, 0.9f},
             Case{"and sheds it to a large one", Ball(24), 0.05f, 0.6f, 0.05f},
         }) {
        const Triangles simpler = fine.Simplified(error);
        // Both counts are of indices, three to a triangle, so the ratio is also that of the
        // triangles.
        const float left = static_cast<float>(simpler.indices.size()) / static_cast<float>(fine.indices.size());
        EXPECT_LE(left, mostLeft) << name;
        EXPECT_GE(left, leastLeft) << name;

        // The corners that are left stay where they were, so the outside stays put, faces to every side.
        const Bounds before = BoundsOf(fine);
        const Bounds after = BoundsOf(simpler);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(after.max[axis], before.max[axis], error) << name << axis;
            EXPECT_NEAR(after.min[axis], before.min[axis], error) << name << axis;
            Vec3 way{};
            way[axis] = 1;
            EXPECT_GT(Facing(simpler, way), 0) << name << axis;
            EXPECT_GT(Facing(simpler, -way), 0) << name << axis;
        }
        // Its faces sink no further into a ball than its finest faces, and the error.
        if (std::string_view(name).find("ball") != std::string_view::npos) {
            EXPECT_GT(Innermost(simpler), Innermost(fine) - error) << name;
        }
    }
}

TEST(Triangles, SimplifyingKeepsTheEdgesBetweenColoursAndOpenBorders)
{
    // A square of 8 by 8 cells, red to the left of x = 0 and blue to the right, whose middle column is split in two.
    Triangles square;
    constexpr int kCells = 8;
    for (const bool red : {true, false}) {
        const auto first = static_cast<std::uint32_t>(square.vertices.size());
        // Both halves include column 4, so the corners at x = 0 exist twice in the same places,
        // once in each colour.
        const int from = red ? 0 : kCells / 2;
        for (int row = 0; row <= kCells; ++row) {
            for (int column = from; column <= from + kCells / 2; ++column) {
                const std::array<std::uint8_t, 4> color =
                    red ? std::array<std::uint8_t, 4>{255, 0, 0, 255} : std::array<std::uint8_t, 4>{0, 0, 255, 255};
                square.vertices.push_back({Vec3(column - kCells / 2, 0, row), {0, 1, 0}, color});
            }
        }
        // Each half is 4 cells wide and so has 5 corners to a row.
        const auto corner = [&](int row, int column) { return first + row * (kCells / 2 + 1) + column; };
        for (int row = 0; row < kCells; ++row) {
            for (int column = 0; column < kCells / 2; ++column) {
                square.indices.insert(square.indices.end(),
                                      {corner(row, column), corner(row + 1, column), corner(row + 1, column + 1),
                                       corner(row, column), corner(row + 1, column + 1), corner(row, column + 1)});
            }
        }
    }

    // The error is as long as a whole cell, so distance alone would let the border or the line
    // between the colours shift. Of 128 triangles, fewer than 64 may be left.
    const Triangles simpler = square.Simplified(1.0f);
    EXPECT_LT(simpler.indices.size(), square.indices.size() / 2);
    float area = 0;
    for (std::size_t first = 0; first < simpler.indices.size(); first += 3) {
        const auto at = [&](int corner) -> const Triangles::Vertex& {
            return simpler.vertices[simpler.indices[first + corner]];
        };
        // The area has a sign, so a triangle that was turned over would take away from the sum,
        // and a border that drew in would leave it short of 64.
        area += glm::cross(at(1).position - at(0).position, at(2).position - at(0).position).y / 2;
        for (int corner = 0; corner < 3; ++corner) {
            const bool red = at(corner).color[0] == 255;
            EXPECT_EQ(at(corner).color, at(0).color);
            // Corners on the line itself may belong to either colour.
            EXPECT_TRUE(red ? at(corner).position.x <= 0 : at(corner).position.x >= 0);
        }
    }
    EXPECT_NEAR(std::abs(area), kCells * kCells, 1e-3f);
}

} // namespace
} // namespace brumvex
