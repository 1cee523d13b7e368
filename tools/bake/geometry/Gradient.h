#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace brumvex::bake {

/// Red, green and blue in linear light.
using Rgb = Vec3;

/// From and to a colour as a painter names it.
Rgb FromSrgb(Vec3 color);
Vec3 ToSrgb(Rgb color);

/// Darker with a tone below 1, and lighter above, in steps that look even.
Rgb Toned(Rgb color, float tone);

/// One colour, or several at even distances.
struct Gradient {
    std::vector<Rgb> stops;

    /// From the first colour at 0 to the last at 1.
    Rgb At(float t) const;
};

} // namespace brumvex::bake
