#pragma once

#include "tools/bake/geometry/Model.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace brumvex::bake {

/// Which points a far light reaches past some triangles: their depth as the light sees them.
class ShadowMap {
public:
    /// `texel` is the width of one of the map's cells, in units.
    /// `groups`, if given, are the casters' CasterGroups.
    ShadowMap(std::span<const Triangle> casters, Vec3 towardsLight, float texel,
              std::span<const Extent<Vec3>> groups = {});

    /// Draws only what points within `needed` can see of the casters, for a `blur` of at most the one given: the
    /// light elsewhere is not to be asked for. Within those boxes it is exactly what the whole map gives. With no
    /// boxes, it only places its texels, for DrawnIn, ReadFrom and Placing.
    ShadowMap(std::span<const Triangle> casters, Vec3 towardsLight, float texel, std::span<const Extent<Vec3>> needed,
              int blur, std::span<const Extent<Vec3>> groups = {});

    /// The same, of the casters that `placed` was placed for, in its texels. `groups` are the boxes round each run of
    /// kCasterGroup casters, as CasterGroups gives them.
    ShadowMap(const ShadowMap& placed, std::span<const Triangle> casters, std::span<const Extent<Vec3>> needed,
              int blur, std::span<const Extent<Vec3>> groups);

    /// What `caster` shadows might change the light, with a `blur` of at most the one given, on a point within `box`
    /// only if the texels that it may be drawn in meet those that such a point may read.
    Extent<Vec2> DrawnIn(const Extent<Vec3>& caster) const;
    Extent<Vec2> ReadFrom(const Extent<Vec3>& box, int blur) const;

    /// The numbers that place every texel: when they differ between two maps, so may all of their light.
    std::array<float, 5> Placing() const { return {_origin.x, _origin.y, _origin.z, float(_size.x), float(_size.y)}; }

    /// How much of the light gets to a point of a surface, 0 to 1. A shadow's edge fades over `blur` texels.
    float Reach(Vec3 position, Vec3 normal, int blur = 1) const { return Reach(position, normal, blur, SlopeOf(normal)); }

    /// The same, with what it works out of the normal alone, which many points share.
    float Reach(Vec3 position, Vec3 normal, int blur, Vec2 slope) const;
    Vec2 SlopeOf(Vec3 normal) const;

    Vec3 TowardsLight() const { return _towardsLight; }

private:
    /// x and y count texels; z is the height towards the light.
    Vec3 Project(Vec3 position) const { return _projection * position - _origin; }
    void Frame(std::span<const Triangle> casters, std::span<const Extent<Vec3>> groups);
    void DrawNeeded(std::span<const Triangle> casters, std::span<const Extent<Vec3>> needed, int blur,
                    std::span<const Extent<Vec3>> groups);
    bool Wanted(const Extent<Vec2>& texels) const;
    Extent<Vec2> Texels(const Extent<Vec3>& box) const;
    std::pair<glm::ivec2, glm::ivec2> BlocksOf(const Extent<Vec2>& texels) const;
    void Draw(Vec3 a, Vec3 b, Vec3 c);

    Vec3 _towardsLight;
    float _texel;
    glm::mat3 _projection;
    Vec3 _origin{0};
    glm::ivec2 _size{0};
    /// Where a texel's height is kept: row by row, or in a map drawn in part, block by block.
    std::size_t TexelAt(int x, int y) const;

    std::vector<float> _heights;
    /// Of a map drawn in part, where in `_heights` each block of texels starts, or 0 for one that it does not hold:
    /// the first block holds nothing, for all of those. The blocks that it holds take no more memory than they need,
    /// and the texels that are read together lie together.
    std::vector<std::uint32_t> _blockStarts;
    int _blockColumns = 0;
    std::vector<glm::ivec2> _rowTexels; ///< Of each row of blocks, the first and last column of texels that it holds
};

/// Casters are passed over in runs of this many, which a map drawn in part leaves out at once where they are not
/// needed.
inline constexpr std::size_t kCasterGroup = 64;

/// The box round each run of kCasterGroup casters.
std::vector<Extent<Vec3>> CasterGroups(std::span<const Triangle> casters);

/// Soft light from all over a part of the sky.
class SkyLight {
public:
    /// Uses `directions` lights, spread evenly between straight up and the elevation `lowestDegrees`; with
    /// `needed`, only for the points within those boxes, as a ShadowMap can be.
    SkyLight(std::span<const Triangle> casters, int directions, float lowestDegrees, float texel,
             std::optional<std::span<const Extent<Vec3>>> needed = {});

    /// The same within `needed`, of the casters that `placed` was placed for, in its texels.
    SkyLight(const SkyLight& placed, std::span<const Triangle> casters, std::span<const Extent<Vec3>> needed,
             std::span<const Extent<Vec3>> groups);

    /// The share of the sky before a surface that nothing hides, 0 to 1.
    float Openness(Vec3 position, Vec3 normal) const;

    /// What Openness works out of a normal alone, which many points share.
    struct Facing {
        std::vector<float> weights;
        std::vector<Vec2> slopes;
    };
    void FacingOf(Vec3 normal, Facing& facing) const;
    float Openness(Vec3 position, Vec3 normal, const Facing& facing) const;

    const std::vector<ShadowMap>& Maps() const { return _maps; }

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
