/*
 * Keeps the look of the equipment tiers as a list in which position decides the tier. Its size is
 * also the highest tier, so an entry added at the end raises `MaxTier`, while one inserted earlier
 * renumbers those behind it. `GetTierByLevel` hands out a reference into the list, which resizing
 * `tiers` can leave dangling.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <vector>

namespace brumvex {

/// How equipment looks in each tier.
struct TiersConfig : AbstractConfig<TiersConfig> {
    // Also the offset between a tier's number and its index.
    static constexpr int MIN_TIER = 1;

    struct Tier {
        struct ParticlesEnergyWhirl {
            Material matEnergyWhirl;
            Material matEnergyWhirlSparks;

            FIELDS(ParticlesEnergyWhirl, matEnergyWhirl, matEnergyWhirlSparks)
        };

        Color colorOutline;
        Color colorGlow;
        Color colorLineShaderMask;
        Color colorGlowShaderMask;
        ParticlesEnergyWhirl particlesEnergyWhirl;

        FIELDS(Tier, colorOutline, colorGlow, colorLineShaderMask, colorGlowShaderMask, particlesEnergyWhirl)
    };

    std::vector<Tier> tiers; ///< Tier 1 first
    Material materialTierOutline;
    Template objGlowInChest;

    FIELDS(TiersConfig, tiers, materialTierOutline, objGlowInChest)

    int MaxTier() const { return int(tiers.size()); }
    /// An `Error` outside 1..`MaxTier`.
    const Tier& GetTierByLevel(int level) const;
};

} // namespace brumvex
