#include "engine/ui/text/Paragraph.h"

#include "engine/ui/text/Font.h"

#include <algorithm>
#include <cmath>

namespace brumvex {
namespace {

constexpr float kLineHeight = 1.2f; ///< Ems
constexpr float kSlack = 0.01f;     ///< A box made to measure must not wrap through rounding
constexpr float kAloneShare = 0.5f; ///< Of the line above, that a lone last word looks left behind in
constexpr int kBalanceSteps = 12;   ///< Halvings of the width between half and all of it: well under a pixel

/// Fills one line from `first` on, and returns where the next one starts.
int FillLine(Paragraph& paragraph, const Markup& markup, const Paragraph::Style& style, float width, int first)
{
    auto& glyphs = paragraph.lines.emplace_back().glyphs;
    float pen = 0;
    int lastBreak = first;
    for (int i = first; i < std::ssize(markup.letters); ++i) {
        const auto& letter = markup.letters[i];
        if (letter.code == '\n')
            return i + 1;

        const Font& font = letter.bold ? *style.font->bold : *style.font;
        const float advance = font.Advance(letter.code) * letter.scale * style.size;
        if (style.wrap && letter.code != ' ' && i > first && pen + advance > width + kSlack) {
            paragraph.splitsAWord |= lastBreak == first;
            const int next = lastBreak == first ? i : lastBreak;
            glyphs.resize(next - first);
            return next;
        }
        glyphs.push_back({i, pen, advance});
        pen += advance;
        if (letter.code == ' ' || (letter.code == '-' && i > lastBreak))
            lastBreak = i + 1;
    }
    return static_cast<int>(markup.letters.size());
}

} // namespace

Paragraph Paragraph::Set(const Markup& markup, const Style& style, float width)
{
    Paragraph paragraph{.fontSize = style.size};
    for (int next = 0; next < std::ssize(markup.letters);) {
        next = FillLine(paragraph, markup, style, width, next);

        Line& line = paragraph.lines.back();
        float scale = line.glyphs.empty() ? 1 : 0;
        for (const Glyph& glyph : line.glyphs) {
            scale = std::max(scale, markup.letters[glyph.letter].scale);
            if (markup.letters[glyph.letter].code != ' ')
                line.width = glyph.x + glyph.width;
        }

        // Capitals sit in the middle of their line, so that a label looks centred on its button.
        const float height = kLineHeight * style.lineSpacing * scale * style.size;
        line.baseline = -paragraph.extent.y - (height + style.font->CapHeight() * scale * style.size) / 2;
        paragraph.extent = {std::max(paragraph.extent.x, line.width), paragraph.extent.y + height};
    }
    return paragraph;
}

namespace {

Paragraph Balance(const Markup& markup, const Paragraph::Style& style, Paragraph paragraph)
{
    if (!style.wrap || !paragraph.LeavesAWordAlone(markup))
        return paragraph;
    // The narrowest width that keeps the count of lines spreads the words evenly over them.
    const std::size_t count = paragraph.lines.size();
    float fits = paragraph.extent.x;
    float tooNarrow = fits / 2;
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float width = (fits + tooNarrow) / 2;
        const Paragraph narrower = Paragraph::Set(markup, style, width);
        if (narrower.lines.size() == count && !narrower.splitsAWord)
            fits = width;
        else
            tooNarrow = width;
    }
    Paragraph balanced = Paragraph::Set(markup, style, fits);
    return balanced.LeavesAWordAlone(markup) ? paragraph : balanced;
}

} // namespace

Paragraph Paragraph::Fit(const Markup& markup, Style style, Vec2 box, float smallest)
{
    while (true) {
        auto paragraph = Set(markup, style, box.x);
        if (paragraph.Fits(box) || style.size <= smallest)
            return Balance(markup, style, std::move(paragraph));
        style.size = std::max(smallest, std::ceil(style.size) - 1);
    }
}

bool Paragraph::LeavesAWordAlone(const Markup& markup) const
{
    if (lines.size() < 2 || lines.back().glyphs.empty())
        return false;
    const std::vector<Glyph>& last = lines.back().glyphs;
    const int first = last.front().letter;
    if (first > 0 && markup.letters[first - 1].code == '\n')
        return false;
    const auto inside = std::ranges::find_if(last, [&](const Glyph& glyph) {
        return markup.letters[glyph.letter].code == ' ' && glyph.x + glyph.width < lines.back().width;
    });
    // A long word on a line of its own reads well enough; a short one left behind looks like a mistake.
    return inside == last.end() && lines.back().width < kAloneShare * lines[lines.size() - 2].width;
}

bool Paragraph::Fits(Vec2 box) const
{
    // The air above the first line and below the last may stick out.
    const float air = (kLineHeight - 1) * fontSize;
    return !splitsAWord && extent.x <= box.x + kSlack && extent.y - air <= box.y + kSlack;
}

} // namespace brumvex
