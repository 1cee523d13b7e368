/*
 * Finds a resource's entry by comparing types, so the list need not follow the order of the
 * enumeration.
 */
#include "game/core/config/ResourcesConfig.h"

#include "game/core/toolkit/CustomExtensions.h"
#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(ResourcesConfig)

const ResourcesConfig::Resource* ResourcesConfig::GetResourceByType(ResourcesType type) const
{
    return FindBy(resources, &Resource::type, type);
}

} // namespace brumvex
