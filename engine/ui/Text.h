#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Localisation.h"

#include <memory>

namespace brumvex {

/// Shows UTF-8 text in its widget's rectangle. It understands `<b>`, `<i>`, `<s>`, `<u>`, `<br>`, `<color=#ff8800>`,
/// `<color=red>`, `<size=30>`, `<size=80%>` and `<link=address>`. `Text: {<<: $text.title, key: PAUSE}`
class Text : public Graphic {
public:
    std::string text;
    TextKey key;        ///< If set, `text` is filled from it at creation and whenever the language changes
    std::string font;   ///< A name in content/fonts.yaml; empty is the first
    float size = 24;    ///< Units to the em
    float minSize = 10; ///< It shrinks as far as this to fit
    Anchor align;
    bool wrap = true;
    bool capitals = false;
    bool tags = true; ///< Off shows tags as they are written
    float lineSpacing = 1;
    float outline = 0; ///< Its width at full size
    float shadow = 0;  ///< How far the outline reaches down beyond that
    Color outlineColor = kBlack;

    FIELDS(Text, text, key, font, size, minSize, align, wrap, capitals, tags, lineSpacing, outline, shadow,
           outlineColor)

    Text();
    ~Text() override;

    /// The same as writing `text`, but a subclass can watch it.
    virtual void SetText(std::string value) { text = std::move(value); }
    /// Shows that key's text from now on, in whatever language.
    void SetKey(std::string newKey);

    /// What the player reads: the text without its tags.
    std::string PlainText();
    /// The size that it takes at full font size: as wide as its longest line, or wrapped to its widget's width.
    float PreferredWidth() override;
    float PreferredHeight();
    float PreferredHeight(float width) override;
    /// Whether it sticks out of its rectangle, as last laid out, even at its smallest size.
    bool Overflows();
    /// As last laid out: the font size that it shrank to, its count of lines, and whether the last holds a lone word.
    float ShownSize();
    int ShownLines();
    bool LeavesAWordAlone();
    /// The address of the link under a pixel.
    std::optional<std::string> LinkAt(Vec2 pixel);

    /// For a text field: draws a caret before that letter; -1 for none.
    void ShowCaret(int letter) { _caret = letter; }

    void Paint(Painter& painter) override;
    void AfterLoad(const Node& written);

protected:
    void OnCreate() override;

private:
    class Typeset;

    Typeset& Current();
    void FollowKey();
    void PaintCaret(Painter& painter);

    std::unique_ptr<Typeset> _typeset;
    int _caret = -1;
};

} // namespace brumvex
