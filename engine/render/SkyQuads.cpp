#include "engine/render/SkyQuads.h"

#include "engine/render/QuadList.h"
#include "engine/render/Scatter.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"

#include <glm/gtc/noise.hpp>

namespace brumvex {
namespace {

constexpr float kDepth = 0.98f; ///< Of the far plane's distance

/// The point of the sky's plane that shows at a place from (-1, -1) to (1, 1) on the screen.
Vec3 OnSkyPlane(const View& view, Vec2 place)
{
    const float depth = view.farClip * kDepth;
    const Vec2 offset = place * view.halfExtent * (view.orthographic ? 1 : depth);
    return view.position + view.forward * depth + view.right * offset.x + view.up * offset.y;
}

/// Half the view's size at distance 1. An orthographic camera sees the sky as an ordinary one would.
Vec2 SkyExtent(const View& view)
{
    return view.orthographic ? view.halfExtent / view.halfExtent.y * 0.5f : view.halfExtent;
}

/// The direction through a place from (-1, -1) to (1, 1) on a face, as a cube map reads it.
Vec3 OnCubeFace(int face, Vec2 place)
{
    const float s = place.x;
    const float t = place.y;
    switch (face) {
    case 0: return {1, -t, -s};
    case 1: return {-1, -t, s};
    case 2: return {s, 1, t};
    case 3: return {s, -1, -t};
    case 4: return {s, -t, 1};
    default: return {-s, -t, -1};
    }
}

struct Star {
    Vec3 direction;
    float rank;    ///< From 0 for the faintest and smallest to 1
    Color color;   ///< Its alpha is its brightness, before it twinkles
    float twinkle; ///< Radians a second
};

/// The first `count` stars, which stay where they are in every sky.
std::span<const Star> Stars(int count)
{
    constexpr Color kWarm{1, 0.88f, 0.7f, 1};
    constexpr Color kCool{0.7f, 0.85f, 1, 1};

    static std::vector<Star> stars;
    for (auto star = static_cast<int>(stars.size()); star < count; ++star) {
        Scatter scatter(star);
        const Vec3 direction = scatter.Direction();
        const float rank = std::pow(scatter.Next(), 6.0f);
        Color color = Lerp(kWarm, kCool, scatter.Next());
        color.a = 0.6f + 0.8f * rank;
        stars.push_back({direction, rank, color, 1 + 2 * scatter.Next()});
    }
    return std::span(stars).first(std::max(count, 0));
}

/// A star is a diamond of light that fades from its centre to its points. The texture spans the diamond, its corners
/// at the points; an odd size puts a texel's centre at its middle. It has no mipmaps, so each pixel of a small star
/// reads the light at its own centre, as its corners' colours would give it.
const Texture& StarPicture()
{
    static const std::unique_ptr<Texture> picture = [] {
        constexpr int kSize = 17;
        auto light = std::make_unique<Texture>(kSize, kSize, Texture::Format::Coverage);
        std::vector<std::uint8_t> bytes;
        for (int row = 0; row < kSize; ++row) {
            for (int column = 0; column < kSize; ++column) {
                const Vec2 place = (Vec2(column, row) + 0.5f) / static_cast<float>(kSize) * 2.0f - 1.0f;
                bytes.push_back(static_cast<std::uint8_t>((1 - std::max(std::abs(place.x), std::abs(place.y))) * 255 + 0.5f));
            }
        }
        light->Write(0, 0, kSize, kSize, bytes);
        return light;
    }();
    return *picture;
}

} // namespace

float CloudCover(Vec3 direction)
{
    const float noise = glm::simplex(direction * 1.7f) + 0.4f * glm::simplex(direction * 4.1f);
    return glm::smoothstep(-0.2f, 1.1f, noise);
}

Color SkyColor(const Sky& sky, Vec3 direction)
{
    const float height = 1 - std::pow(1 - std::min(std::abs(direction.y), 1.0f), 2.5f);
    Color color = Lerp(sky.horizon, direction.y > 0 ? sky.top : sky.bottom, height);
    if (sky.clouds.a > 0)
        color = Lerp(color, sky.clouds, CloudCover(direction) * sky.clouds.a);
    color.a = 1;
    return color;
}

Vec3 SkyDirection(const View& view, Vec2 place)
{
    const Vec2 slope = place * SkyExtent(view);
    return view.forward + view.right * slope.x + view.up * slope.y;
}

std::vector<std::uint8_t> CloudCubeFace(int face, int size)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size * size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const Vec2 place = (Vec2(column, row) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            bytes.push_back(static_cast<std::uint8_t>(CloudCover(glm::normalize(OnCubeFace(face, place))) * 255 + 0.5f));
        }
    }
    return bytes;
}

void AddStars(QuadList& quads, const Sky& sky, const View& view)
{
    const auto time = static_cast<float>(Time::RealNow());
    const std::span<const Star> stars = Stars(sky.stars);
    for (std::size_t index = 0; index < stars.size(); ++index) {
        const Star& star = stars[index];
        const float ahead = glm::dot(star.direction, view.forward);
        const Vec2 place =
            Vec2(glm::dot(star.direction, view.right), glm::dot(star.direction, view.up)) / SkyExtent(view) / ahead;
        if (ahead <= 0 || std::abs(place.x) > 1 || std::abs(place.y) > 1)
            continue;

        const Vec2 size = Vec2(view.halfExtent.y / view.halfExtent.x, 1) * (0.006f + 0.009f * star.rank);
        Color color = star.color;
        color.a *= 0.8f + 0.2f * std::sin(time * star.twinkle + static_cast<float>(index));
        const auto packed = PackColor(color, 1);
        const auto point = [&](Vec2 towards, Vec2 uv) {
            return QuadVertex{OnSkyPlane(view, place + towards * size), uv, packed};
        };
        quads.Add(&StarPicture(), {point({1, 0}, {1, 0}), point({0, 1}, {1, 1}), point({-1, 0}, {0, 1}),
                                   point({0, -1}, {0, 0})});
    }
}

} // namespace brumvex
