/*
 * Turns tagged UTF-8 into a flat list of styled letters, and back into plain UTF-8. Parser walks
 * the text once: a tag it understands changes the current style, and everything else is decoded
 * and copied out with that style. Colours and sizes sit on stacks, so closing one brings back the
 * one around it, while the other styles are simple switches.
 */
#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <map>

namespace brumvex {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLargestScale = 16;

// Accepts a listed name, "#rrggbb" or "#rrggbbaa"; anything else gives nothing, which leaves the
// tag in the text.
std::optional<Color> ReadColor(std::string_view text)
{
    static const std::map<std::string_view, std::string_view> kNamed{
        {"white", "#ffffff"},  {"black", "#000000"},  {"grey", "#a9b4cf"}, {"red", "#ff5a52"}, {"green", "#8ce843"},
        {"yellow", "#ffdf3d"}, {"orange", "#ffa526"}, {"blue", "#5cc3ff"}, {"cyan", "#8af3ff"}};
    if (const auto named = kNamed.find(text); named != kNamed.end())
        text = named->second;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return {};

    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so reaching the end proves that
    // all were. Eight digits just fill the 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return {};
    // Six digits mean opaque: ff5a52 becomes ff5a52ff, which puts red in the top byte as in the
    // eight-digit form.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// "30", "150%", "+4" or "-4".
std::optional<float> ReadScale(std::string_view text, float fontSize)
{
    // At a font size of 20, "30" and "150%" both give 1.5, "+4" gives 24 / 20 = 1.2 and "-4" gives
    // 0.8.
    const bool relative = text.starts_with('+') || text.starts_with('-');
    const bool percent = text.ends_with('%');
    // Only a plus is cut off, because `from_chars` reads a minus but rejects a plus.
    text = text.substr(text.starts_with('+'));
    text.remove_suffix(percent);

    float number = 0;
    if (text.empty() || std::from_chars(text.begin(), text.end(), number).ptr != text.end())
        return {};
    const float scale = percent ? number / 100 : number / fontSize + (relative ? 1.0f : 0.0f);
    // Zero and negative scales are refused, so "-20" at size 20 is no valid tag; large ones are
    // capped instead.
    return scale > 0 ? std::optional(std::min(scale, kLargestScale)) : std::nullopt;
}

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    Markup Parse(std::string_view text)
    {
        while (!text.empty()) {
            const auto close = text.starts_with('<') ? text.find('>') : text.npos;
            if (close != text.npos && TakeTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1 so that a '<' that opened no tag is taken as text and the
            // loop always moves on. In "< 3 <b>" the first run is "< 3 ", and the next round finds
            // the real tag.
            const auto run = text.substr(0, text.find('<', 1));
            for (const char32_t code : DecodeUtf8(run))
                Add(code);
            text.remove_prefix(run.size());
        }
        return std::move(_result);
    }

private:
    // Takes scale and colour from the top of their stacks for each letter, so Nest need not touch
    // `_style`.
    void Add(char32_t code)
    {
        _style.code = code;
        _style.scale = _scales.empty() ? 1 : _scales.back();
        _style.color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        _result.letters.push_back(_style);
    }

    // Returns whether the tag was understood. An opening tag needs a readable value; a closing one
    // always counts, even when the stack is empty.
    template <class T>
    static bool Nest(std::vector<T>& stack, bool opens, std::optional<T> value)
    {
        if (opens && value)
            stack.push_back(*value);
        else if (!opens && !stack.empty())
            stack.pop_back();
        return !opens || value;
    }

    bool TakeTag(std::string_view tag)
    {
        const bool opens = !tag.starts_with('/');
        tag.remove_prefix(!opens);
        const auto name = tag.substr(0, tag.find('='));
        // For `color="red"` the name is `color` and the value `red` once the quotes are gone. The
        // `min` keeps `substr` in range when there is no '='.
        auto value = tag.substr(std::min(tag.size(), name.size() + 1));
        if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.ends_with(value[0]))
            value = value.substr(1, value.size() - 2);

        if (name == "color")
            return Nest(_colors, opens, ReadColor(value));
        if (name == "size")
            return Nest(_scales, opens, ReadScale(value, _fontSize));

        if (name == "link") {
            // The index is taken before the link is appended, so it is that of the new entry.
            // Links do not nest: closing one leaves no link.
            _style.link = opens ? static_cast<int>(_result.links.size()) : -1;
            if (opens)
                _result.links.emplace_back(value);
        } else if (tag == "b") {
            // These compare the whole tag, so "b=1" stays text. They keep no depth: one closing
            // tag ends the style however often it was opened.
            _style.bold = opens;
        } else if (tag == "i") {
            _style.italic = opens;
        } else if (tag == "s") {
            _style.struck = opens;
        } else if (tag == "u") {
            _style.underlined = opens;
        } else if (tag == "br") {
            Add('\n');
        } else {
            return false;
        }
        return true;
    }

    float _fontSize;
    Markup _result;
    Markup::Letter _style;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The count of leading ones is the length of the sequence, and 0 for ASCII. For C3 A9 it
        // is 2: the lead leaves 3, and 3 << 6 | 0x29 gives U+00E9.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        // A byte that does not continue the sequence is left unread, so it becomes the next lead
        // and no good letter is lost after a broken one.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3f);
        // A length of 1 is a continuation byte without a lead.
        result += length == 1 || length > 4 || missing > 0 ? kReplacement : code;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string result;
    for (const char32_t code : text) {
        const int more = (code > 0x7f) + (code > 0x7ff) + (code > 0xffff);
        // The shift leaves the length marker in the low byte, which the cast keeps: for U+00E9
        // `more` is 1, giving C0 | 3 = C3.
        result += static_cast<char>(more ? (0xff80 >> more) | (code >> 6 * more) : code);
        for (int i = more - 1; i >= 0; --i)
            result += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return result;
}

Markup Markup::Parse(std::string_view text, float fontSize)
{
    return Parser(fontSize).Parse(text);
}

Markup Markup::Plain(std::string_view text)
{
    Markup markup;
    for (const char32_t code : DecodeUtf8(text))
        markup.letters.push_back({.code = code});
    return markup;
}

void Markup::Capitalise()
{
    // Built anew because one letter can become two.
    std::vector<Letter> capitals;
    for (Letter letter : letters) {
        char32_t& code = letter.code;
        const auto within = [&](char32_t first, char32_t last) { return code >= first && code <= last; };
        if (code == U'ß') {
            code = 'S';
            // The first S of two; the push below adds the second, in the same style.
            capitals.push_back(letter);
        } else if (within('a', 'z') || within(U'à', U'ö') || within(U'ø', U'þ') || within(U'а', U'я')) {
            // The Latin range is split to leave out the division sign, U+00F7, which has no
            // capital.
            code -= 0x20;
        } else if (within(U'ѐ', U'џ')) {
            code -= 0x50;
        }
        capitals.push_back(letter);
    }
    letters = std::move(capitals);
}

std::string Markup::ToString() const
{
    std::u32string codes;
    for (const auto& letter : letters)
        codes += letter.code;
    return EncodeUtf8(codes);
}

} // namespace brumvex
