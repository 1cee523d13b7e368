/*
 * Measures, fits and paints a text, and keeps it in step with its key when the language changes.
 * Each measurement and each paint goes through `Current`, which hands out a `Typeset` and builds a
 * new one once a field that shapes the text differs. The typeset sets paragraphs only when asked
 * and keeps the last result for each kind of question. Painting, links and the caret share
 * `ForEachLetter`, so they agree on where letters lie.
 */
#include "engine/ui/Text.h"

#include "engine/base/Services.h"
#include "engine/scene/Register.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/GlyphCache.h"
#include "engine/ui/text/Paragraph.h"

namespace brumvex {
namespace {

// In ems.
constexpr float kSlant = 0.2f;
constexpr float kRuleWidth = 0.08f;
constexpr float kUnderlineHeight = -0.14f;
constexpr float kStrikeHeight = 0.33f;
constexpr float kDescent = 0.25f;
constexpr float kAscent = 0.95f;

constexpr float kLargestGlyph = 320; ///< Pixels to the em; beyond it letters are magnified

/// A letter where it is drawn.
struct PlacedLetter {
    // Refers into the typeset's markup, so a placed letter must not outlive the visit.
    const Markup::Letter& letter;
    int index;
    Vec2 pen;
    float width;
    float em;

    Rect Rule(float height) const
    {
        // The width is in units already, while heights are in ems: at an em of 20, the strike rule
        // runs from 5.8 to 7.4 above the pen.
        return {pen + Vec2(0, height - kRuleWidth / 2) * em, pen + Vec2(width, (height + kRuleWidth / 2) * em)};
    }
    Rect Cell() const { return {pen - Vec2(0, kDescent * em), pen + Vec2(width, kAscent * em)}; }
};

} // namespace

/// What has been worked out from the text's fields, kept for as long as they stay the same.
class Text::Typeset {
public:
    explicit Typeset(const Text& from)
        : markup(from.tags ? Markup::Parse(from.text, from.size) : Markup::Plain(from.text)),
          style{&Service<Fonts>().Get(from.font), from.size, from.lineSpacing, from.wrap}, _text(from.text),
          _font(from.font), _minSize(from.minSize), _tags(from.tags), _capitals(from.capitals)
    {
        if (_capitals)
            markup.Capitalise();
    }

    // Alignment, colours, outline and caret are left out, since they are applied at painting. A
    // new field that changes the breaking or size of lines must be compared here, or the old
    // setting stays in use.
    bool Matches(const Text& other) const
    {
        return _text == other.text && style.size == other.size && _font == other.font && style.wrap == other.wrap &&
               style.lineSpacing == other.lineSpacing && _minSize == other.minSize && _tags == other.tags &&
               _capitals == other.capitals;
    }

    Vec2 NaturalSize()
    {
        if (!_natural)
            _natural = Paragraph::Set(markup, style).extent;
        return *_natural;
    }

    float HeightAt(float width)
    {
        // A width that holds the unwrapped text needs no second setting.
        if (width >= NaturalSize().x)
            return NaturalSize().y;
        // Only the last width is remembered. It starts at -1, so that a width of 0 is still worked
        // out the first time.
        if (std::exchange(_wrapped.x, width) != width)
            _wrapped.y = Paragraph::Set(markup, style, width).extent.y;
        return _wrapped.y;
    }

    const Paragraph& FittedTo(Vec2 box)
    {
        if (std::exchange(_box, box) != box)
            _fitted = Paragraph::Fit(markup, style, box, _minSize);
        return _fitted;
    }

    template <class Visitor>
    void ForEachLetter(const Rect& rect, Vec2 alignment, Visitor visit)
    {
        const Paragraph& paragraph = FittedTo(rect.Size());
        // Shares out the spare height: a paragraph of 40 in a rectangle of 100, aligned to 0.5,
        // starts 30 below the top. At 1 it touches the top, at 0 the bottom.
        const float top = rect.max.y - (rect.Size().y - paragraph.extent.y) * (1 - alignment.y);
        for (const auto& line : paragraph.lines) {
            const float left = rect.min.x + (rect.Size().x - line.width) * alignment.x;
            for (const auto& glyph : line.glyphs) {
                const auto& letter = markup.letters[glyph.letter];
                visit(PlacedLetter{letter,
                                   glyph.letter,
                                   {left + glyph.x, top + line.baseline},
                                   glyph.width,
                                   paragraph.fontSize * letter.scale});
            }
        }
    }

    Markup markup;
    Paragraph::Style style;
    float lastDensity = 0;

private:
    std::string _text;
    std::string _font;
    float _minSize;
    bool _tags;
    bool _capitals;

    std::optional<Vec2> _natural;
    Vec2 _wrapped{-1, 0};
    Vec2 _box{-1, -1};
    Paragraph _fitted;
};

REGISTER_COMPONENT(Text)

Text::Text()
{
    catchesPointer = false;
}

// Defined here because `Typeset` has to be complete where its owning pointer is destroyed.
Text::~Text() = default;

void Text::AfterLoad(const Node& written)
{
    if (!Service<Fonts>().Has(font))
        written["font"].Fail(fmt::format("fonts.yaml has no font '{}'", font));
}

void Text::OnCreate()
{
    WidgetPart::OnCreate();
    Localisation::Instance().languageChanged.Add(this, &Text::FollowKey);

    // What was written before its object was first active stays.
    if (text.empty())
        FollowKey();
}

void Text::FollowKey()
{
    // A text without a key was written directly, and a change of language must not wipe it.
    if (!key.empty())
        SetText(key.Localised());
}

void Text::SetKey(std::string newKey)
{
    key = std::move(newKey);
    // Unlike `FollowKey`, this also takes an empty key, which empties the text.
    SetText(key.Localised());
}

Text::Typeset& Text::Current()
{
    // Compared on each call, so fields can be written without notice. A reference from an earlier
    // call is dead once a field has changed and this is called again.
    if (!_typeset || !_typeset->Matches(*this))
        _typeset = std::make_unique<Typeset>(*this);
    return *_typeset;
}

std::string Text::PlainText()
{
    return Current().markup.ToString();
}

float Text::PreferredWidth()
{
    return Current().NaturalSize().x;
}

float Text::PreferredHeight()
{
    // Wraps at the widget's present width, so that has to be settled before the height is asked
    // for.
    return PreferredHeight(GetWidget().Size().x);
}

float Text::PreferredHeight(float width)
{
    return Current().HeightAt(width);
}

bool Text::Overflows()
{
    const Vec2 box = GetWidget().LastRect().Size();
    return !Current().FittedTo(box).Fits(box);
}

float Text::ShownSize()
{
    return Current().FittedTo(GetWidget().LastRect().Size()).fontSize;
}

int Text::ShownLines()
{
    return int(Current().FittedTo(GetWidget().LastRect().Size()).lines.size());
}

bool Text::LeavesAWordAlone()
{
    Typeset& typeset = Current();
    return typeset.FittedTo(GetWidget().LastRect().Size()).LeavesAWordAlone(typeset.markup);
}

std::optional<std::string> Text::LinkAt(Vec2 pixel)
{
    const Vec2 point = GetWidget().ScreenToLocal(pixel);
    Typeset& typeset = Current();
    std::optional<std::string> link;
    typeset.ForEachLetter(GetWidget().LastRect(), align.Middle(), [&](const PlacedLetter& placed) {
        // A letter's whole cell counts, not just its strokes. Where two cells overlap, the later
        // letter wins.
        if (placed.letter.link >= 0 && placed.Cell().Contains(point))
            link = typeset.markup.links[placed.letter.link];
    });
    return link;
}

void Text::Paint(Painter& painter)
{
    // An empty text still goes on if it has a caret to show.
    if (color.a <= 0 || size <= 0 || (text.empty() && _caret < 0))
        return;
    Typeset& typeset = Current();
    const Rect& rect = GetWidget().LastRect();

    // Letters are drawn for the pixels they take, except while their scale moves: that would fill the cache.
    const float actual = painter.ActualDensity();
    const float before = std::exchange(typeset.lastDensity, actual);
    // A fresh typeset has a density of 0 and counts as steady, so the first paint is sharp at
    // once.
    const bool steady = before == 0 || std::abs(before - actual) < 1e-4f;
    // At a size of 400 and a density of 1 this gives 0.8: glyphs are made at 320 pixels, and the
    // division by the density below enlarges their quads to full size.
    const float density = std::min(steady ? actual : painter.Density(), kLargestGlyph / size);
    if (density <= 0)
        return;

    auto& glyphs = Service<GlyphCache>();
    const auto paintPass = [&](float growth, float drop, std::optional<Color> ink) {
        typeset.ForEachLetter(rect, align.Middle(), [&](const PlacedLetter& placed) {
            const Markup::Letter& letter = placed.letter;
            const Font& face = letter.bold ? *typeset.style.font->bold : *typeset.style.font;
            // Outline and shadow shrink with the letter: at a size of 40, a letter with an em of
            // 20 gets half of each.
            const float share = placed.em / size;
            const auto& glyph = glyphs.Get(face, letter.code, placed.em * density, growth * share * density);
            // A letter's own colour still fades with the text, through the product of both alphas.
            const Color own = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;

            const float slant = letter.italic ? kSlant : 0;
            // `Fill` slants from the quad's bottom edge, not from the baseline. The shift makes up
            // for it: an italic glyph that reaches 10 units below the baseline moves 2 to the
            // left.
            const Vec2 pen = painter.Snap(placed.pen - Vec2(-slant * glyph.min.y / density, drop * share));
            const Rect quad{pen + glyph.min / density, pen + glyph.max / density};
            painter.Fill(glyph.texture, quad, {glyph.uvMin, glyph.uvMax}, ink.value_or(own), 0, slant * quad.Size().y);
            // Rules belong to the letter pass alone; the shadow and outline passes bring an ink
            // and skip them.
            if (!ink && letter.struck)
                painter.Fill(nullptr, placed.Rule(kStrikeHeight), {}, own);
            if (!ink && letter.underlined)
                painter.Fill(nullptr, placed.Rule(kUnderlineHeight), {}, own);
        });
    };

    // The passes overlap, so the dark ones fade faster, or a fading text would turn dark.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * color.a * painter.Look().tint.a);
    // The order matters, as later passes cover earlier ones. With the letters in a pass of their
    // own, no outline lies over a neighbouring letter. The shadow grows by the outline too, to
    // match the outlined shape.
    if (shadow > 0)
        paintPass(outline, shadow, ink);
    if (outline > 0)
        paintPass(outline, 0, ink);
    paintPass(0, 0, {});
    if (_caret >= 0)
        PaintCaret(painter);
}

void Text::PaintCaret(Painter& painter)
{
    const Rect& rect = GetWidget().LastRect();
    Vec2 middle(Lerp(rect.min.x, rect.max.x, align.Middle().x), rect.Center().y);
    Current().ForEachLetter(rect, align.Middle(), [&](const PlacedLetter& placed) {
        // Letters before the caret offer their right edge, and the letter at the caret its left
        // one. With the caret at 3 after three letters, the right edge of index 2 remains.
        if (placed.index <= _caret)
            middle.x = placed.pen.x + (placed.index < _caret ? placed.width : 0);
    });
    // Uses the written size even if the text was fitted smaller: at 50 the caret is 4 wide and 50
    // high.
    const Vec2 half = Vec2(kRuleWidth, 1) * size / 2.0f;
    painter.Fill(nullptr, Rect{middle - half, middle + half}, {}, color);
}

} // namespace brumvex
