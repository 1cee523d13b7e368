/*
 * Works out a roof turret's display stats from one upgrade tier and looks guns up by ID.
 */
#include "game/weapons/tables/Gadgets_GunsConfig.h"

#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(Gadgets_GunsConfig)

const Gadgets_GunsConfig::Gun::Upgrade& Gadgets_GunsConfig::Gun::GetUpgradeByTier(int tier) const
{
    // Tiers count from 1, the list from 0: tier 1 reads element 0.
    return ElementAt(Upgrades, tier - 1, "Tier");
}

float Gadgets_GunsConfig::Gun::GetStatValueByType(int tier, StatType stat) const
{
    const Upgrade& upgrade = GetUpgradeByTier(tier);
    const int barrels = ID == 3 || ID == 5 || ID == 7 ? 2 : 1;
    // Gun 5 with Damage 10, a fan of 3 and 2 shots deals 10 * 3 * 2 * 2 = 120 a volley.
    const float damage = upgrade.Damage * float(upgrade.bulletsNum * upgrade.bulletsLine * barrels);
    const float volleys = INTERVAL / upgrade.ShootingRate_Sec;
    switch (stat) {
    case StatType::Damage: return damage;
    case StatType::ReloadSpeed: return volleys;
    case StatType::RadiusShooting: return upgrade.ShootingRadius;
    // INTERVAL cancels out, leaving damage per second: 120 every 0.5 seconds gives 240.
    case StatType::Effectivity: return volleys * damage / INTERVAL;
    default: FailUnknownStat(stat);
    }
}

const Gadgets_GunsConfig::Gun* Gadgets_GunsConfig::GetGun_ID(int id) const
{
    return FindBy(Guns, &Gun::ID, id);
}

} // namespace brumvex
