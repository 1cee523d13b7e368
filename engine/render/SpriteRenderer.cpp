#include "engine/render/SpriteRenderer.h"

#include "engine/render/QuadList.h"
#include "engine/scene/Register.h"

namespace brumvex {
namespace {

/// Where a hand that has turned so far clockwise from the top meets the edge of the unit square.
Vec2 EdgePoint(float degrees)
{
    const Vec2 hand(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

} // namespace

REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::AddQuads(QuadList& quads, const Viewpoint& view) const
{
    const Mat4& toWorld = Owner().WorldMatrix();
    Vec3 right = toWorld[0];
    Vec3 up = toWorld[facing == Facing::Ground ? 2 : 1];
    if (facing == Facing::Camera) {
        right = view.right * Length(right);
        up = view.up * Length(up);
    }
    const auto add = [&](std::array<Vec2, 4> points) {
        std::array<Vec3, 4> corners;
        for (int corner = 0; Vec2& point : points) {
            const Vec2 offset = (point - pivot) * size;
            corners[corner++] = Position() + right * offset.x + up * offset.y;
            point = sprite.Uv(point);
        }
        quads.Add(sprite.GetTexture(), corners, points, color, glow);
    };

    if (arc1 <= 0 && arc2 <= 0) {
        const float shown = Clamp01(fill);
        return add({{{0, 0}, {0, 1}, {shown, 1}, {shown, 0}}});
    }

    // One triangle for each side of the square that the arc passes.
    const float end = 360 - std::max(arc2, 0.0f);
    for (float from = std::max(arc1, 0.0f); from < end;) {
        const float to = std::min(std::floor((from + 45) / 90) * 90 + 45, end);
        add({Vec2(0.5f), EdgePoint(from), EdgePoint(to), EdgePoint(to)});
        from = to > from ? to : end;
    }
}

} // namespace brumvex
