/*
 * Turns shapes given in a widget's own units into quads for the `QuadList`. A painter applies the
 * matrix and tint of the one `Appearance` it refers to, so that must outlive it. The free
 * functions convert rectangles and points between a widget's space and pixels, for clipping and
 * for finding what a pointer is on.
 */
#include "engine/ui/Painter.h"

#include "engine/render/QuadList.h"

namespace brumvex {
namespace {

Vec3 Project(Vec2 point, const Mat4& matrix)
{
    return matrix[0] * point.x + matrix[1] * point.y + matrix[3];
}

// Runs min, top left, max, bottom right. The slanting `Fill` moves indices 1 and 2 as the top
// edge, and texture corners must keep the same order.
std::array<Vec2, 4> Corners(const Rect& rect)
{
    return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

} // namespace

Rect BoundsOf(const Rect& rect, const Mat4& matrix)
{
    const Vec2 middle = Project(rect.Center(), matrix);
    // Absolute columns give the reach of a turned rectangle: 4 by 2, turned a quarter, has half
    // extents (1, 2).
    const Vec2 half = (glm::abs(Vec2(matrix[0])) * rect.Size().x + glm::abs(Vec2(matrix[1])) * rect.Size().y) * 0.5f;
    return {middle - half, middle + half};
}

Rect Overlap(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

std::optional<Vec2> Unproject(Vec2 pixel, const Mat4& matrix)
{
    const glm::mat2 plane(matrix);
    if (std::abs(glm::determinant(plane)) < 1e-8f)
        return {};
    return glm::inverse(plane) * (pixel - Vec2(matrix[3]));
}

void Appearance::ClipTo(const Rect& rect)
{
    const Rect pixels = BoundsOf(rect, matrix);
    clip = clip ? Overlap(*clip, pixels) : pixels;
}

float Painter::ActualDensity() const
{
    return _onScreen ? glm::length(Vec2(_appearance.matrix[1])) : _density;
}

Vec2 Painter::Snap(Vec2 point) const
{
    const Mat4& matrix = _appearance.matrix;
    const Vec2 scale(matrix[0].x, matrix[1].y);
    if (!_onScreen || matrix[0].y != 0 || scale.x <= 0 || scale.y <= 0)
        return point;
    // At scale 2 and offset 0.5, 3.1 lands on pixel 6.7, rounds to 7 and comes back as 3.25.
    return (glm::round(point * scale + Vec2(matrix[3])) - Vec2(matrix[3])) / scale;
}

void Painter::Fill(const Texture* texture, const Rect& rect, const Rect& uv, Color color, float glow, float slant)
{
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y)
        return;
    auto corners = Corners(rect);
    corners[1].x += slant;
    corners[2].x += slant;
    Fill(texture, corners, Corners(uv), color, glow);
}

void Painter::Fill(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                   Color color, float glow)
{
    std::array<Vec3, 4> placed;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        placed[i] = Project(corners[i], _appearance.matrix);
        if (_onScreen)
            placed[i].z = 0;
    }
    _quads.Add(texture, placed, uvs, color * _appearance.tint, glow);
}

} // namespace brumvex
