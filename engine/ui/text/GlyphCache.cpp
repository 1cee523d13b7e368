/*
 * Draws letters on demand and packs them into square pages, so that a repeated request costs one
 * map lookup. Get rounds the sizes to form the key, and Add draws what is missing onto the last
 * page's open shelf. Tidy drops glyphs and pages together, as each glyph points into a page, and
 * raises the generation so that holders know to fetch theirs again.
 */
#include "engine/ui/text/GlyphCache.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <cmath>

namespace brumvex {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 12;
constexpr float kStepsPerPixel = 4;
constexpr int kGap = 2;

} // namespace

GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

const GlyphCache::Glyph& GlyphCache::Get(const Font& font, char32_t letter, float size, float outline)
{
    // Quarter-pixel steps: 17.1 * 4 = 68.4 rounds to 68, so the letter is drawn at 17 and shares
    // its entry with every size that rounds to 68.
    const int sizeSteps = static_cast<int>(std::lround(size * kStepsPerPixel));
    const int outlineSteps = static_cast<int>(std::lround(outline * kStepsPerPixel));
    const auto [known, isNew] = _glyphs.try_emplace({&font, letter, sizeSteps, outlineSteps});
    if (isNew)
        known->second = Add(font, letter, sizeSteps / kStepsPerPixel, outlineSteps / kStepsPerPixel);
    return known->second;
}

GlyphCache::Glyph GlyphCache::Add(const Font& font, char32_t letter, float size, float outline)
{
    const auto bitmap = font.Draw(letter, size, outline);
    const int width = bitmap.width + kGap;
    const int height = bitmap.height + kGap;
    // The null texture is cached like any other result, so a blank is not drawn again.
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSide)
        return {};

    if (_x + width > kPageSide) {
        _x = 0;
        _y += std::exchange(_shelfHeight, 0);
    }
    // Tested after the shelf change, which may have raised `_y`. With no pages, as after Tidy, it
    // also resets the pen.
    if (_pages.empty() || _y + height > kPageSide) {
        _pages.push_back(std::make_unique<Texture>(kPageSide, kPageSide, Texture::Format::Coverage));
        _x = _y = _shelfHeight = 0;
    }
    _pages.back()->Write(_x + 1, _y + 1, bitmap.width, bitmap.height, bitmap.coverage);

    // The quad takes in the clear rim, which keeps a scaled or turned letter's edge soft.
    const Glyph glyph{_pages.back().get(), Vec2(bitmap.left - 1, bitmap.top + 1 - height),
                      Vec2(bitmap.left - 1 + width, bitmap.top + 1), Vec2(_x, _y + height) / float{kPageSide},
                      Vec2(_x + width, _y) / float{kPageSide}};
    _x += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return glyph;
}

void GlyphCache::Tidy()
{
    if (_pages.size() <= kMostPages)
        return;
    _glyphs.clear();
    _pages.clear();
    ++_generation;
}

} // namespace brumvex
