#pragma once

#include "tools/bake/geometry/Shadows.h"

#include <array>
#include <cstdint>
#include <functional>

namespace brumvex::bake {

class Theme;

/// The theme's sun and sky on a level's fixed scenery.
class Daylight {
public:
    /// With `needed`, the light is only known within those boxes (see ShadowMap); with no boxes, nothing but ReachedBy
    /// and Placing may be asked.
    Daylight(const Theme& theme, std::span<const Triangle> casters,
             std::optional<std::span<const Extent<Vec3>>> needed = {});

    /// The same within `needed`, of the casters that `placed` was made with, and in its texels; `groups` as
    /// CasterGroups gives them.
    Daylight(const Daylight& placed, std::span<const Triangle> casters, std::span<const Extent<Vec3>> needed,
             std::span<const Extent<Vec3>> groups);

    /// The light on the ground, with soft shade at the foot of things.
    Rgb OnGround(Vec3 position, Vec3 normal) const;

    /// The light on a prop, whose model has its own shade already; nothing where it is buried.
    std::optional<Rgb> OnProp(Vec3 position, Vec3 normal) const;

    Rgb InShadow() const { return _skyColor * 0.8f; }

    /// Whether what any caster within one of `casters` shadows might change the light on any point within a box. The
    /// casters are placed in the lights once, for all the boxes that are asked about.
    std::function<bool(const Extent<Vec3>& box)> ReachedBy(std::span<const Extent<Vec3>> casters) const;

    /// The numbers that place the texels of every light: where they differ, so may all of the light.
    std::vector<float> Placing() const;

private:
    /// What the lights work out of a normal alone, kept on each thread for the last normal asked about, since the
    /// ground asks about long runs of points with the same one.
    struct Facing {
        std::uint64_t daylight = 0; ///< The serial of the Daylight that it is of
        std::array<std::uint32_t, 3> normal{};
        SkyLight::Facing sky;
        Vec2 sunSlope{0};
    };
    const Facing& FacingOf(Vec3 normal) const;

    Rgb Light(Vec3 position, Vec3 normal, float shade, const Facing& facing) const;


    Rgb _sunColor;
    Rgb _skyColor;
    Rgb _groundColor;
    ShadowMap _sun;
    SkyLight _sky;
    std::uint64_t _serial; ///< Different for every Daylight made
};

} // namespace brumvex::bake
