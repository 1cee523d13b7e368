/*
 * Keeps a short list of components keyed by object id and searches it from the front, so a lookup
 * takes time in proportion to its length. `TryAdd` keeps ids unique by asking `IsExist` first, and
 * the other lookups go through `TryGetIndex`.
 */
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace brumvex {

template <class T>
struct CachedInstance {
    int instanceId = 0; ///< `Object::Id`
    Ref<T> instance;
};

/// Finds components by the id of their object.
template <class T>
class CachedInstanceManager {
public:
    std::vector<CachedInstance<T>> cachedInstances; ///< In the order they were added

    /// False if the id is taken.
    bool TryAdd(int instanceId, Ref<T> instance)
    {
        if (IsExist(instanceId))
            return false;
        cachedInstances.push_back({instanceId, std::move(instance)});
        return true;
    }

    void RemoveAt(int index)
    {
        // Later entries move down by one, so an index from `TryGetIndex` holds only until the next
        // removal: after `RemoveAt(0)`, the entry at 2 is at 1.
        if (index < 0 || index >= std::ssize(cachedInstances))
            throw Error("No cached instance at that position");
        cachedInstances.erase(cachedInstances.begin() + index);
    }

    void Clear() { cachedInstances.clear(); }
    bool IsExist(int instanceId) const { return TryGetIndex(instanceId).has_value(); }

    std::optional<int> TryGetIndex(int instanceId) const
    {
        const auto found = std::ranges::find(cachedInstances, instanceId, &CachedInstance<T>::instanceId);
        return found == cachedInstances.end() ? std::nullopt : std::optional(int(found - cachedInstances.begin()));
    }

    Ref<T> TryGetByInstanceId(int instanceId) const
    {
        const std::optional<int> index = TryGetIndex(instanceId);
        return index ? cachedInstances[*index].instance : Ref<T>();
    }
};

} // namespace brumvex
