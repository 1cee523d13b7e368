#include "engine/render/Triangles.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

/// A box of `size`, each face cut into `cuts` by `cuts` squares, with its corners welded.
Triangles FineBox(Vec3 size, int cuts)
{
    Triangles box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const int first = static_cast<int>(box.vertices.size());
            Vec3 normal{};
            normal[axis] = side;
            Vec3 u{};
            u[(axis + 1) % 3] = 1;
            Vec3 v{};
            v[(axis + 2) % 3] = side;
            for (int row = 0; row <= cuts; ++row) {
                for (int column = 0; column <= cuts; ++column) {
                    const Vec3 at = normal + u * (2.0f * column / cuts - 1) + v * (2.0f * row / cuts - 1);
                    box.vertices.push_back({at * size / 2.0f, normal});
                }
            }
            for (int row = 0; row < cuts; ++row) {
                for (int column = 0; column < cuts; ++column) {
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

Bounds BoundsOf(const Triangles& triangles)
{
    Bounds bounds{Vec3(1e9f), Vec3(-1e9f)};
    for (const std::uint32_t index : triangles.indices) {
        bounds.min = glm::min(bounds.min, triangles.vertices[index].position);
        bounds.max = glm::max(bounds.max, triangles.vertices[index].position);
    }
    return bounds;
}

TEST(Triangles, CoarseningFoldsFineDetailAwayAndKeepsTheShape)
{
    struct Case {
        Vec3 size;
        float cell;
        bool foldsMost;
    };
    for (const auto [size, cell, foldsMost] :
         {Case{Vec3(2, 1, 3), 0.3f, true}, Case{Vec3(2, 1, 3), 0.01f, false}, Case{Vec3(2, 0.05f, 3), 0.3f, true}}) {
        const Triangles fine = FineBox(size, 24);
        const Triangles coarse = fine.Coarsened(cell);
        EXPECT_EQ(coarse.indices.size() < fine.indices.size() / 2, foldsMost) << cell;
        EXPECT_FALSE(coarse.indices.empty());

        // Within one cell of the outside, and a thin plate still shows both of its faces.
        const Bounds bounds = BoundsOf(coarse);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.max[axis], size[axis] / 2, cell) << axis;
            EXPECT_NEAR(bounds.min[axis], -size[axis] / 2, cell) << axis;
        }
        int up = 0;
        int down = 0;
        for (std::size_t first = 0; first < coarse.indices.size(); first += 3) {
            const auto at = [&](int corner) { return coarse.vertices[coarse.indices[first + corner]].position; };
            const float facing = glm::cross(at(1) - at(0), at(2) - at(0)).y;
            up += facing > 1e-6f;
            down += facing < -1e-6f;
        }
        EXPECT_GT(up, 0);
        EXPECT_GT(down, 0);
    }
}

} // namespace
} // namespace brumvex
