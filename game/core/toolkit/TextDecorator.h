#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

/// Wraps texts in the tags that labels understand.
namespace brumvex::TextDecorator {

/// The colour as it is written in a tag: "#FFE400".
inline std::string DecorateTagColor(std::string_view text, std::string_view colorHex)
{
    return fmt::format("<color={}>{}</color>", colorHex, text);
}

inline std::string DecorateTagBold(std::string_view text)
{
    return fmt::format("<b>{}</b>", text);
}

inline std::string DecorateTagSize(std::string_view text, float size)
{
    return fmt::format("<size={}>{}</size>", size, text);
}

} // namespace brumvex::TextDecorator
