#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <vector>

namespace brumvex {

class Node;

template <class TKey, class TValue>
struct InspectorKeyValuePair {
    TKey Key{};
    TValue Value{};

    FIELDS(InspectorKeyValuePair, Key, Value)
};

template <class T>
struct IdItemPair {
    int id = 0;
    T item{};

    FIELDS(IdItemPair, id, item)
};

struct WrittenAsMap {
    /// Turns `{key: value}` into the list of pairs.
    static Node Rewrite(const Node& written);
};

/// A small table keyed by an enumeration that keeps the order in which it was written: `{Normal: a, Selected: b}`.
/// Code reads and overwrites its values but adds none. Of repeated keys the first counts.
template <NamedEnum TKey, class TValue>
class InspectorDictionary : public WrittenAsMap {
public:
    using Pair = InspectorKeyValuePair<TKey, TValue>;

    std::vector<Pair> keyValuePairs;

    FIELDS(InspectorDictionary, keyValuePairs)

    /// A key that no pair holds is an `Error`.
    const TValue& operator[](TKey key) const
    {
        if (const TValue* value = TryGetValue(key))
            return *value;
        throw Error("The table has no entry " + EnumName(key));
    }
    TValue& operator[](TKey key) { return const_cast<TValue&>(std::as_const(*this)[key]); }

    /// Null if no pair holds the key.
    const TValue* TryGetValue(TKey key) const
    {
        const auto found = std::ranges::find(keyValuePairs, key, &Pair::Key);
        return found == keyValuePairs.end() ? nullptr : &found->Value;
    }
    bool ContainsKey(TKey key) const { return TryGetValue(key) != nullptr; }
    int Count() const { return int(keyValuePairs.size()); }

    auto Keys() const { return keyValuePairs | std::views::transform(&Pair::Key); }
    auto Values() const { return keyValuePairs | std::views::transform(&Pair::Value); }
    auto begin() const { return keyValuePairs.begin(); }
    auto end() const { return keyValuePairs.end(); }
};

/// A dictionary that is meant to hold every value of its enumeration.
template <NamedEnum TEnum, class TValue>
class InspectorMap : public InspectorDictionary<TEnum, TValue> {
public:
    /// Readies it for being written: adds each missing key but -1, and drops undefined and repeated ones.
    void Complete()
    {
        const std::vector<TEnum> values = EnumValues<TEnum>();
        std::set<TEnum> unseen(values.begin(), values.end());
        std::erase_if(this->keyValuePairs, [&](const auto& pair) { return unseen.erase(pair.Key) == 0; });
        unseen.erase(TEnum(-1));
        for (const TEnum key : unseen)
            this->keyValuePairs.push_back({key, {}});
    }
};

} // namespace brumvex
