#pragma once

#include "tools/bake/geometry/Shadows.h"

namespace brumvex::bake {

class Theme;

/// The theme's sun and sky on a level's fixed scenery.
class Daylight {
public:
    Daylight(const Theme& theme, std::span<const Triangle> casters);

    /// The light on the ground, with soft shade at the foot of things.
    Rgb OnGround(Vec3 position, Vec3 normal) const;

    /// The light on a prop, whose model has its own shade already; nothing where it is buried.
    std::optional<Rgb> OnProp(Vec3 position, Vec3 normal) const;

    Rgb InShadow() const { return _skyColor * 0.8f; }

private:
    Rgb Light(Vec3 position, Vec3 normal, float shade) const;

    Rgb _sunColor;
    Rgb _skyColor;
    Rgb _groundColor;
    ShadowMap _sun;
    SkyLight _sky;
};

} // namespace brumvex::bake
