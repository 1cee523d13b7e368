#pragma once

#include "engine/content/Checks.h"
#include "game/core/config/Resources.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/garage/equipment/EquipmentType.h"

namespace brumvex {

/// What each step of each car's upgrade track costs and gives. A car's upgrade level is the number of steps that it has
/// taken, and so the index of its next step.
struct CarsUpgrades : AbstractConfig<CarsUpgrades> {
    static constexpr const char* kTableName = "CarsUpgrades_Config";

    NESTED_ENUM(Type, none, HP, DamageEat, Speed, Turbo, Turn, Stabilize, GadgetSlotUnlock, RamSlotUnlock,
                TurretSlotUnlock, DronSlotUnlock, BombSlotUnlock, GiftBox_Golden, GiftBox_Silver, GiftBox_Basic,
                GiftBox_Platinum, GiftBox_Big)

    struct Car {
        NESTED_ENUM(SlotType, Gadget, Drone, Ram, Turret, Bomb)

        struct Upgrade {
            int Currency = 100; ///< Rubies
            int Alloy = 0;
            int Chems = 0;
            int Energycell = 0;
            int Electronics = 0;
            int RankUpg = 0;
            std::vector<Type> List{Type::none}; ///< What the step gives
            Where source;

            FIELDS(Upgrade, Currency, Alloy, Chems, Energycell, Electronics, RankUpg, List)

            void AddUpdrateToList();
            void RemoveLastFromList();
        };

        int ID = -1;
        std::string Name;                  ///< A label for whoever reads the table
        bool isUpgradeOnlyByCards = false; ///< The price line shows cards alone
        float PriceMultiplier = 1;
        std::vector<Upgrade> Upgrades;
        Where source;

        FIELDS(Car, ID, Name, isUpgradeOnlyByCards, PriceMultiplier, Upgrades)

        // A step outside the track is an `Error`.
        int GetUpgradePrice_Currency(int level) const;
        int GetUpgradePrice_Alloy(int level) const;
        int GetUpgradePrice_Chems(int level) const;
        int GetUpgradePrice_Electronics(int level) const;
        int GetUpgradePrice_Energycell(int level) const;
        Prices GetUpgradePrices(int level) const;
        /// Whether the player can pay that step.
        bool IsEnoughResources(int level) const;
        const std::vector<Type>& GetUpgrade(int level) const;
        int GetRankUpg(int level) const;

        int GetCountUpgradesByType(Type type) const;
        /// Among the steps that a car at that level has taken.
        int GetCountUpgradesBy(int level, Type type) const;
        /// The step that opens a slot; an `Error` if none does.
        int GetIndexUpgradeLevelUnlockedSlot(SlotType slotType, int slotIndex) const;

        static SlotType Convert(EquipmentType equipmentType);
        static Type Convert(SlotType slotType);

        void AddUpdrateLevel();
        void RemoveUpdrateLevel();
    };

    std::vector<Car> Cars;
    Where source;

    FIELDS(CarsUpgrades, Cars)

    /// Null, with a logged error, for an unknown id.
    const Car* GetCarUpgrades(int id) const;
    int GetMaxLevelUpgrade(int id) const;

    void AddCar();
    void RemoveCar();
    void Check(Faults& faults) const;
};

} // namespace brumvex
