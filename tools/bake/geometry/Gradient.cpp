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
    if (tone == 1)
        return color;
    // Tones come in long runs of the same one, such as all the corners of a placed prop.
    thread_local float lastTone = 1, lastFactor = 1;
    if (tone != lastTone) {
        lastFactor = std::pow(std::max(tone, 0.f), 2.2f);
        lastTone = tone;
    }
    return glm::min(color * lastFactor, 1.f);
}

Rgb Gradient::At(float t) const
{
    const float place = Clamp01(t) * (stops.size() - 1);
    return glm::mix(stops[std::floor(place)], stops[std::ceil(place)], glm::fract(place));
}

} // namespace brumvex::bake
