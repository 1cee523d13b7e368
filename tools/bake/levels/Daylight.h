#pragma once

#include "tools/bake/geometry/Shadows.h"

namespace brumvex::bake {

class Theme;

/// The theme's sun and sky on a level's fixed scenery.
class Daylight {
public:
    /// With `needed`, the light is only known within those boxes (see ShadowMap); with no boxes, nothing but Reaches
    /// and Placing may be asked.
    Daylight(const Theme& theme, std::span<const Triangle> casters,
             std::optional<std::span<const Extent<Vec3>>> needed = {});

    /// The light on the ground, with soft shade at the foot of things.
    Rgb OnGround(Vec3 position, Vec3 normal) const;

    /// The light on a prop, whose model has its own shade already; nothing where it is buried.
    std::optional<Rgb> OnProp(Vec3 position, Vec3 normal) const;

    Rgb InShadow() const { return _skyColor * 0.8f; }

    /// Whether what a caster within `caster` shadows might change the light on any point within `box`.
    bool Reaches(const Extent<Vec3>& caster, const Extent<Vec3>& box) const;

    /// The numbers that place the texels of every light: where they differ, so may all of the light.
    std::vector<float> Placing() const;

private:
    Rgb Light(Vec3 position, Vec3 normal, float shade) const;

    Rgb _sunColor;
    Rgb _skyColor;
    Rgb _groundColor;
    ShadowMap _sun;
    SkyLight _sky;
};

} // namespace brumvex::bake
