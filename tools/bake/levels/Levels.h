#pragma once

#include "tools/bake/Baker.h"

namespace brumvex::bake {

/// Bakes the layout `levels/NAME.yaml` into the scene `scenes/NAME.yaml` with its scenery, collision meshes and
/// navigation mesh; docs/content/levels.md describes the language.
Kind LevelKind();

} // namespace brumvex::bake
