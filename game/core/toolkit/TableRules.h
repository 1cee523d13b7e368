#pragma once

#include "engine/content/Checks.h"
#include "game/core/toolkit/CustomExtensions.h"

#include <functional>
#include <set>

// What the design tables share: access by position, and the rules that most of their checks repeat.

namespace brumvex {

template <class List>
bool IsIndexOf(const List& list, int index)
{
    return index >= 0 && index < std::ssize(list);
}

/// An `Error` outside the list. `what` names the index: "Tier".
template <class List>
auto& ElementAt(List& list, int index, std::string_view what)
{
    if (!IsIndexOf(list, index))
        throw Error(fmt::format("{} index {} is out of range: there are {}", what, index, list.size()));
    return list[index];
}

/// Does nothing to an empty list or for a negative index; an `Error` past the end.
template <class List>
void RemoveAtIfAny(List& list, int index)
{
    if (list.empty() || index < 0)
        return;
    (void)ElementAt(list, index, "Removed");
    list.erase(list.begin() + index);
}

template <class List>
void RemoveLastIfAny(List& list)
{
    if (!list.empty())
        list.pop_back();
}

/// The addresses of a list's elements.
template <class Base, class List>
std::vector<const Base*> PointersTo(const List& list)
{
    std::vector<const Base*> pointers;
    for (const auto& element : list)
        pointers.push_back(&element);
    return pointers;
}

/// The elements that the predicate accepts, in their order.
template <class T, class Predicate>
std::vector<T> KeepIf(std::vector<T> list, Predicate accepts)
{
    std::erase_if(list, std::not_fn(accepts));
    return list;
}

/// A fault at the `source` of each record whose key, a number or an enumeration, an earlier one has too.
template <class List, class Key>
void RequireUnique(Faults& faults, const List& records, Key key, std::string_view what)
{
    std::set<int> seen;
    for (const auto& record : records) {
        const auto value = std::invoke(key, record);
        if (seen.insert(int(value)).second)
            continue;
        if constexpr (NamedEnum<std::remove_const_t<decltype(value)>>)
            faults.Add(record.source, fmt::format("{} {} is used twice", what, EnumName(value)));
        else
            faults.Add(record.source, fmt::format("{} {} is used twice", what, value));
    }
}

void RequireText(Faults& faults, const Where& where, std::string_view key);

} // namespace brumvex
