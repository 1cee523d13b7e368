#pragma once

#include "tools/bake/geometry/Gltf.h"
#include "tools/bake/levels/GroundMesh.h"
#include "tools/bake/levels/Props.h"

#include <filesystem>
#include <optional>

namespace brumvex::bake {

/// What the last bake of a level keeps for the next, so that a change to a prop is redone only where its copies and
/// their shadows reach.
struct LevelCache {
    std::string key;            ///< Of all that the level's scenery depends on but its props
    std::vector<float> placing; ///< Daylight::Placing
    std::vector<Props::Print> prints;
    std::vector<Model> props; ///< Lit, one for each print
    std::vector<GroundSquare> ground;
    std::uint64_t paths = 0;     ///< Print of what the navigation mesh was built from
    std::uint64_t pathsFile = 0; ///< FilePrint of the navigation mesh that was written
    // The corners of both are kept without their normals, which scenery does not store: those read back point up.
    std::uint64_t written = 0; ///< FilePrint of the scenery that was written
    PackedBlocks packed;       ///< How it was packed
    std::vector<ReadyPrimitive> encoded; ///< Its primitives, as they were made ready for it
};

/// Of a file's bytes, or 0 if there is none.
std::uint64_t FilePrint(const std::filesystem::path& file);

/// Nothing if there is no such file, or it was written by another build of the baker, or it is damaged.
std::optional<LevelCache> LoadLevelCache(const std::filesystem::path& file);

/// Replaces the file whole, or leaves none.
void SaveLevelCache(const LevelCache& cache, const std::filesystem::path& file);

/// The same in two steps, the first of which leaves out `written`, `packed` and `encoded`, so that it can be done
/// while the scenery is.
std::string EncodeLevelCache(const LevelCache& cache);
void SaveLevelCache(std::string encoded, std::uint64_t written, const PackedBlocks& packed,
                    const std::vector<ReadyPrimitive>& primitives, const std::filesystem::path& file);

} // namespace brumvex::bake
