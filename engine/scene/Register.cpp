/*
 * Keeps component types in one registry, indexed by name and by C++ type, and hands out pointers
 * to its entries. Registration fills both indexes; methods, collected unnamed, get their names
 * from a comma-separated list.
 */
#include "engine/scene/Register.h"

#include "engine/base/Strings.h"

#include <typeindex>

namespace brumvex {
namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    // Points into `byName`, whose nodes stay put as it grows.
    std::unordered_map<std::type_index, const ComponentType*> byId;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

const ComponentType* ComponentType::Find(std::string_view name)
{
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component)
{
    const auto found = TheRegistry().byId.find(typeid(component));
    return found == TheRegistry().byId.end() ? nullptr : found->second;
}

const MethodInfo* ComponentType::FindMethod(std::string_view method) const
{
    // Backwards, because a base's methods are collected first: the derived type's method of the
    // same name wins.
    const auto found = std::ranges::find(methods.rbegin(), methods.rend(), method, &MethodInfo::name);
    return found == methods.rend() ? nullptr : &*found;
}

bool RegisterComponentType(ComponentType type)
{
    const std::string name = type.name;
    const auto [place, isNew] = TheRegistry().byName.emplace(name, std::move(type));
    if (!isNew)
        LogError("Two components are called {}", name);
    // For a duplicate name, `place` is the earlier entry, which stays.
    TheRegistry().byId[*place->second.id] = &place->second;
    return isNew;
}

void reflection::MethodCollector::NameLast(const char* names)
{
    const std::vector<std::string_view> written = Split(names, ',');
    // With five methods and "A, B", A names index 3 and B index 4.
    for (std::size_t i = 0; i < written.size(); ++i)
        methods[methods.size() - written.size() + i].name = Trim(written[i]);
}

} // namespace brumvex
