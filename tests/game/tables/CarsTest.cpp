/*
 * Car stats, upgrade prices, slots and the upgrade button are checked against small tables or a
 * fresh player. The first two tests supply their own data, so the expected figures can be worked
 * out by hand from the lines above them. The last one sets the level, cards and resources of the
 * starter car and asks the model which button it would show.
 */
#include "game/garage/CarInfoModel.h"
#include "tests/game/tables/TablesFixture.h"

namespace brumvex {
namespace {

using CarTables = Tables;

TEST_F(CarTables, StatsFollowTheStepsTaken)
{
    // Both tables are written before the instance is asked for, so that these cars are the ones it
    // holds.
    engine.WriteContent("tables/CarsData_Config.yaml", R"(
Cars:
  - {ID: 0, HP: [10, 20, 30], DamageEat: [1], Speed: [100], Turbo: [1, 0.5]}
  - {ID: 1, HP: [15], DamageEat: [2], Speed: [90], Turbo: [0.3]})");
    engine.WriteContent("tables/CarsUpgrades_Config.yaml",
                        "Cars: [{ID: 0, Upgrades: [{List: [Turbo]}, {List: [HP, HP]}]}, {ID: 1}]");
    const CarsData& cars = CarsData::Instance();

    EXPECT_EQ(cars.GetCarStatsModelBy(0, 0), (CarStatsModel{10, 1, 100, 1}));
    // The first step upgrades Turbo alone, so it goes from 1 to 0.5 while HP stays at 10.
    EXPECT_EQ(cars.GetCarStatsModelBy(0, 1), (CarStatsModel{10, 0.5f, 100, 1}));
    // The best value is taken stat by stat across both cars. For Turbo that is the smallest, 0.3
    // from car 1, while the 30 HP come from car 0.
    EXPECT_EQ(cars.GetMaxCarStatsModelForAllCars(), (CarStatsModel{30, 0.3f, 100, 2}));
    // HP has three values, so levels 0 to 2 are correct, and reading level 3 throws.
    for (const auto& [level, correct] : {std::pair{-1, false}, {2, true}, {3, false}})
        EXPECT_EQ(cars.Cars[0].HP_LevelCorrect(level), correct) << level;
    EXPECT_THROW(cars.Cars[0].Get_HP(3), Error);
}

TEST_F(CarTables, ATrackScalesItsPricesAndKnowsWhereSlotsOpen)
{
    const auto track = Read<CarsUpgrades::Car>(Node::Parse(
        "{PriceMultiplier: 1.5, Upgrades: [{Alloy: 7}, {List: [GadgetSlotUnlock]}, {List: [HP, GadgetSlotUnlock]}]}"));
    using Slot = CarsUpgrades::Car::SlotType;

    // 7 times 1.5 is 10.5, and the price comes out as 10.
    EXPECT_EQ(track.GetUpgradePrice_Alloy(0), 10);
    EXPECT_EQ(track.GetUpgradePrice_Currency(0), 150);
    // Slots are counted from 0, so slot 1 is the second unlock, found in step 2. There is no third
    // unlock, and asking for it throws instead of returning an index.
    EXPECT_EQ(track.GetIndexUpgradeLevelUnlockedSlot(Slot::Gadget, 1), 2);
    EXPECT_THROW(track.GetIndexUpgradeLevelUnlockedSlot(Slot::Gadget, 2), Error);
}

TEST_F(CarTables, TheUpgradeButtonPrefersCardsAndEndsAtOrAboveTheLastStep)
{
    using enum CarInfoModel::UpgradeButtons;
    StartNewPlayer();
    const CarInfoModel model{0};
    const int last = model.MaxIndexLevelUpgrade();
    struct Case {
        int level, cards, ofEachResource;
        CarInfoModel::UpgradeButtons button;
    };
    // One card wins over plenty of resources. At the last step, and even one beyond it, the button
    // stays off although both could pay.
    for (const auto& [level, cards, ofEachResource, button] :
         {Case{0, 0, 0, UpgradeDeActive}, Case{0, 0, 9999, UpgradeByResources}, Case{0, 1, 9999, UpgradeByCards},
          Case{last, 1, 9999, UpgradeDeActive}, Case{last + 1, 0, 9999, UpgradeDeActive}}) {
        model.ProgressCar().ActiveLevel_Upgrade = level;
        model.ProgressCar().UpgradeCards_Count = cards;
        for (const ResourcesType type : Prices::ResourcesTypes)
            Progress::game().SetResourceByType(type, ofEachResource);
        EXPECT_EQ(model.UpgradeButtonType(), button) << level << " " << cards << " " << ofEachResource;
    }
}

} // namespace
} // namespace brumvex
