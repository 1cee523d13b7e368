#include "tools/bake/geometry/Gradient.h"

#include <glm/gtc/color_space.hpp>

namespace brumvex::bake {

Rgb FromSrgb(Vec3 color)
{
    return glm::convertSRGBToLinear(color);
}

Vec3 ToSrgb(Rgb color)
{
    return glm::convertLinearToSRGB(color);
}

Rgb Toned(Rgb color, float tone)
{
    return tone == 1 ? color : glm::min(color * std::pow(std::max(tone, 0.f), 2.2f), 1.f);
}

Rgb Gradient::At(float t) const
{
    const float place = Clamp01(t) * (stops.size() - 1);
    return glm::mix(stops[std::floor(place)], stops[std::ceil(place)], glm::fract(place));
}

} // namespace brumvex::bake
