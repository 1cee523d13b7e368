#pragma once

#include "engine/base/Math.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace brumvex {

class Font;
class Texture;

/// The letters drawn so far, each at the exact size at which it was needed.
class GlyphCache {
public:
    GlyphCache();
    ~GlyphCache();

    struct Glyph {
        const Texture* texture = nullptr; ///< Null for a blank
        Vec2 min{}, max{};                ///< Pixels from the pen, y up
        Vec2 uvMin{}, uvMax{};            ///< Of those two corners
    };
    /// `size` and `outline` are in pixels.
    const Glyph& Get(const Font& font, char32_t letter, float size, float outline);

    /// Starts afresh if sizes that are no longer needed have piled up. Call it between frames.
    void Tidy();

    /// Changes whenever the glyphs handed out so far become invalid.
    int Generation() const { return _generation; }

private:
    Glyph Add(const Font& font, char32_t letter, float size, float outline);

    std::map<std::tuple<const Font*, char32_t, int, int>, Glyph> _glyphs;
    std::vector<std::unique_ptr<Texture>> _pages;
    int _x = 0; ///< The next free place on the last page's open shelf
    int _y = 0;
    int _shelfHeight = 0;
    int _generation = 0;
};

} // namespace brumvex
