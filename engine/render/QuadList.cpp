/*
 * Gathers textured quads into one vertex array and groups neighbours into batches for the
 * renderer. The Add overloads pass their work down to the first one, which extends the last batch
 * or opens a new one. It reads the innermost clip at that moment, so a clip has to be pushed
 * before the quads that it confines.
 */
#include "engine/render/QuadList.h"

#include "engine/render/Sprite.h"
#include "engine/render/gl/Renderer.h"

namespace brumvex {

std::array<std::uint8_t, 4> PackColor(const Color& color, float glow)
{
    const auto byte = [](float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); };
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // The colour is multiplied by alpha, and glow then lowers the alpha alone. White at alpha 0.5
    // packs to 128, 128, 128, 128 without glow, and to 128, 128, 128, 0 with a glow of 1.
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha * (1 - glow))};
}

void QuadList::Add(const Texture* texture, const std::array<QuadVertex, 4>& corners)
{
    const std::optional<Clip> clip = _clips.empty() ? std::nullopt : std::optional(_clips.back());
    // The new batch's first quad is counted from the vertices, so this must come before the
    // insertion below.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != clip)
        _batches.push_back({texture, clip, static_cast<int>(_vertices.size() / 4), 0});
    ++_batches.back().quadCount;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

void QuadList::Add(const Texture* texture, const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs,
                   const Color& color, float glow)
{
    if (color.a <= 0)
        return;
    const auto packed = PackColor(color, glow);
    const auto corner = [&](int index) { return QuadVertex{corners[index], uvs[index], packed}; };
    Add(texture, {corner(0), corner(1), corner(2), corner(3)});
}

void QuadList::Add(const Sprite& sprite, Vec3 centre, Vec3 right, Vec3 up, const Color& color, float glow)
{
    Add(sprite.GetTexture(), {centre - right - up, centre - right + up, centre + right + up, centre + right - up},
        sprite.Uvs(), color, glow);
}

void QuadList::PushClip(Vec2 min, Vec2 max)
{
    const Clip outer = _clips.empty() ? Clip{min, max} : _clips.back();
    // Nested clips intersect: 50 to 200 inside 0 to 100 leaves 50 to 100.
    _clips.push_back({glm::max(min, outer.min), glm::min(max, outer.max)});
}

void QuadList::PopClip()
{
    _clips.pop_back();
}

void QuadList::Clear()
{
    _vertices.clear();
    _batches.clear();
    _clips.clear();
}

void QuadList::DrawOnScreen() const
{
    if (!Empty())
        gl::Renderer::Instance().DrawOnScreen(*this);
}

} // namespace brumvex
