#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace brumvex {

/// Bare triangles, for a `MeshCollider` or to build a navigation mesh from. It needs no engine, and suits any thread.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices; ///< Three for each triangle, whose front is where Cross(b - a, c - a) points

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    /// Joins vertices that coincide, and drops triangles without area.
    CollisionMesh Welded() const;

    /// Writes it welded, by custom as NAME.collision. Throws an `Error` if it cannot.
    void Write(const std::filesystem::path& file) const;
    /// Throws a `ContentError` if the file is missing or damaged.
    static CollisionMesh Read(const std::filesystem::path& file);
};

} // namespace brumvex
