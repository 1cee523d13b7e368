#include "game/core/toolkit/PoolV2.h"

#include "engine/scene/Register.h"
#include "game/core/toolkit/Singletons.h"

namespace brumvex {

REGISTER_COMPONENT(GFX)
REGISTER_COMPONENT(PoolV2)

Object& ItemPool::Get()
{
    std::erase_if(_items, [](const Ref<IPoolElement>& item) { return !item; });

    const auto free = std::ranges::find_if(_items, [](const Ref<IPoolElement>& item) { return !item->IsUsing(); });
    const Ref<IPoolElement> item = free != _items.end() ? *free : Instantiate(_template).Get<IPoolElement>();
    if (!item)
        throw Error(fmt::format("The template {} has no component that can be pooled", _template.Name()));
    if (std::ranges::find(_items, item) == _items.end())
        _items.push_back(item);

    item->SetUse();
    return item.As<Component>()->Owner();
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
