#pragma once

#include "tools/bake/geometry/Model.h"

#include <functional>
#include <span>

namespace brumvex::bake {

/// Which points a far light reaches past some triangles: their depth as the light sees them.
class ShadowMap {
public:
    /// `texel` is the width of one of the map's cells, in units.
    ShadowMap(std::span<const Triangle> casters, Vec3 towardsLight, float texel);

    /// How much of the light gets to a point of a surface, 0 to 1. A shadow's edge fades over `blur` texels.
    float Reach(Vec3 position, Vec3 normal, int blur = 1) const;

    Vec3 TowardsLight() const { return _towardsLight; }

private:
    /// x and y count texels; z is the height towards the light.
    Vec3 Project(Vec3 position) const { return _projection * position - _origin; }
    void Draw(Vec3 a, Vec3 b, Vec3 c);

    Vec3 _towardsLight;
    float _texel;
    glm::mat3 _projection;
    Vec3 _origin{0};
    glm::ivec2 _size{0};
    std::vector<float> _heights;
};

/// Soft light from all over a part of the sky.
class SkyLight {
public:
    /// Uses `directions` lights, spread evenly between straight up and the elevation `lowestDegrees`.
    SkyLight(std::span<const Triangle> casters, int directions, float lowestDegrees, float texel);

    /// The share of the sky before a surface that nothing hides, 0 to 1.
    float Openness(Vec3 position, Vec3 normal) const;

private:
    std::vector<ShadowMap> _maps;
};

/// Light at a point of a surface, or nothing if the point is buried in something else.
using LightProbe = std::function<std::optional<Rgb>(Vec3 position, Vec3 normal)>;

/// Multiplies the colours by the light. A corner takes the mean of the open surface around it, because corners
/// themselves often lie inside other shapes. Triangles that are buried all over get `buried`.
void ApplyLight(std::span<Triangle> triangles, const LightProbe& probe, Rgb buried);

/// Removes the small triangles that cannot be seen from anywhere above the horizon.
void RemoveHidden(Model& model);

} // namespace brumvex::bake
