#pragma once

#include "engine/base/Math.h"
#include "engine/ui/text/Markup.h"

#include <limits>
#include <vector>

namespace brumvex {

class Font;

/// A text broken into lines. Its origin is its top left corner, and y runs up.
struct Paragraph {
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    struct Style {
        const Font* font = nullptr;
        float size = 24;
        float lineSpacing = 1;
        bool wrap = true;
    };
    struct Glyph {
        int letter; ///< Index into the markup
        float x;    ///< Of the pen, from the start of its line
        float width;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0; ///< Without trailing spaces
        float baseline = 0;
    };

    std::vector<Line> lines;
    Vec2 extent{};
    float fontSize = 0;
    bool splitsAWord = false; ///< Some word was too long for a line of its own

    /// Breaks lines at spaces and after hyphens.
    static Paragraph Set(const Markup& markup, const Style& style, float width = kNoLimit);

    /// The same, at the largest size down to `smallest` at which it fits the box with every word whole. A word that
    /// the wrap would leave alone on the last line gets company: the lines are narrowed as long as their count holds.
    static Paragraph Fit(const Markup& markup, Style style, Vec2 box, float smallest);

    bool Fits(Vec2 box) const;
    /// The last of several lines, wrapped there rather than broken by the text, holds a single word.
    bool LeavesAWordAlone(const Markup& markup) const;
};

} // namespace brumvex
