#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace brumvex::bake {

/// A number in -1..1 that depends only on the arguments. The bake takes all its chance from places rather than from
/// a sequence, so that editing one line of a source leaves the rest as it was.
float Chance(int x, int y = 0, int z = 0, int seed = 0);

/// The same for a point, to a thousandth of a unit.
float Chance(Vec3 point, int seed);

/// Smooth hills in -1..1, about one unit across.
float Noise(Vec2 point, int seed = 0);

} // namespace brumvex::bake
