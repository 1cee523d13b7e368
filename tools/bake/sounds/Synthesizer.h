#pragma once

#include "tools/bake/sounds/Signal.h"

namespace brumvex::bake {

struct SoundRecipe;

/// Makes a recipe's mono sound. All sounds come out about equally loud and none clips; a loop's end runs into its start
/// without a seam. The same recipe and seed give the same samples.
Signal Synthesize(const SoundRecipe& recipe, unsigned seed);

} // namespace brumvex::bake
