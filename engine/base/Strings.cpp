/*
 * Parses numbers, cuts and matches text, and makes type names readable. Trim and Split copy no
 * characters: their views point into the caller's text, which must outlive them.
 */
#include "engine/base/Strings.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>

namespace brumvex {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    // from_chars accepts no leading plus, so one is dropped; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x", " 12", an empty text and a value out of range
    // all give nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // Empty text gives no pieces, but a separator at the end gives an empty last one: "a," goes on
    // with start 2, equal to the size, and yields "a" and "".
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The search goes on behind each match, so inserted text is never replaced again. An empty
    // `from` changes nothing.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

bool MatchesPattern(std::string_view text, std::string_view pattern)
{
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos)
        return text == pattern;
    if (!text.starts_with(pattern.substr(0, star)))
        return false;
    // Lets the star take ever more characters, at first none, and matches the remainder by
    // recursion: for "abc" and "a*c", "bc" fails against "c", then "c" fits.
    for (std::size_t rest = star; rest <= text.size(); ++rest) {
        if (MatchesPattern(text.substr(rest), pattern.substr(star + 1)))
            return true;
    }
    return false;
}

std::string TypeName(const std::type_info& type)
{
    return ReadableSymbol(type.name());
}

std::string ReadableSymbol(const char* mangled)
{
    // The demangler allocates with malloc, hence free; it returns null for a name it cannot read,
    // which is then shown as it is.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                          std::free);
    return ReplaceAll(ReplaceAll(readable ? readable.get() : mangled, "brumvex::", ""), "(anonymous namespace)::", "");
}

} // namespace brumvex
