/*
 * Holds the turret table as config and presents it to code that knows only abstract equipment.
 * Each gun carries its upgrades by tier. Stats are computed on request from the gun and one tier,
 * so nothing derived is stored here.
 */
#pragma once

#include "game/core/toolkit/Pool.h"
#include "game/garage/equipment/AbstractEquipment.h"

namespace brumvex {

/// The player's roof turrets.
struct Gadgets_GunsConfig : AbstractConfig<Gadgets_GunsConfig>, IEquipmentsConfig {
    struct AbstractTurretEquipment : AbstractEquipment {
        // Fixes the equipment type at construction, so no gun has to state it in its fields.
        AbstractTurretEquipment() : AbstractEquipment(EquipmentType::Turret) {}
        int Type() const { return ID; }
    };

    struct Gun : AbstractTurretEquipment {
        struct Upgrade : AbstractEquipmentUpgrade {
            // Must be above zero, since the volley count and the damage per second divide by it.
            float ShootingRate_Sec = 1; ///< Seconds between volleys
            Pool::BulletType BulletType = Pool::BulletType::none;
            float Damage = 10; ///< Of one bullet
            float ShootingRadius = 10;
            int bulletsLine = 1; ///< Shots in a volley
            int bulletsNum = 1;  ///< Bullets in a shot's fan

            FIELDS(Upgrade, ShootingRate_Sec, BulletType, Damage, ShootingRadius, bulletsLine, bulletsNum)
        };

        Template Path;
        TierList<Upgrade> Upgrades;

        FIELDS(Gun, Path, Upgrades)

        const Upgrade& GetUpgradeByTier(int tier) const;
        std::vector<const AbstractEquipmentUpgrade*> AbstactUpgrades() const override { return Upgrades.Abstract(); }
        float GetStatValueByType(int tier, StatType stat) const override;
    };

    std::vector<Gun> Guns;

    FIELDS(Gadgets_GunsConfig, Guns)

    EquipmentList GetAbstractEquipments() const override { return PointersTo<AbstractEquipment>(Guns); }
    // Points into Guns, so the result must not be kept across a change to that vector.
    const Gun* GetGun_ID(int id) const;
};

} // namespace brumvex
