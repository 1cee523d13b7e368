#pragma once

#include "engine/base/Event.h"
#include "engine/content/Fields.h"
#include "game/garage/CarsUpgrades.h"
#include "game/progress/OwnedEquipment.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"
#include "game/vehicles/CarsData.h"

#include <utility>
#include <vector>

namespace brumvex {

/// For each car: whether the player owns it, how far it is upgraded and what is mounted on it. Look-ups give null if
/// they find nothing.
struct Progress::Cars {

    struct Car {
        /// A mount for one item. It is free or busy whether it is unlocked or not.
        struct SlotData {
            static constexpr int UNDEFINE_SLOT_ID = -1;

            bool isUnlocked = false;
            int slotID = 0;                        ///< Its position among the slots of its kind
            int progressElemID = UNDEFINE_SLOT_ID; ///< The item in it

            FIELDS(SlotData, isUnlocked, slotID, progressElemID)

            bool IsBusy() const { return progressElemID != UNDEFINE_SLOT_ID; }
            void Equip(const OwnedEquipment& item) { Equip(item.progressElemID); }
            void Equip(int progressId) { progressElemID = progressId; }
            void UnEquip() { progressElemID = UNDEFINE_SLOT_ID; }
            SlotData Clone() const { return *this; }

            static SlotData* FindFreeSlot(const Selection<SlotData>& slots);
            static SlotData* FindUsedSlotByConfigId(const Selection<SlotData>& slots, int configId);
            static std::vector<SlotData*> FilterByUnlocked(const Selection<SlotData>& slots);
            static std::vector<SlotData*> FilterByFree(const Selection<SlotData>& slots);
            static bool IsExistFreeSlot(const Selection<SlotData>& slots) { return FindFreeSlot(slots) != nullptr; }
        };

        static constexpr int STARTED_LEVEL_OF_CARD = 0;
        static constexpr int STARTED_ACTIVE_LEVEL_UPGRADE = 0;

        Event<int> onUpgraded; ///< With the car's id

        int ID = 0;
        bool Buyed = false;
        int countPlayLevels = 0;
        bool ContetUnlocked_Showed = false; ///< Only carried along
        int UpgradeCards_Count = 0;
        int UpgradeCards_Level = STARTED_LEVEL_OF_CARD;         ///< Upgrades paid with cards
        int CurrentRank = 0;                                    ///< Only carried along
        int ActiveLevel_Upgrade = STARTED_ACTIVE_LEVEL_UPGRADE; ///< Upgrades applied

        // Indexes into the catalogue's lists of values.
        int HP_Level = 0;
        int DamageEat_Level = 0;
        int Speed_Level = 0;
        int Turbo_Level = 0;
        int Turn_Level = 0;
        int Stabilize_Level = 0;

        Records<SlotData> bombsSlots;
        Records<SlotData> dronesSlots;
        Records<SlotData> gadgetsSlots;
        Records<SlotData> ramsSlots;
        Records<SlotData> turretsSlots;

        FIELDS(Car, ID, Buyed, countPlayLevels, ContetUnlocked_Showed, UpgradeCards_Count, UpgradeCards_Level,
               CurrentRank, ActiveLevel_Upgrade, HP_Level, DamageEat_Level, Speed_Level, Turbo_Level, Turn_Level,
               Stabilize_Level, bombsSlots, dronesSlots, gadgetsSlots, ramsSlots, turretsSlots)

        /// Applies the next upgrade, which the caller has paid for. An `Error` if none is left.
        void Upgrade();
        bool IsWasUpgraded() const { return ActiveLevel_Upgrade > 0; }
        bool IsWasUpgradedByCards() const { return UpgradeCards_Level > 0; }
        bool IsVisable() const { return true; }
        int GetCardPriceUpgrade() const { return UpgradeCards_Level + 1; }
        bool IsCanUpgradeByCards() const { return UpgradeCards_Count >= GetCardPriceUpgrade(); }

        // A kind without slots is an `Error`.
        const Records<SlotData>& GetSlotsBy(EquipmentType type) const;
        const Records<SlotData>& GetSlotsBy(CarsUpgrades::Car::SlotType type) const;
        SlotData* GetSlotBy(EquipmentType type, int slotId) const;
        /// Bombs, drones, gadgets, turrets, then rams.
        std::vector<std::pair<EquipmentType, SlotData*>> GetAllSlots() const;
        bool IsExistFreeSlot(EquipmentType type) const;
        bool IsExistFreeSlot() const;

        /// An `Error` if none is free.
        void EquipToFreeSlot(const OwnedEquipment& item);
        void UnEquip(const OwnedEquipment& item);
        bool IsEquipped(const OwnedEquipment& item) const;
        bool IsEquipped(EquipmentType type) const;
        bool IsNotAllEquipped(EquipmentType type) const { return IsExistFreeSlot(type); }
        /// An item of the same design is mounted.
        bool IsEquippedConfigId(const OwnedEquipment& item) const;

    private:
        void Apply(CarsUpgrades::Type upgrade);
        void UnlockNextSlot(EquipmentType type);
    };

    static constexpr int kStarterCar = 0;

    /// May also hold cars that the catalogue no longer has. They are kept in case they return.
    Records<Car> List;

    FIELDS(Cars, List)

    /// Makes the record if there is none. Null, with a logged error, if the catalogue does not know the id either.
    Car* ReturnCar(int id);
    Car* GetCarInfo(int id) { return ReturnCar(id); }
    /// The starter car if the current one is no longer in the catalogue.
    Car& GetCurrentCar();

    /// The records of the catalogue's cars. The five questions after it are about these alone.
    Selection<Car> KnownCars() const;
    std::vector<int> CarsIds() const;
    std::vector<int> GetIdsBuyedCar() const;
    int GetBuyedCar() const { return int(GetIdsBuyedCar().size()); }
    Selection<Car> GetNotBayedCars() const;
    Car* FindCarEquippedEquipment(const OwnedEquipment& item) const;

    bool IsEquippedEquipmentToSomeCar(const OwnedEquipment& item) const { return FindCarEquippedEquipment(item); }
    bool IsWasUpgradedAnyCars() const;
    bool IsWasUpgradedAnyCarsByCards() const;

    static Selection<Car> FilterByWasUpgradedByCards(const Selection<Car>& cars, bool wasUpgraded);
    /// Those whose `Buyed` equals the flag first, otherwise in their order.
    static Selection<Car> SortByDecendingBuyed(const Selection<Car>& cars, bool buyed);
    static Selection<Car> FilterCarsUnlockBy(const Selection<Car>& cars, CarsData::Car::CarUnlockType type);
    /// Those that need no more stars.
    static Selection<Car> FilterCarsByStars(const Selection<Car>& cars, int stars);
    /// An `Error` if there is none.
    static Car& GetRandomCarByList(const Selection<Car>& cars);
};

} // namespace brumvex
