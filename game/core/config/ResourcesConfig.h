#pragma once

#include "engine/render/Sprite.h"
#include "game/core/config/Resources.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <vector>

namespace brumvex {

/// The icons of the resources.
struct ResourcesConfig : AbstractConfig<ResourcesConfig> {
    struct Resource {
        ResourcesType type = ResourcesType::Ruby;
        Sprite ico;

        FIELDS(Resource, type, ico)
    };

    std::vector<Resource> resources;

    FIELDS(ResourcesConfig, resources)

    /// Null if it has no entry.
    const Resource* GetResourceByType(ResourcesType type) const;
};

} // namespace brumvex
