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

    /// The same shape with the detail finer than `cell` folded away: the corners in each cube of that size become one,
    /// and the triangles that shrink to nothing go. It stays closed if it was, which is all that a shadow needs.
    Triangles Coarsened(float cell) const;
};

} // namespace brumvex
