#pragma once

#include "tools/bake/Baker.h"

namespace brumvex::bake {

/// Bakes each folder of `art/` into pages `atlases/<folder>-<n>.png`, each with an index `.yaml` of its sprites.
Kind AtlasKind();

} // namespace brumvex::bake
