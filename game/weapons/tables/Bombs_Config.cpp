/*
 * Turns a bomb's tier record into display stats and looks bombs up by id or pool kind.
 * GetStatValueByType picks the tier's record, has two helpers work out the fragments and the
 * damage of each, and then answers for one stat. Check holds the table to the rules that the
 * lookups lean on.
 */
#include "game/weapons/tables/Bombs_Config.h"

#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(Bombs_Config)

namespace {

// Each kind keeps its count in a field of its own. A kind not listed has no fragments, so its
// scrapDamage adds nothing to Effectivity.
int ScrapsOf(Pool::Bomb type, const Bombs_Config::Upgrade& upgrade)
{
    switch (type) {
    case Pool::Bomb::frag_bomb3: return upgrade.countBulletClusterBomb;
    case Pool::Bomb::flame_bomb4: return upgrade.countScrapsFlameBomb;
    case Pool::Bomb::cluster_bomb6: return upgrade.countScrapsClusterBomb;
    default: return 0;
    }
}

/// A burning scrap counts with all its burns.
float ScrapDamageOf(Pool::Bomb type, const Bombs_Config::Upgrade& upgrade)
{
    if (type == Pool::Bomb::flame_bomb4)
        return upgrade.scrapDamage / upgrade.scrapReloadSecondToDamage * upgrade.scrapLifeTime;
    return upgrade.scrapDamage;
}

} // namespace

const Bombs_Config::Upgrade& Bombs_Config::Bomb::GetUpgradeByTier(int tier) const
{
    // Tiers count from 1, the list from 0.
    return ElementAt(upgrades, tier - 1, "Tier");
}

float Bombs_Config::Bomb::GetStatValueByType(int tier, StatType stat) const
{
    constexpr float kBlastWeight = DICTIONARY_INDEXES_VALUES[int(IndexesForFormulesOfStas::Index15)];
    const Upgrade& upgrade = GetUpgradeByTier(tier);
    const float scraps = float(ScrapsOf(type, upgrade));
    const float scrapDamage = ScrapDamageOf(type, upgrade);
    switch (stat) {
    case StatType::Damage: return upgrade.damage;
    case StatType::ExplotionForce: return upgrade.explosionForce;
    case StatType::ExplotionRadius: return upgrade.explosionRadius;
    case StatType::ScrapsCount: return scraps;
    case StatType::ScrapDamage: return scrapDamage;
    // 10 scraps of 3 damage add 30 to the weighted blast before the division.
    case StatType::Effectivity: return (upgrade.damage * kBlastWeight + scraps * scrapDamage) / INTERVAL;
    default: FailUnknownStat(stat);
    }
}

const Bombs_Config::Bomb* Bombs_Config::GetBomb_ID(int id) const
{
    return FindBy(Bombs, &Bomb::ID, id);
}

const Bombs_Config::Bomb* Bombs_Config::GetBombDataByType(Pool::Bomb bombType) const
{
    return FindBy(Bombs, &Bomb::type, bombType);
}

void Bombs_Config::Check(Faults& faults) const
{
    IEquipmentsConfig::Check(faults);
    faults.Require(GetBomb_ID(1), source, "bomb 1, the starter, is missing");
    // With the two equal, GetBomb_ID and GetBombDataByType find the same bomb for the same number.
    for (const Bomb& bomb : Bombs)
        faults.Require(int(bomb.type) == bomb.ID, bomb.source, "a bomb's id must be the number of its pool kind");
}

} // namespace brumvex
