#pragma once

#include "tools/bake/geometry/Model.h"

#include <filesystem>

namespace brumvex::bake {

/// A model as a binary glTF 2.0 file: one root node, and one primitive for each node and material. glTF is
/// right-handed, so x is negated and the winding turned around.
std::string EncodeGlb(const Model& model);

/// The same for large scenery with its light baked in: without normals, less exact, and packed with gzip.
void WriteScenery(const Model& model, const std::filesystem::path& file);

} // namespace brumvex::bake
