#pragma once

#include "engine/physics/CollisionMesh.h"

#include <filesystem>
#include <vector>

namespace brumvex {

/// The size and skill of whoever follows the paths.
struct NavAgent {
    float radius = 1.2f;   ///< Paths keep this far from walls and drops
    float height = 1.5f;   ///< The least headroom
    float climb = 0.4f;    ///< The highest step
    float maxSlope = 40;   ///< Degrees
    float cellSize = 0.4f; ///< How finely the level is sampled
};

/// A baked navigation mesh. It needs no engine, and suits any thread.
struct NavMeshData {
    std::vector<unsigned char> bytes;

    /// Paths lead over those triangles of `ground` that face up, and never through or onto `obstacles`. Throws an
    /// `Error` if there is nowhere to drive.
    static NavMeshData Build(const CollisionMesh& ground, const CollisionMesh& obstacles, const NavAgent& agent = {});

    /// By custom as NAME.navmesh. Throws an `Error` if it cannot.
    void Write(const std::filesystem::path& file) const;
    /// Throws a `ContentError` if the file is missing or damaged.
    static NavMeshData Read(const std::filesystem::path& file);
};

} // namespace brumvex
