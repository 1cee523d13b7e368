/*
 * Computes the display stats of a ram at one tier. Damage and effectivity go through DamageOfPair,
 * which picks a formula by ID; the other stats come straight from the tier.
 */
#include "game/weapons/tables/Gadgets_RamsConfig.h"

#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(Gadgets_RamsConfig)

namespace {

using Ram = Gadgets_RamsConfig::Ram;

float DamageOfPair(int id, const Ram::Upgrade& upgrade)
{
    // A new ram ID needs a place here first, or asking for its damage or effectivity throws.
    if (id < 1 || id > 8)
        throw Error(fmt::format("Undefine ID: {}", id));
    const bool hitsOnce = id == 1 || id == 2 || id == 6;
    // The 2 stands for the pair: a single hit of 15 shows as 30. For the other IDs the figure also
    // grows with Time.
    return 2 * (hitsOnce ? upgrade.Damage : upgrade.Damage * Ram::FRAMES_IN_1_SEC * upgrade.Time);
}

} // namespace

const Ram::Upgrade& Ram::GetUpgradeByTier(int tier) const
{
    return ElementAt(Upgrades, tier - 1, "Tier");
}

float Ram::GetStatValueByType(int tier, StatType stat) const
{
    const Upgrade& upgrade = GetUpgradeByTier(tier);
    switch (stat) {
    case StatType::Damage: return DamageOfPair(ID, upgrade);
    case StatType::ReloadSpeed: return INTERVAL / upgrade.TimeReload;
    case StatType::ShokedTime: return upgrade.Time;
    case StatType::ForcePush: return upgrade.ForcePush;
    case StatType::Effectivity: return DamageOfPair(ID, upgrade) / upgrade.TimeReload;
    default: FailUnknownStat(stat);
    }
}

const Ram* Gadgets_RamsConfig::GetRam_ID(int id) const
{
    return FindBy(Rams, &Ram::ID, id);
}

} // namespace brumvex
