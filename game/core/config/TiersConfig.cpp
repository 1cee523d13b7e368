/*
 * Turns a tier number into its look: tier 3 is `tiers[2]`, and an empty list makes every level an
 * `Error`.
 */
#include "game/core/config/TiersConfig.h"

#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(TiersConfig)

const TiersConfig::Tier& TiersConfig::GetTierByLevel(int level) const
{
    if (level < MIN_TIER || level > MaxTier())
        throw Error(fmt::format("Tier: {}", level));
    return tiers[level - MIN_TIER];
}

} // namespace brumvex
