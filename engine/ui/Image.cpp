/*
 * Turns an image's sprite and settings into textured quads. Paint skips what would not show and
 * picks the sprite, then Draw chooses between a sector for a round fill, nine slices for a sprite
 * with borders, and one plain quad. Places are passed about as shares from (0, 0) to (1, 1), which
 * serve for the rectangle and the sprite alike.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Register.h"
#include "engine/ui/Painter.h"

namespace brumvex {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

Vec2 BorderSize(const Sprite& sprite)
{
    const auto border = sprite.Borders();
    return {border.left + border.right, border.bottom + border.top};
}

bool IsSliced(const Sprite& sprite)
{
    return BorderSize(sprite) != Vec2(0);
}

/// `share` goes from (0, 0) at the bottom left of `rect` to (1, 1) at its top right.
Rect PartOf(const Rect& rect, const Rect& share)
{
    return {rect.min + share.min * rect.Size(), rect.min + share.max * rect.Size()};
}

Rect FilledShare(FillFrom from, float fill)
{
    // A fill of 0.25 from the right gives 0.75 to 1. Round fills get here only when full, and the
    // default then gives the whole.
    switch (from) {
    case FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
    case FillFrom::Bottom: return {{0, 0}, {1, fill}};
    case FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
    default: return {{0, 0}, {fill, 1}};
    }
}

/// Draws parts of one sprite in one colour.
struct Brush {
    Painter& painter;
    const Sprite& sprite;
    Color color;
    float glow;

    void Plain(const Rect& rect, const Rect& share) const
    {
        painter.Fill(sprite.GetTexture(), rect, {sprite.Uv(share.min), sprite.Uv(share.max)}, color, glow);
    }

    void Sliced(const Rect& rect, float borderScale) const
    {
        const auto border = sprite.Borders();
        const Vec2 low(border.left, border.bottom);
        const Vec2 high(border.right, border.top);

        // Where the borders do not fit, they shrink. Along an axis without any, the picture keeps its proportions.
        Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, Vec2(1e-3f)));
        // IsSliced has made sure of a border on one axis at least, so the last division is not by
        // zero. With left and right borders of 16 in a sprite 64 high, a rectangle of 100 by 32
        // gets a scale of 0.5 and ends 8 wide, whatever `borderScale` says.
        for (const int axis : {0, 1})
            if (low[1 - axis] + high[1 - axis] == 0)
                scale[axis] = std::min(rect.Size()[1 - axis] / sprite.Size()[1 - axis],
                                       rect.Size()[axis] / (low[axis] + high[axis]));

        const Vec2 edges[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
        const Vec2 shares[] = {{0, 0}, low / sprite.Size(), 1.0f - high / sprite.Size(), {1, 1}};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Plain({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                      {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
    }

    /// Between two angles, in degrees clockwise from the top.
    void Sector(const Rect& rect, float from, float to) const
    {
        // Stretches the ray to the edge of the unit square: 0 degrees gives (0.5, 1), and 45
        // degrees gives (1, 1).
        const auto rim = [](float degrees) {
            const Vec2 ray(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
            return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
        };
        while (from < to) {
            // Cuts the sector at the corners (45, 135 and so on), as the edge is straight only
            // between them. From 45 itself the next is 135, so the loop moves on.
            const float nextCorner = (std::floor((from + 45) / 90) + 1) * 90 - 45;
            const float end = std::min(to, nextCorner);
            // Repeating the last point makes a triangle of the quad.
            const Vec2 shares[] = {{0.5f, 0.5f}, rim(from), rim(end), rim(end)};
            std::array<Vec2, 4> corners, uvs;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                corners[i] = rect.min + shares[i] * rect.Size();
                uvs[i] = sprite.Uv(shares[i]);
            }
            painter.Fill(sprite.GetTexture(), corners, uvs, color, glow);
            from = end;
        }
    }
};

void Draw(const Image& image, const Brush& brush, Rect rect)
{
    const Sprite& sprite = brush.sprite;
    Rect shown = kWhole;
    if (sprite && (image.keepAspect || image.cover)) {
        // A sprite of 100 by 100 in a rectangle of 200 by 100 has `fits` of (2, 1). Keeping the
        // aspect gives a share of (0.5, 1) and narrows the rectangle; covering gives (1, 0.5) and
        // cuts the sprite. With both set, covering wins.
        const Vec2 fits = rect.Size() / sprite.Size();
        const Vec2 share = image.cover ? fits / std::max(fits.x, fits.y) : std::min(fits.x, fits.y) / fits;
        Rect& cut = image.cover ? shown : rect;
        cut = PartOf(cut, {0.5f - share / 2.0f, 0.5f + share / 2.0f});
    }

    const float fill = Clamp01(image.fill);
    if (fill < 1 && (image.fillFrom == FillFrom::Clockwise || image.fillFrom == FillFrom::Anticlockwise)) {
        // An anticlockwise fill is drawn clockwise from further back: a quarter at angle 0 runs
        // from 270 to 360.
        const float from = Repeat(image.fillAngle - (image.fillFrom == FillFrom::Clockwise ? 0 : fill * 360), 360);
        return brush.Sector(rect, from, from + fill * 360);
    }

    const Rect filled = FilledShare(image.fillFrom, fill);
    // Slices are fitted into the filled part, so a bar keeps both its ends; a plain picture is cut
    // off instead.
    if (IsSliced(sprite))
        brush.Sliced(PartOf(rect, filled), image.borderScale);
    else
        brush.Plain(PartOf(rect, filled), PartOf(shown, filled));
}

} // namespace

REGISTER_COMPONENT(Image)

float Image::PreferredWidth()
{
    return sprite.Size().x;
}

float Image::PreferredHeight(float width)
{
    return sprite && keepAspect ? width * sprite.Size().y / sprite.Size().x : sprite.Size().y;
}

void Image::Paint(Painter& painter)
{
    const Appearance& look = painter.Look();
    const Rect& rect = look.widget->LastRect();
    // The negated test refuses a NaN fill as well.
    if (color.a <= 0 || !(fill > 0) || rect.Size().x <= 0 || rect.Size().y <= 0)
        return;

    const Sprite& shown = look.standIn ? *look.standIn : sprite;
    Draw(*this, {painter, shown, color, glow}, rect);
    // A highlight is the same shape once more on top, at full glow and with its alpha scaled down.
    if (look.highlight > 0)
        Draw(*this, {painter, shown, color.WithAlpha(color.a * look.highlight), 1}, rect);
}

} // namespace brumvex
