#pragma once

#include "engine/content/Checks.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/core/config/CarStats.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/services/store/ProductType.h"

namespace brumvex {

ENUM(Cars, SCARAB, GATOR, ARCHIVER, BERSERKER, IRONCLAD, HARVESTER, STEAMER, MEGALODON, BIGFOOT, BUS, COMPACTOR,
     MR_DONUT, BIGRIG, HUBERT, MAX)

/// What a car's stat bars show at one upgrade level.
struct CarStatsModel {
    float hp = 0;
    float turbo = 0;
    float speed = 0;
    float damageEat = 0;

    float GetStatBy(CarStats stat) const;
    CarStatsModel operator-(const CarStatsModel& other) const;
    bool operator==(const CarStatsModel&) const = default;
};

/// The catalogue of the cars that the player can own.
struct CarsData : AbstractConfig<CarsData> {
    static constexpr const char* kTableName = "CarsData_Config";

    struct Car {
        NESTED_ENUM(CarUnlockType, None = -1, ByStars, ByReal, ByDailyBonus, ByWeekly, ByMap, ExclusiveInSpecOffer)

        struct UnlockData {
            CarUnlockType type = CarUnlockType::None;
            std::string unlockCaptionKey; ///< Shown on the locked car

            FIELDS(UnlockData, type, unlockCaptionKey)
        };

        int ID = -1;
        brumvex::Cars type = brumvex::Cars::SCARAB;
        std::string Name = "New Car";            ///< Text key
        std::string Description = "Description"; ///< Text key
        Template Patch;                          ///< The car that is driven
        Template pathOnlyArt;                    ///< For platforms, stands and cinematics
        Template CarOnMap_Patch;                 ///< On the planet

        Sprite Ico;
        Sprite CardUpgIco;
        Sprite specOfferCarIco;
        Sprite specOfferLargeCarIco;
        Sprite preloaderIco; ///< May be empty

        std::vector<UnlockData> unlocks; ///< The ways to get it, as they are shown
        ProductType exlusiveSpecOffer = ProductType::none;
        int NeedStarsToUnlock = 0;
        int CarLockedOn_PackIndex = 0; ///< With the next: the level whose boss holds it
        int CarLockedOn_LevelIndex = 0;
        bool ComingSoon = false; ///< Shown, but cannot be had

        bool canDropCardIfCarBayed = false; ///< Its cards drop only once it is owned
        bool isIncludedUpgradedByResources = true;
        bool isIncludedUpgradedByCards = true;
        bool CardUpg_CanDropFromBox = true;

        // There is always one bomb slot.
        int GadgetsSlotsNum = 0;
        int RamsSlotsNum = 0;
        int TurretsSlotsNum = 0;
        int DronesSlotsNum = 0;

        // Each has the value before any upgrade of that stat, and one after each.
        std::vector<float> HP;
        std::vector<float> DamageEat; ///< Per step of biting
        std::vector<float> Speed;     ///< Squared
        std::vector<float> Turbo;     ///< Percent used per step, so less is better
        std::vector<float> Turn;
        std::vector<float> StabilizeMultiplier;
        Where source;

        FIELDS(Car, ID, type, Name, Description, Patch, pathOnlyArt, CarOnMap_Patch, Ico, CardUpgIco, specOfferCarIco,
               specOfferLargeCarIco, preloaderIco, unlocks, exlusiveSpecOffer, NeedStarsToUnlock, CarLockedOn_PackIndex,
               CarLockedOn_LevelIndex, ComingSoon, canDropCardIfCarBayed, isIncludedUpgradedByResources,
               isIncludedUpgradedByCards, CardUpg_CanDropFromBox, GadgetsSlotsNum, RamsSlotsNum, TurretsSlotsNum,
               DronesSlotsNum, HP, DamageEat, Speed, Turbo, Turn, StabilizeMultiplier)

        // A stat level outside the list is an `Error`.
        float Get_HP(int level) const;
        float Get_DamageEat(int level) const;
        float Get_Speed(int level) const;
        float Get_Turbo(int level) const;
        float Get_Turn(int level) const;
        float Get_Stabilize(int level) const;

        bool HP_LevelCorrect(int level) const;
        bool DamageEat_LevelCorrect(int level) const;
        bool Speed_LevelCorrect(int level) const;
        bool Turbo_LevelCorrect(int level) const;
        bool Turn_LevelCorrect(int level) const;
        bool Stabilize_LevelCorrect(int level) const;

        /// For the names of analytics events.
        std::string ShortName() const;
        std::vector<CarUnlockType> UnlockTypes() const;
        bool IsUnlockedBy(CarUnlockType way) const;
    };

    std::vector<Car> Cars;
    Where source;

    FIELDS(CarsData, Cars)

    /// Null, with a logged error, for an unknown id.
    const Car* GetCarData(int id) const;
    /// The same without the error.
    const Car* FindCar(int id) const;
    const Car* GetCarUnlockedByKillBoss(int pack, int level) const;

    CarStatsModel GetCarStatsModelBy(int id, int upgradeLevel) const;
    /// The best of each stat among the fully upgraded cars: the full width of the stat bars.
    CarStatsModel GetMaxCarStatsModelForAllCars() const;
    /// Whether less is better.
    static bool IsInvertedUpgradeStatValue(CarStats stat) { return stat == CarStats::Turbo; }

    /// The cars that only cards can upgrade.
    std::vector<int> GetIdsCarWhichUpgradeByCard() const;
    std::vector<const Car*> AllCars() const;
    static std::vector<const Car*> FilterCarsCardUpgCanDropFromBox(std::vector<const Car*> cars);
    static std::vector<const Car*> FilterCanDropCards(std::vector<const Car*> cars);
    static bool PredictCanDropCard(const Car& car);

    /// An `Error` if no car has such a picture.
    Sprite GetRandomCarPreloaderIco() const;

    void Check(Faults& faults) const;
};

} // namespace brumvex
