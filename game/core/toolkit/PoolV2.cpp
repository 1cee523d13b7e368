/*
 * Hands out pooled copies and makes a new one only when none is free. A pool shares its first-free
 * index with its copies: `Get` moves it forward past used ones, and a copy that is freed pulls it
 * back to its own place. Copies destroyed with their scene are dropped when a search meets one.
 */
#include "game/core/toolkit/PoolV2.h"

#include "engine/scene/Register.h"
#include "game/core/toolkit/Singletons.h"

namespace brumvex {

REGISTER_COMPONENT(GFX)
REGISTER_COMPONENT(PoolV2)

Object& ItemPool::Get()
{
    std::size_t& first = *_firstFree;
    while (first < _items.size()) {
        const Ref<IPoolElement>& item = _items[first].item;
        if (!item) {
            // Resets `first` too, since it refers to the shared index; the search starts again on
            // the shortened list.
            ForgetDestroyed();
            continue;
        }
        if (!item->IsUsing())
            break;
        ++first;
    }

    if (first == _items.size()) {
        Object& object = Instantiate(_template);
        const Ref<IPoolElement> item = object.Get<IPoolElement>();
        if (!item)
            throw Error(fmt::format("The template {} has no component that can be pooled", _template.Name()));
        item->_poolsFirstFree = _firstFree;
        item->_place = _items.size();
        _items.push_back({item, object});
    }
    const Copy& copy = _items[first];
    copy.item->SetUse();
    // The copy just taken is in use, so the next search can start behind it.
    ++first;
    return *copy.object;
}

void ItemPool::ForgetDestroyed()
{
    std::erase_if(_items, [](const Copy& copy) { return !copy.item; });
    // A copy with an outdated place would pull the index to the wrong spot when freed.
    for (std::size_t place = 0; place < _items.size(); ++place)
        _items[place].item->_place = place;
    *_firstFree = 0;
}

void LogUndefinedPoolKind(const std::type_info& kinds, const std::type_info& item, const std::string& kind)
{
    LogError("PoolMap [{} - {}] Undefined Type: {}", ReplaceAll(TypeName(kinds), "::", "+"), TypeName(item), kind);
}

PoolV2& PoolV2::Instance()
{
    Ref<PoolV2>& instance = InstanceSlot<PoolV2>();
    if (!instance) {
        Object& object = Instantiate(Template("PoolV2"));
        object.SetName("_poolV2");
        object.KeepAcrossScenes();
        instance = object.Get<PoolV2>();
    }
    return *instance;
}

} // namespace brumvex
