/*
 * Turns a theme's sun and sky into the colour of the light at a point. The sky maps give the
 * openness, which OnGround and OnProp make into a shade of different strength, and Light blends
 * the ambient and sun colours under it. What depends on the normal alone is cached on each thread.
 * ReachedBy and Placing tell a caller where the light may differ, without working it out.
 */
#include "tools/bake/levels/Daylight.h"

#include "tools/bake/levels/Theme.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>

namespace brumvex::bake {
namespace {

constexpr float kSunTexel = 0.1f;
constexpr int kSunBlur = 4;
constexpr float kSunStrength = 0.84f; ///< With the usual sky, open ground then shows its colour as it is written
constexpr float kSkyTexel = 0.4f;
constexpr int kSkyDirections = 16;
constexpr float kLowestSky = 12;

Vec3 TowardsSun(const Theme& theme)
{
    const Value rotation = theme.Need("sun").Need("rotation");
    const Vec3 towards = Euler(rotation.Vector()) * -kForward;
    if (towards.y < 0.2f)
        rotation.Fail("the sun must shine down by at least 12 degrees");
    return towards;
}

// Starts at 1, so the 0 in a fresh Facing matches no Daylight. An address would not do as a key,
// since a later Daylight may get that of one that is gone.
std::uint64_t NextSerial()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

// Without `needed` the sun takes the other constructor, because an empty list of boxes would leave
// its map undrawn.
Daylight::Daylight(const Theme& theme, std::span<const Triangle> casters,
                   std::optional<std::span<const Extent<Vec3>>> needed)
    : _sunColor(theme.Need("sun").Need("color").Color() * kSunStrength),
      _skyColor(theme.Need("ambient").Need("sky").Color()), _groundColor(theme["ambient"].Need("ground").Color()),
      _sun(needed ? ShadowMap(casters, TowardsSun(theme), kSunTexel, *needed, kSunBlur)
                  : ShadowMap(casters, TowardsSun(theme), kSunTexel)),
      _sky(casters, kSkyDirections, kLowestSky, kSkyTexel, needed), _serial(NextSerial())
{}

Daylight::Daylight(const Daylight& placed, std::span<const Triangle> casters, std::span<const Extent<Vec3>> needed,
                   std::span<const Extent<Vec3>> groups)
    : _sunColor(placed._sunColor), _skyColor(placed._skyColor), _groundColor(placed._groundColor),
      _sun(placed._sun, casters, needed, kSunBlur, groups), _sky(placed._sky, casters, needed, groups),
      _serial(NextSerial())
{}

std::function<bool(const Extent<Vec3>& box)> Daylight::ReachedBy(std::span<const Extent<Vec3>> casters) const
{
    // Each light with its blur, and where in it the casters may be drawn.
    struct Light {
        const ShadowMap* map;
        int blur;
        std::vector<Extent<Vec2>> drawn;
    };
    std::vector<Light> lights{{&_sun, kSunBlur, {}}};
    for (const ShadowMap& map : _sky.Maps())
        lights.push_back({&map, 1, {}});
    for (Light& light : lights)
        for (const Extent<Vec3>& caster : casters)
            light.drawn.push_back(light.map->DrawnIn(caster));
    // The function owns the drawn extents but only points to this Daylight's maps, so it must not
    // outlive it.
    return [lights = std::move(lights)](const Extent<Vec3>& box) {
        return std::ranges::any_of(lights, [&](const Light& light) {
            const Extent<Vec2> read = light.map->ReadFrom(box, light.blur);
            return std::ranges::any_of(light.drawn, [&](const Extent<Vec2>& drawn) { return drawn.Meets(read); });
        });
    };
}

std::vector<float> Daylight::Placing() const
{
    std::vector<float> numbers;
    std::ranges::copy(_sun.Placing(), std::back_inserter(numbers));
    for (const ShadowMap& map : _sky.Maps())
        std::ranges::copy(map.Placing(), std::back_inserter(numbers));
    return numbers;
}

// The result is shared by every Daylight on the thread and overwritten by the next call with
// another normal or Daylight, so it must be used before that.
const Daylight::Facing& Daylight::FacingOf(Vec3 normal) const
{
    thread_local Facing last;
    const std::array<std::uint32_t, 3> bits{std::bit_cast<std::uint32_t>(normal.x),
                                            std::bit_cast<std::uint32_t>(normal.y),
                                            std::bit_cast<std::uint32_t>(normal.z)};
    if (last.daylight != _serial || last.normal != bits) {
        last.daylight = _serial;
        last.normal = bits;
        _sky.FacingOf(normal, last.sky);
        last.sunSlope = _sun.SlopeOf(normal);
    }
    return last;
}

Rgb Daylight::OnGround(Vec3 position, Vec3 normal) const
{
    const Facing& facing = FacingOf(normal);
    // With no sky open the shade is 0.75, which leaves 25% of the ambient light and 1 - 0.6 * 0.75
    // = 55% of the sun.
    return Light(position, normal, 0.75f * (1 - _sky.Openness(position, normal, facing.sky)), facing);
}

std::optional<Rgb> Daylight::OnProp(Vec3 position, Vec3 normal) const
{
    const Facing& facing = FacingOf(normal);
    const float openness = _sky.Openness(position, normal, facing.sky);
    return openness > 0.02f ? std::optional(Light(position, normal, 0.3f * (1 - openness), facing)) : std::nullopt;
}

Rgb Daylight::Light(Vec3 position, Vec3 normal, float shade, const Facing& lit) const
{
    const float facing = glm::dot(normal, _sun.TowardsLight());
    // Surfaces turned away from the sun get none, which also spares the lookup in its map.
    const float sun = facing > 0 ? facing * _sun.Reach(position, normal, kSunBlur, lit.sunSlope) : 0;
    // The sky's colour makes up all of the ambient light on level ground, 65% on a wall and 30% on
    // an underside.
    const Rgb ambient = glm::mix(_groundColor, _skyColor, 0.65f + 0.35f * normal.y);
    return ambient * (1 - shade) + _sunColor * (sun * (1 - 0.6f * shade));
}

} // namespace brumvex::bake
