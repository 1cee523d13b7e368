#pragma once

#include "tools/bake/Packing.h"
#include "tools/bake/geometry/Model.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace brumvex::bake {

/// A model as a binary glTF 2.0 file: one root node, and one primitive for each node and material. glTF is
/// right-handed, so x is negated and the winding turned around.
std::string EncodeGlb(const Model& model);

/// The same for large scenery with its light baked in: without normals, less exact, with its colours as
/// `ScreenBytes` under the attribute `_SCREEN_COLOR`, and packed with gzip.
void WriteScenery(const Model& model, const std::filesystem::path& file, Repacking* repacking = nullptr);

/// How finely scenery stores its positions: across, up and along.
inline constexpr Vec3 kSceneryStepsPerUnit{128, 1024, 128};

/// A colour as scenery stores it: the screen's bytes for it, which is all that the game keeps of a colour once loaded.
glm::u8vec3 ScreenBytes(Rgb linear);

} // namespace brumvex::bake
