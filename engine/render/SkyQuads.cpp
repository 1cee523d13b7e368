#include "engine/render/SkyQuads.h"

#include "engine/render/QuadList.h"
#include "engine/render/Scatter.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"

#include <glm/gtc/noise.hpp>

namespace brumvex {
namespace {

constexpr int kColumns = 32;
constexpr int kRows = 20;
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

Color ColorTowards(const Sky& sky, Vec3 direction)
{
    const float height = 1 - std::pow(1 - std::min(std::abs(direction.y), 1.0f), 2.5f);
    Color color = Lerp(sky.horizon, direction.y > 0 ? sky.top : sky.bottom, height);
    if (sky.clouds.a > 0) {
        const float noise = glm::simplex(direction * 1.7f) + 0.4f * glm::simplex(direction * 4.1f);
        color = Lerp(color, sky.clouds, glm::smoothstep(-0.2f, 1.1f, noise) * sky.clouds.a);
    }
    color.a = 1;
    return color;
}

void AddGradient(QuadList& quads, const Sky& sky, const View& view)
{
    QuadVertex grid[kRows + 1][kColumns + 1];
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            const Vec2 place = (Vec2(column, row) / Vec2(kColumns, kRows) * 2.0f - 1.0f) * 1.01f;
            const Vec2 slope = place * SkyExtent(view);
            const Vec3 direction = glm::normalize(view.forward + view.right * slope.x + view.up * slope.y);
            grid[row][column] = {OnSkyPlane(view, place), {}, PackColor(ColorTowards(sky, direction))};
        }
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            quads.Add(nullptr,
                      {grid[row][column], grid[row + 1][column], grid[row + 1][column + 1], grid[row][column + 1]});
        }
    }
}

/// Each star is four triangles that fade from its centre to its points.
void AddStars(QuadList& quads, int count, const View& view)
{
    constexpr Color kWarm{1, 0.88f, 0.7f, 1};
    constexpr Color kCool{0.7f, 0.85f, 1, 1};
    constexpr Vec2 kPoints[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};

    const auto time = static_cast<float>(Time::RealNow());
    for (int star = 0; star < count; ++star) {
        Scatter scatter(star);
        const Vec3 direction = scatter.Direction();
        const float ahead = glm::dot(direction, view.forward);
        const Vec2 place = Vec2(glm::dot(direction, view.right), glm::dot(direction, view.up)) / SkyExtent(view) / ahead;
        if (ahead <= 0 || std::abs(place.x) > 1 || std::abs(place.y) > 1)
            continue;

        const float rank = std::pow(scatter.Next(), 6.0f);
        const Vec2 size = Vec2(view.halfExtent.y / view.halfExtent.x, 1) * (0.006f + 0.009f * rank);
        Color color = Lerp(kWarm, kCool, scatter.Next());
        color.a = (0.6f + 0.8f * rank) * (0.8f + 0.2f * std::sin(time * (1 + 2 * scatter.Next()) + star));
        const QuadVertex centre{OnSkyPlane(view, place), {}, PackColor(color, 1)};
        const auto point = [&](int index) { return QuadVertex{OnSkyPlane(view, place + kPoints[index] * size), {}, {}}; };
        quads.Add(nullptr, {centre, point(0), point(1), point(2)});
        quads.Add(nullptr, {centre, point(2), point(3), point(4)});
    }
}

} // namespace

void AddSky(QuadList& quads, const Sky& sky, const View& view)
{
    AddGradient(quads, sky, view);
    AddStars(quads, sky.stars, view);
}

} // namespace brumvex
