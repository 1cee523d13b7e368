/*
 * Finds the picture of a key kind and reports a golden or silver key that has none.
 */
#include "game/rewards/KeysConfig.h"

#include "game/core/toolkit/DefineConfig.h"

#include <algorithm>

namespace brumvex {

DEFINE_CONFIG(KeysConfig)

const KeysConfig::Key* KeysConfig::GetByType(Keys type) const
{
    const auto key = std::ranges::find(keys, type, &Key::type);
    return key != keys.end() ? &*key : nullptr;
}

void KeysConfig::Check(Faults& faults) const
{
    for (const Keys type : {Keys::Golden, Keys::Silver}) {
        const Key* key = GetByType(type);
        // Testing the pointer first makes a missing entry the same fault as an entry without an
        // icon.
        faults.Require(key && key->ico, source, fmt::format("the {} key needs an icon", EnumName(type)));
    }
}

} // namespace brumvex
