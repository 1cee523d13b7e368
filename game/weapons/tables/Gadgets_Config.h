/*
 * Defines the table of gadgets, where each gadget is a member of its own type because its tier
 * record has its own fields. AbstractGadget is the view they share, and the Gadget template
 * supplies the rest from the record type. A stat request goes from GetStatValueByType to the Stat
 * function of the tier's record, together with the last tier's record for comparison. The config's
 * lookups hand out references to its own members, so callers must not outlive it with them.
 */
#pragma once

#include "game/garage/equipment/AbstractEquipment.h"

namespace brumvex {

/// The seven gadgets. A stat that a gadget does not have is 0.
struct Gadgets_Config : AbstractConfig<Gadgets_Config>, IEquipmentsConfig {
    // Check reports a fault when the magnet's or the shield's record carries another id than these
    // constants.
    static constexpr int kMagnetId = 2;
    static constexpr int kShieldId = 5;

    struct AbstractGadget : AbstractEquipment {
        using AbstractUpgrade = AbstractEquipmentUpgrade;

        Template Path;
        int visualizePosition = 0; ///< Its place in the library

        FIELDS(AbstractGadget, Path, visualizePosition)

        AbstractGadget() : AbstractEquipment(EquipmentType::Gadget) {}
        // Lets code that holds some gadget reach a tier without knowing its record type; Gadget
        // narrows the return type to the record itself.
        virtual const AbstractUpgrade& GetUpgradeByTier(int tier) const = 0;
    };

    /// Gadgets differ only in their tier record, which also computes their stats, given the record of the last tier.
    template <class Record>
    struct Gadget : AbstractGadget {
        using Upgrade = Record;

        TierList<Upgrade> Upgrades;

        FIELDS(Gadget, Upgrades)

        std::vector<const AbstractEquipmentUpgrade*> AbstactUpgrades() const override { return Upgrades.Abstract(); }
        const Upgrade& GetUpgradeByTier(int tier) const override
        {
            // The cast holds because AbstactUpgrades lists nothing but this gadget's Upgrades.
            return static_cast<const Upgrade&>(GetAbstractUpgradeByTier(tier));
        }
        float GetStatValueByType(int tier, StatType stat) const override
        {
            // The last tier is the yardstick for percentages: with shields of 50, 100 and 200,
            // tier 2 has a Power of 50 and tier 3 of 100.
            return GetUpgradeByTier(tier).Stat(stat, GetUpgradeByTier(GetMaxTier()));
        }
    };

    struct Upgrade_Medikit : AbstractEquipmentUpgrade {
        float pointsHpHealing = 10;
        // Divides in both of the medikit's stats, so it must not be 0.
        float timeToCheckPlayerHP = 10; ///< Seconds between heals

        FIELDS(Upgrade_Medikit, pointsHpHealing, timeToCheckPlayerHP)
        float Stat(StatType stat, const Upgrade_Medikit& last) const;
    };

    struct Upgrade_Magnet : AbstractEquipmentUpgrade {
        // Shown as it is for Distance, but multiplied by Speed for Power, so doubling either one
        // doubles Power.
        float Distance = 0;
        float Speed = 1;

        FIELDS(Upgrade_Magnet, Distance, Speed)
        float Stat(StatType stat, const Upgrade_Magnet& last) const;
    };

    struct Upgrade_TurboEnforcer : AbstractEquipmentUpgrade {
        float timeToAdd = 2; ///< Seconds between refills
        // Added at each refill: 20 every 2 seconds is a rate of 10 per second.
        float percentAdd = 20;

        FIELDS(Upgrade_TurboEnforcer, timeToAdd, percentAdd)
        float Stat(StatType stat, const Upgrade_TurboEnforcer& last) const;
    };

    struct Upgrade_Bombreplicator : AbstractEquipmentUpgrade {
        // The stat is inverse to it: half the wait doubles the number shown. It must not be 0.
        float TimeToNext = 1; ///< Seconds between bombs

        FIELDS(Upgrade_Bombreplicator, TimeToNext)
        float Stat(StatType stat, const Upgrade_Bombreplicator& last) const;
    };

    struct Upgrade_Powershield : AbstractEquipmentUpgrade {
        float ShieldPoints = 1;

        FIELDS(Upgrade_Powershield, ShieldPoints)
        float Stat(StatType stat, const Upgrade_Powershield& last) const;
    };

    struct Upgrade_Speedbooster : AbstractEquipmentUpgrade {
        // Shown as it is for SpeedBooseter; Power sets it against the last tier, so 10 against 40
        // gives 25.
        float PercentAdd = 10;

        FIELDS(Upgrade_Speedbooster, PercentAdd)
        float Stat(StatType stat, const Upgrade_Speedbooster& last) const;
    };

    struct Upgrade_Multiplier : AbstractEquipmentUpgrade {
        float multiplier = 2;

        FIELDS(Upgrade_Multiplier, multiplier)
        float Stat(StatType stat, const Upgrade_Multiplier& last) const;
    };

    using MedikitClass = Gadget<Upgrade_Medikit>;
    using MagnetClass = Gadget<Upgrade_Magnet>;
    using TurboEnforcerClass = Gadget<Upgrade_TurboEnforcer>;
    using BombreplicatorClass = Gadget<Upgrade_Bombreplicator>;
    using PowershieldClass = Gadget<Upgrade_Powershield>;
    using SpeedboosterClass = Gadget<Upgrade_Speedbooster>;
    using MultyplierResourcesGadget = Gadget<Upgrade_Multiplier>;

    // A new gadget needs a member here, a place in FIELDS, and an entry in GetListAbstractGadgets
    // with its array size raised.
    MedikitClass Medikit;
    MagnetClass Magnet;
    TurboEnforcerClass TurboEnforcer;
    BombreplicatorClass Bombreplicator;
    PowershieldClass Powershield;
    SpeedboosterClass Speedbooster;
    MultyplierResourcesGadget multyplierResources;

    FIELDS(Gadgets_Config, Medikit, Magnet, TurboEnforcer, Bombreplicator, Powershield, Speedbooster,
           multyplierResources)

    std::array<const AbstractGadget*, 7> GetListAbstractGadgets() const;
    EquipmentList GetAbstractEquipments() const override;
    // Throws an Error if no gadget has the position.
    const AbstractGadget& GetEquipmentByVisualizePosition(int position) const override;
    /// An `Error` if there is none.
    const AbstractGadget& GetGadgetByID(int id) const;
    // Asks without throwing, unlike GetGadgetByID.
    bool IsExist(int id) const { return GetEquipmentById(id) != nullptr; }
    void Check(Faults& faults) const;
};

} // namespace brumvex
