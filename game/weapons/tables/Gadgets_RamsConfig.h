#pragma once

#include "game/garage/equipment/AbstractEquipment.h"

namespace brumvex {

/// The rams, which a car wears in pairs.
struct Gadgets_RamsConfig : AbstractConfig<Gadgets_RamsConfig>, IEquipmentsConfig {
    struct Ram : AbstractEquipment {
        struct Upgrade : AbstractEquipmentUpgrade {
            float Damage = 0;     ///< Per hit for ids 1, 2 and 6, else per step or frame
            float Time = 0;       ///< Seconds of burn or shock
            float TimeReload = 0; ///< Seconds
            float ForcePush = 0;

            FIELDS(Upgrade, Damage, Time, TimeReload, ForcePush)
        };

        Template PathLeft;
        Template PathRight;
        TierList<Upgrade> Upgrades;

        FIELDS(Ram, PathLeft, PathRight, Upgrades)

        Ram() : AbstractEquipment(EquipmentType::Ram) {}
        const Upgrade& GetUpgradeByTier(int tier) const;
        std::vector<const AbstractEquipmentUpgrade*> AbstactUpgrades() const override { return Upgrades.Abstract(); }
        float GetStatValueByType(int tier, StatType stat) const override;
    };

    std::vector<Ram> Rams;

    FIELDS(Gadgets_RamsConfig, Rams)

    EquipmentList GetAbstractEquipments() const override { return PointersTo<AbstractEquipment>(Rams); }
    const Ram* GetRam_ID(int id) const;
    bool IsExist(int id) const { return GetRam_ID(id) != nullptr; }
};

} // namespace brumvex
