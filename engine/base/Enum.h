/*
 * Gives enumerations names that can be read at run time. The macros declare the enum together with
 * a function that returns its enumerators as one string, and overload resolution picks that
 * function by the enum's type. `EnumInfoOf` parses the string on first use and keeps one table per
 * type, which the other templates query.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose values know their names: `ENUM(Rarity, Common = 1, Rare, Epic)`.
/// Explicit values must be plain integers.
#define ENUM(Name, ...)                                                                                                \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr const char* EnumeratorsOf(Name)                                                         \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }

/// The same inside a class.
#define NESTED_ENUM(Name, ...)                                                                                         \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] friend constexpr const char* EnumeratorsOf(Name)                                                  \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }

namespace brumvex {

// The unqualified call is found through the enum's own namespace or class, which is how the friend
// from `NESTED_ENUM` is reached.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumeratorsOf(value); };

/// The names and values of one enumeration, in the order of its declaration.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumInfo(std::string_view enumerators);

    // A view into this object, valid only while it lives.
    std::span<const Entry> Entries() const { return _entries; }
    /// The number as text if no name has that value.
    std::string NameOf(int value) const;
    // The name must match exactly, case included; empty if none does.
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

template <NamedEnum T>
const EnumInfo& EnumInfoOf()
{
    // `T{}` only selects the overload, so 0 need not be one of the enumerators. Initialization of
    // a local static is thread-safe and happens once.
    static const EnumInfo info(EnumeratorsOf(T{}));
    return info;
}

template <NamedEnum T>
std::string EnumName(T value)
{
    return EnumInfoOf<T>().NameOf(int(value));
}

template <NamedEnum T>
std::optional<T> EnumFromName(std::string_view name)
{
    const std::optional<int> value = EnumInfoOf<T>().ValueOf(name);
    return value ? std::optional(T(*value)) : std::nullopt;
}

template <NamedEnum T>
std::vector<T> EnumValues()
{
    // A value with two names appears twice.
    std::vector<T> values;
    for (const EnumInfo::Entry& entry : EnumInfoOf<T>().Entries())
        values.push_back(T(entry.value));
    return values;
}

} // namespace brumvex
