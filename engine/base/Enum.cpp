/*
 * Parses the enumerator list that the enum macros capture as text, then searches the resulting
 * table from front to back in either direction. Where two names share a value, the one declared
 * first is given.
 */
#include "engine/base/Enum.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace brumvex {

EnumInfo::EnumInfo(std::string_view enumerators)
{
    int next = 0;
    for (const std::string_view enumerator : Split(enumerators, ',')) {
        const std::vector<std::string_view> sides = Split(Trim(enumerator), '=');
        if (sides.empty())
            continue;
        if (sides.size() > 1) {
            const std::optional<std::int64_t> value = ParseInteger(Trim(sides[1]));
            if (!value)
                throw Error(fmt::format("The value of '{}' is no plain integer", enumerator));
            // Counting goes on from an explicit value, as in C++: "Common = 1, Rare" gives 1 and
            // 2.
            next = int(*value);
        }
        _entries.push_back({std::string(Trim(sides[0])), next++});
    }
}

std::string EnumInfo::NameOf(int value) const
{
    const auto entry = std::ranges::find(_entries, value, &Entry::value);
    return entry == _entries.end() ? std::to_string(value) : entry->name;
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const
{
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->value);
}

} // namespace brumvex
