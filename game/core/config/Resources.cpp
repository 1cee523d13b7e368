/*
 * Reads, writes and compares amounts of resources by their type. `FieldOf` maps a type to its
 * field in `Prices` for both the getter and the setter, so that they cannot disagree. The checks
 * use only the `IResourceManage` interface, and so work for a wallet as well as for a price.
 */
#include "game/core/config/Resources.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace brumvex {
namespace {

int Prices::*FieldOf(ResourcesType type)
{
    switch (type) {
    case ResourcesType::Ruby: return &Prices::Ruby;
    case ResourcesType::Alloy: return &Prices::Alloy;
    case ResourcesType::Chem: return &Prices::Chems;
    case ResourcesType::Electronic: return &Prices::Electronics;
    case ResourcesType::Energycell: return &Prices::Energycell;
    }
    throw Error("Undefined type ResourcesType " + EnumName(type));
}

} // namespace

int Prices::GetResourceByType(ResourcesType resourceType) const
{
    return this->*FieldOf(resourceType);
}

void Prices::SetResourceByType(ResourcesType resourceType, int newValue)
{
    this->*FieldOf(resourceType) = newValue;
}

bool ResourcesChecker::IsEnough(const IResourceManage& atBase, const IResourceManage& forCheck,
                                ResourcesType resourcesType)
{
    // An exact match is enough: 100 rubies cover a price of 100.
    return atBase.GetResourceByType(resourcesType) >= forCheck.GetResourceByType(resourcesType);
}

bool ResourcesChecker::IsEnough(const IResourceManage& atBase, const IResourceManage& forCheck,
                                std::span<const ResourcesType> resourcesTypes)
{
    // Stops at the first resource that falls short. An empty list counts as enough.
    return std::ranges::all_of(resourcesTypes, [&](ResourcesType type) { return IsEnough(atBase, forCheck, type); });
}

} // namespace brumvex
