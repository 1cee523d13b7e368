#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brumvex::bake {

/// One sprite of an SVG file, as pixels.
struct Drawing {
    std::string name; ///< "icons/ruby"
    int line = 1;     ///< Where its source begins
    int width = 0;    ///< Pixels
    int height = 0;
    float scale = 2;                  ///< Pixels per interface unit
    std::array<int, 4> border{};      ///< The nine-slice border in pixels: left, bottom, right, top
    std::vector<std::uint8_t> pixels; ///< Red, green, blue and straight alpha, in rows from the top
};

/// The text of an SVG file, and its name in the content: "art/icons/loot.svg".
struct SvgSource {
    std::string file;
    std::string text;
};

/// Draws a file: one sprite for each top-level `<symbol>`, named after the folder and its id, or else the whole file as
/// one sprite. The styles and definitions of `shared` are added to the file's own. Throws a ContentError.
///
/// A symbol, or the root for all of them, may say `viewBox`, `data-scale` (pixels per unit), `data-outline` (a dark
/// line of this width around the silhouette) and `data-border` (one, two or four numbers: left, top, right, bottom).
std::vector<Drawing> DrawSprites(const SvgSource& source, const SvgSource& shared);

} // namespace brumvex::bake
