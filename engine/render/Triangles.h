#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace brumvex {

/// Triangles in memory. Seen from the front, their corners run anticlockwise.
struct Triangles {
    struct Vertex {
        Vec3 position{};
        Vec3 normal{0, 1, 0};
        std::array<std::uint8_t, 4> color{255, 255, 255, 255}; ///< As the screen shows it, not linear
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// The same shape with one vertex for each position and rounded normals, so that it can swell without tearing.
    Triangles Welded() const;

    /// The same shape with fewer triangles, none of it moved further than about `error` from where it was: it folds
    /// the edges whose folding moves it least, one end onto the other, while that stays within the error. The corners
    /// that are left keep their normals and colours, and open borders stay where they are; creases and the edges
    /// between colours count as part of the shape, so that they stay sharp and in place.
    Triangles Simplified(float error) const;
};

} // namespace brumvex
