/*
 * Rates drones for display and finds or removes them in the table. Damage and Effectivity share
 * one estimate of what a whole attack deals, which depends on the drone's id because the drones
 * attack in different ways. The other stats come straight from the tier's record.
 */
#include "game/weapons/tables/DronsConfig.h"

#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(DronsConfig)

namespace {

using Dron = DronsConfig::Dron;

// A new drone id needs a case here, or asking for its Damage or Effectivity throws.
float DamageOfAttack(int id, const Dron::Upgrade& upgrade)
{
    const float volley = upgrade.Damage * float(upgrade.bulletsNum * upgrade.bulletsLine);
    switch (id) {
    case 1: // Saw
    case 4: // Tesla
    // Damage per step, summed over the attack less one second: a TimeAttack of 5 counts 4 seconds
    // of steps. Check demands more than 1, which keeps this above zero.
    case DronsConfig::kPolymorphId: return upgrade.Damage * Dron::FRAMES_IN_1_SEC * (upgrade.TimeAttack - 1);
    case DronsConfig::kBomberId: return upgrade.bombasticBombDamage;
    case 3: return upgrade.Damage * 2; // Two platforms
    // Damage 5 with a fan of 3 and 2 shots makes a volley of 30, so the four deal 120.
    case 6: return volley * 4;         // A swarm of four
    case 7: return volley * 3;         // A swarm of three
    case 8: return volley;
    default: throw Error(fmt::format("Undefine drone Id: {}", id));
    }
}

} // namespace

const Dron::Upgrade& Dron::GetUpgradeByTier(int tier) const
{
    if (!IsIndexOf(Upgrades, tier - 1))
        throw Error(fmt::format("Drone [{}] dont have a tier: {}", Name, tier));
    return Upgrades[tier - 1];
}

float Dron::GetStatValueByType(int tier, StatType stat) const
{
    const Upgrade& upgrade = GetUpgradeByTier(tier);
    switch (stat) {
    case StatType::Damage: return DamageOfAttack(ID, upgrade);
    case StatType::ReloadSpeed: return INTERVAL / upgrade.TimeReload;
    case StatType::RadiusShooting: return upgrade.ShootingRadius;
    case StatType::Power: return ID == kPolymorphId ? upgrade.StatsMultiplier * 100 : 0;
    // Only the reload divides the damage; the length of the attack is left out.
    case StatType::Effectivity: return DamageOfAttack(ID, upgrade) / upgrade.TimeReload;
    default: FailUnknownStat(stat);
    }
}

void Dron::RemoveUpgradeById(int index)
{
    RemoveAtIfAny(Upgrades, index);
}

const Dron* DronsConfig::GetDron_ID(int id) const
{
    return FindBy(Drones, &Dron::ID, id);
}

void DronsConfig::RemoveDroneById(int index)
{
    // Erasing from the vector invalidates pointers to the drones from this index on.
    RemoveAtIfAny(Drones, index);
}

void DronsConfig::Check(Faults& faults) const
{
    IEquipmentsConfig::Check(faults);
    for (const Dron& drone : Drones) {
        for (const Dron::Upgrade& upgrade : drone.Upgrades)
            faults.Require(upgrade.TimeAttack > 1, drone.source, "TimeAttack must be above 1");
    }
}

} // namespace brumvex
