#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brumvex::bake {

/// How a file was packed, block by block.
struct PackedBlocks {
    std::vector<std::uint64_t> keys;  ///< Of what each block packs, and of what it depends on
    std::vector<std::uint64_t> sizes; ///< Of each block as packed
    bool operator==(const PackedBlocks&) const = default;
};

/// What packing can take from the file that was packed last time, and how the new one is packed.
struct Repacking {
    PackedBlocks last;         ///< Of `lastFile`, or none
    std::string_view lastFile; ///< As it was written, held by the caller until packing is done
    PackedBlocks made;
    std::uint64_t madePrint = 0; ///< PrintOf the packed file
};

/// The first bytes of every packed file.
inline constexpr std::string_view kGzipHeader{"\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10};

/// Bytes packed with gzip, as the game stores its models: the same bytes give the same file in every run. With
/// `repacking`, the blocks that are the same as last time are taken as they were packed.
std::string Packed(std::string_view bytes, Repacking* repacking = nullptr);

/// Writes them so.
void WritePacked(std::string_view bytes, const std::filesystem::path& file, Repacking* repacking = nullptr);

} // namespace brumvex::bake
