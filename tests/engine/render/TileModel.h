/*
 * Builds a small binary glTF model in memory, so that tests need no model file of their own. The
 * raw bytes of a struct become the binary chunk, and the JSON chunk points into them by fixed
 * offsets. Struct and JSON therefore have to change together.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace brumvex {

/// A binary glTF file with a level square of 2 by 2 units that faces up: white, and once more as the node "lid", which
/// the engine sees at (3, 1, 0) and turned right by 90 degrees.
inline std::string TileModel(std::string_view material, std::uint32_t lastIndex = 3)
{
    // All members are four bytes wide, so there is no padding: three arrays of 48 bytes put the
    // indices at 144, and 24 more bytes make the 168 that the JSON states.
    const struct {
        float positions[12] = {-1, 0, -1, -1, 0, 1, 1, 0, 1, 1, 0, -1};
        float normals[12] = {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
        float colors[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        // The last index closes the second triangle. 3 completes the square; anything greater
        // points past the four vertices.
        std::uint32_t indices[6];
    } data{.indices = {0, 1, 2, 0, 2, lastIndex}};

    std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0, "children": [1]},
                  {"name": "lid", "mesh": 0, "translation": [-3, 1, 0], "rotation": [0, -0.7071068, 0, 0.7071068]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "COLOR_0": 2}, "indices": 3,
                                    "material": 0}]}],
        "buffers": [{"byteLength": 168}], "bufferViews": [{"buffer": 0, "byteLength": 168}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [-1, 0, -1], "max": [1, 0, 1]},
            {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "count": 4, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 144, "componentType": 5125, "count": 6, "type": "SCALAR"}],)" +
                       fmt::format(R"("materials": [{{"name": "{}"}}]}})", material);
    // Chunks in a binary glTF file must be a multiple of four bytes long, and JSON is padded with
    // spaces: 1001 bytes would become 1004.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    // Copies the bytes in the machine's own order, which has to be little-endian to suit the
    // format.
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The length of 4 takes in the literal's closing zero, which is the fourth byte of the chunk's
    // type.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof data) + std::string("BIN", 4) +
                               std::string(reinterpret_cast<const char*>(&data), sizeof data);
    // The total length counts the 12 bytes of this header as well.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

} // namespace brumvex
