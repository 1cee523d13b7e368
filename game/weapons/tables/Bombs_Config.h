#pragma once

#include "game/core/toolkit/Pool.h"
#include "game/garage/equipment/AbstractEquipment.h"

namespace brumvex {

/// The player's bombs.
struct Bombs_Config : AbstractConfig<Bombs_Config>, IEquipmentsConfig {
    struct Upgrade : AbstractEquipmentUpgrade {
        float damage = 0;          ///< At the centre
        float radiusCheck = 0;     ///< Where the damage has fallen to nothing
        float lifeTime = 0;        ///< Seconds until it goes off by itself
        float explosionRadius = 0; ///< Of the push
        float explosionForce = 0;

        float radiusMagnet = 0; ///< Black hole: its reach
        float dmgPerFrame = 0;  ///< Black hole: per step, to what it holds

        float movementSpeed = 0;     ///< Spider: units/s
        float rotationSpeed = 0;     ///< Spider: degrees/s
        float radiusCheckTarget = 0; ///< Spider: how far it sees
        int frameToFindTarget = 0;   ///< Spider: steps between looks

        float scrapDamage = 0;               ///< Of each fragment, small bomb or burn
        float scrapReloadSecondToDamage = 0; ///< Flame bomb: seconds between burns
        float scrapLifeTime = 0;             ///< Flame bomb: seconds
        int countScrapsClusterBomb = 0;
        int countScrapsFlameBomb = 0;
        int countBulletClusterBomb = 0; ///< Frag bomb

        FIELDS(Upgrade, damage, radiusCheck, lifeTime, explosionRadius, explosionForce, radiusMagnet, dmgPerFrame,
               movementSpeed, rotationSpeed, radiusCheckTarget, frameToFindTarget, scrapDamage,
               scrapReloadSecondToDamage, scrapLifeTime, countScrapsClusterBomb, countScrapsFlameBomb,
               countBulletClusterBomb)
    };

    struct Bomb : AbstractEquipment {
        Pool::Bomb type = Pool::Bomb::none; ///< What is dropped
        TierList<Upgrade> upgrades;

        FIELDS(Bomb, type, upgrades)

        Bomb() : AbstractEquipment(EquipmentType::Bomb) {}
        const Upgrade& GetUpgradeByTier(int tier) const;
        std::vector<const AbstractEquipmentUpgrade*> AbstactUpgrades() const override { return upgrades.Abstract(); }
        float GetStatValueByType(int tier, StatType stat) const override;
    };

    std::vector<Bomb> Bombs;

    FIELDS(Bombs_Config, Bombs)

    EquipmentList GetAbstractEquipments() const override { return PointersTo<AbstractEquipment>(Bombs); }
    const Bomb* GetBomb_ID(int id) const;
    const Bomb* GetBombDataByType(Pool::Bomb bombType) const;
    void Check(Faults& faults) const;
};

} // namespace brumvex
