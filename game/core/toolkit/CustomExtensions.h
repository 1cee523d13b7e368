#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <ranges>
#include <vector>

// Small operations on lists and enumerations that the standard library does not spell in one call.

namespace brumvex {

/// The first element that the predicate accepts; null if there is none.
template <class List, class Predicate>
auto* Find(List& list, Predicate accepts)
{
    const auto found = std::ranges::find_if(list, accepts);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

/// The first element whose member has that value: `FindBy(cars, &Car::ID, 3)`. Null if there is none.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value)
{
    return Find(list, [&](const auto& element) { return std::invoke(member, element) == value; });
}

template <class List>
auto* TryGetFirst(List& list)
{
    return std::ranges::empty(list) ? nullptr : &*std::ranges::begin(list);
}

/// -1 if it is absent.
template <class List, class T>
int IndexOf(const List& list, const T& element)
{
    const auto found = std::find(std::begin(list), std::end(list), element);
    return found == std::end(list) ? -1 : int(std::distance(std::begin(list), found));
}

// These three throw where the list is too short.

template <class List>
decltype(auto) Last(List& list)
{
    return list.at(list.size() - 1);
}

template <class List>
void RemoveLast(List& list)
{
    (void)Last(list);
    list.pop_back();
}

template <class List>
auto GetRange(const List& list, int start, int count)
{
    return std::views::iota(start, start + std::max(count, 0)) |
           std::views::transform([&list](int index) -> decltype(auto) { return list.at(index); });
}

/// A copy of a random element of any range that can be walked twice; an `Error` if it is empty.
template <class Range>
auto RandomOf(Range&& range)
{
    const std::size_t index = Random::Index(std::ranges::distance(range));
    return *std::ranges::next(std::ranges::begin(range), index);
}

/// Independent draws, which may repeat.
template <class List>
auto RandomOf(const List& list, int count)
{
    std::vector<std::ranges::range_value_t<List>> drawn;
    while (std::ssize(drawn) < count)
        drawn.push_back(RandomOf(list));
    return drawn;
}

/// Different elements in the order they were drawn; an `Error` if the list has too few.
template <class List>
auto RandomUnique(const List& list, int count)
{
    std::vector<std::ranges::range_value_t<List>> left(std::begin(list), std::end(list));
    decltype(left) drawn;
    while (std::ssize(drawn) < count) {
        if (left.empty())
            throw Error("quantity > listUnique.Count");
        drawn.push_back(RandomOf(left));
        std::erase(left, drawn.back());
    }
    return drawn;
}

int ParseEnum(const EnumInfo& info, std::string_view text);

/// The member of that name in any case, or of that number; an `Error` for any other text.
template <NamedEnum T>
T ToEnum(std::string_view text)
{
    return T(ParseEnum(EnumInfoOf<T>(), text));
}

/// Lowers the Latin letters only.
std::string ToLower(std::string_view text);

} // namespace brumvex
