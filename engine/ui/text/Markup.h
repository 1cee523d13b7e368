#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvex {

/// Broken sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A text with its tags understood.
struct Markup {
    struct Letter {
        char32_t code = 0;
        float scale = 1; ///< Of the text's own size
        std::optional<Color> color;
        bool bold = false;
        bool italic = false;
        bool struck = false;
        bool underlined = false;
        int link = -1; ///< Index into `links`
    };
    std::vector<Letter> letters;
    std::vector<std::string> links;

    /// What looks like a tag but is none stays in the text. `fontSize` is what `<size=30>` is measured against.
    static Markup Parse(std::string_view text, float fontSize);

    /// Takes the text as it is.
    static Markup Plain(std::string_view text);

    /// Turns Latin and Cyrillic letters into capitals.
    void Capitalise();

    /// The letters alone.
    std::string ToString() const;
};

} // namespace brumvex
