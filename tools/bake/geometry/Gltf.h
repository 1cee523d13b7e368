#pragma once

#include "tools/bake/geometry/Model.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brumvex::bake {

/// A model as a binary glTF 2.0 file: one root node, and one primitive for each node and material. glTF is
/// right-handed, so x is negated and the winding turned around.
std::string EncodeGlb(const Model& model);

/// How a file was packed, block by block.
struct PackedBlocks {
    std::vector<std::uint64_t> keys;  ///< Of what each block packs, and of what it depends on
    std::vector<std::uint64_t> sizes; ///< Of each block as packed
    bool operator==(const PackedBlocks&) const = default;
};

/// What packing can take from the file that was packed last time, and how the new one is packed.
struct Repacking {
    PackedBlocks last;    ///< Of `lastFile`, or none
    std::string lastFile; ///< As it was written
    PackedBlocks made;
};

/// The first bytes of every packed file.
inline constexpr std::string_view kGzipHeader{"\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10};

/// Bytes packed with gzip, as the game stores its models: the same bytes give the same file in every run. With
/// `repacking`, the blocks that are the same as last time are taken as they were packed.
std::string Packed(std::string_view bytes, Repacking* repacking = nullptr);

/// Writes them so.
void WritePacked(std::string_view bytes, const std::filesystem::path& file, Repacking* repacking = nullptr);

/// The same for large scenery with its light baked in: without normals, less exact, with its colours as
/// `ScreenBytes` under the attribute `_SCREEN_COLOR`, and packed with gzip.
void WriteScenery(const Model& model, const std::filesystem::path& file, Repacking* repacking = nullptr);

/// How finely scenery stores its positions: across, up and along.
inline constexpr Vec3 kSceneryStepsPerUnit{128, 1024, 128};

/// A colour as scenery stores it: the screen's bytes for it, which is all that the game keeps of a colour once loaded.
glm::u8vec3 ScreenBytes(Rgb linear);

} // namespace brumvex::bake
