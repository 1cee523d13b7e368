#pragma once

#include "game/garage/equipment/AbstractEquipment.h"

namespace brumvex {

/// The drones that follow the player's car.
struct DronsConfig : AbstractConfig<DronsConfig>, IEquipmentsConfig {
    static constexpr int kBomberId = 2;
    static constexpr int kPolymorphId = 5;

    struct Dron : AbstractEquipment {
        struct Upgrade : AbstractEquipmentUpgrade {
            float SpeedAcseleration = 15; ///< Push in flight, or the speed of those that glide
            float MaxSpeed = 80;          ///< Squared
            float RotateSpeed = 1;
            float Damage = 0.1f; ///< Per bullet, or per step of contact or shock
            float ShootingRadius = 10;
            float RadiusCheckTarget = 10; ///< How far it looks for a target
            bool UseSmoothRot = false;    ///< Turns faster the further it has to turn
            int bulletsNum = 1;           ///< Bullets in a shot's fan
            int bulletsLine = 1;          ///< Shots in a volley
            float bombasticBombDamage = 0;
            float ClampRotateXZ = 0.1f; ///< How far the saucer tilts
            float TimeAttack = 5;       ///< Seconds
            float TimeReload = 5;       ///< Seconds
            float StatsMultiplier = 1;  ///< The polymorph's factor on the drone that it copies

            FIELDS(Upgrade, SpeedAcseleration, MaxSpeed, RotateSpeed, Damage, ShootingRadius, RadiusCheckTarget,
                   UseSmoothRot, bulletsNum, bulletsLine, bombasticBombDamage, ClampRotateXZ, TimeAttack, TimeReload,
                   StatsMultiplier)
        };

        Template Path;
        TierList<Upgrade> Upgrades;

        FIELDS(Dron, Path, Upgrades)

        Dron() : AbstractEquipment(EquipmentType::Drone) {}
        const Upgrade& GetUpgradeByTier(int tier) const;
        std::vector<const AbstractEquipmentUpgrade*> AbstactUpgrades() const override { return Upgrades.Abstract(); }
        float GetStatValueByType(int tier, StatType stat) const override;
        void RemoveUpgradeById(int index);
    };

    std::vector<Dron> Drones;

    FIELDS(DronsConfig, Drones)

    EquipmentList GetAbstractEquipments() const override { return PointersTo<AbstractEquipment>(Drones); }
    const Dron* GetDron_ID(int id) const;
    void RemoveDroneById(int index);
    void Check(Faults& faults) const;
};

} // namespace brumvex
