#pragma once

#include "tools/bake/Packing.h"
#include "tools/bake/geometry/Model.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace brumvex::bake {

/// A model as a binary glTF 2.0 file: one root node, and one primitive for each node and material. glTF is
/// right-handed, so x is negated and the winding turned around.
std::string EncodeGlb(const Model& model);

/// A primitive of scenery as it was made ready for its file: its distinct corners in the order that draws them best,
/// and its triangles' indices into them.
struct ReadyPrimitive {
    std::uint64_t key = 0; ///< Of the material and the corners that it was made from, in their order
    std::vector<Vec3> positions;
    std::vector<glm::u8vec4> colors;
    std::vector<std::uint32_t> indices;
    bool operator==(const ReadyPrimitive&) const = default;
};

/// What writing scenery can take from the last time that the same file was written, and what it made this time.
struct Reencoding {
    std::vector<ReadyPrimitive> last; ///< A primitive made of the same corners as one of these is taken as it is
    std::vector<ReadyPrimitive> made;
};

/// The same for large scenery with its light baked in: without normals, less exact, with its colours as
/// `ScreenBytes` under the attribute `_SCREEN_COLOR`, and packed with gzip. With `reencoding`, the primitives that
/// are made of the same corners as last time are taken as they were made ready.
void WriteScenery(const Model& model, const std::filesystem::path& file, Repacking* repacking = nullptr,
                  Reencoding* reencoding = nullptr);

/// How finely scenery stores its positions: across, up and along.
inline constexpr Vec3 kSceneryStepsPerUnit{128, 1024, 128};

/// A colour as scenery stores it: the screen's bytes for it, which is all that the game keeps of a colour once loaded.
glm::u8vec3 ScreenBytes(Rgb linear);

} // namespace brumvex::bake
