/*
 * Turns text into enumeration values, comparing names in lower case.
 */
#include "game/core/toolkit/CustomExtensions.h"

#include "engine/base/Strings.h"

namespace brumvex {

int ParseEnum(const EnumInfo& info, std::string_view text)
{
    const std::string name = ToLower(Trim(text));
    for (const EnumInfo::Entry& entry : info.Entries()) {
        if (ToLower(entry.name) == name)
            return entry.value;
    }
    // Names are tried first. A number is returned without being looked up among the entries, so
    // one that no member has passes too; one outside the range of `int` throws.
    if (const auto number = ParseInteger(name); number && std::in_range<int>(*number))
        return int(*number);
    throw Error(fmt::format("'{}' names no member of the enumeration", text));
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return lower;
}

} // namespace brumvex
