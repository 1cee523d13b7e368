#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "engine/render/Sprite.h"
#include "game/core/config/Resources.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <vector>

namespace brumvex {

class Faults;

/// The pictures of the keys that unlock gift boxes.
struct KeysConfig : AbstractConfig<KeysConfig> {
    struct Key {
        Keys type = Keys::Golden;
        Sprite ico;

        FIELDS(Key, type, ico)
    };

    std::vector<Key> keys;
    Where source;

    FIELDS(KeysConfig, keys)

    /// Null if there is none.
    const Key* GetByType(Keys type) const;

    void Check(Faults& faults) const;
};

} // namespace brumvex
