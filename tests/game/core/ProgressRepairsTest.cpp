/*
 * Puts a save into a state that contradicts the game's data, runs one of the repairs on it and
 * checks what the save says afterwards. The ownership tests share one car: WonBy rewrites how it
 * is won, and OwnedAfterRepair sets the owned flag, repairs and reads it back. Both change global
 * data and progress, so every test starts its own StartedGame first, and steps within a test build
 * on what earlier ones left behind.
 */
#include "game/core/startup/ProgressRepairs.h"

#include "game/garage/CarsUpgrades.h"
#include "game/progress/CarsSection.h"
#include "game/progress/CinemaSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/PremiumShopSection.h"
#include "game/progress/WeeklyMissionSection.h"
#include "game/rewards/WeeklyMissionsConfig.h"
#include "game/shop/PremiumShopConfig.h"
#include "game/vehicles/CarsData.h"
#include "tests/game/GameFixture.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

using enum CarsData::Car::CarUnlockType;

constexpr int kCar = 7; ///< The store sells it

/// Makes the car one that is won in that way; on the map, from the boss of level 1_5.
CarsData::Car& WonBy(CarsData::Car::CarUnlockType way)
{
    // Replaces the whole list of ways, so the car can be won in this one way only. The reference
    // returned is to the shared design, which lets a caller change it further.
    CarsData::Car& design = CarsData::Instance().Cars.at(kCar);
    design.unlocks = {{way}};
    design.CarLockedOn_PackIndex = 1;
    design.CarLockedOn_LevelIndex = 5;
    return design;
}

// Asking with both values tells apart a repair that grants the car, one that takes it away and one
// that leaves ownership as it was.
bool OwnedAfterRepair(bool before)
{
    Progress::cars().GetCarInfo(kCar)->Buyed = before;
    ProgressRepairs::CheckValidBuyedCar_Bug();
    return Progress::cars().GetCarInfo(kCar)->Buyed;
}

TEST(ProgressRepairs, ACarIsOwnedOnlyOnceItHasBeenWon)
{
    StartedGame game;
    WonBy(ByMap);
    // The car about to be taken away is also the one in use, so the repair has to fall back to car
    // 0.
    Progress::game().CurrentCarId = kCar;
    EXPECT_FALSE(OwnedAfterRepair(true));
    EXPECT_EQ(Progress::game().CurrentCarId, 0);
    // A beaten boss is proof enough to grant the car, even when the save says that it is not
    // owned.
    Progress::levels().GetLevel(1, 5)->IsKilledBoss = true;
    EXPECT_TRUE(OwnedAfterRepair(false));

    WonBy(ByDailyBonus);
    EXPECT_FALSE(OwnedAfterRepair(true));
    // The collected bonus of day 7 protects a car that is owned but, unlike the boss, does not
    // grant one that is missing.
    Progress::game().GetProgressDailyBonusArrByDayNumber(7)->LastIndexCollectedBonus = 0;
    EXPECT_TRUE(OwnedAfterRepair(true));
    EXPECT_FALSE(OwnedAfterRepair(false));
}

TEST(ProgressRepairs, ACarThatWasPaidForStaysUnlessItIsComingSoon)
{
    StartedGame game;
    for (const ProductType product : {ProductType::Car_Megalodon, ProductType::megalodon_carpack_discount}) {
        // Either product alone counts as payment and keeps the car, whatever way of winning its
        // design names and although none of them has been fulfilled.
        Progress::premShop().buyedSkus = {product};
        for (const auto way : {ByMap, ByWeekly, ByDailyBonus}) {
            WonBy(way);
            EXPECT_TRUE(OwnedAfterRepair(true)) << EnumName(product) << " " << EnumName(way);
        }
    }
    // The discount pack from the last pass is still among the purchases, so the car goes because
    // of ComingSoon and not for lack of payment.
    WonBy(ByReal).ComingSoon = true;
    EXPECT_FALSE(OwnedAfterRepair(true));
}

TEST(ProgressRepairs, TheLastWeeklyRewardIsNotTakenBack)
{
    struct Case {
        int place;
        int index;
        bool before;
        bool after;
    };
    StartedGame game;
    WonBy(ByWeekly);
    // A car at place 1 is lost while the index is 1 and granted once it is 2, so the index has to
    // pass the place. Place 2 is the last of three: when the index equals it, the repair cannot
    // tell whether the reward was taken and leaves ownership as it was, true or false.
    for (const auto [place, index, before, after] :
         {Case{1, 1, true, false}, Case{1, 2, false, true}, Case{2, 1, true, false}, Case{2, 2, true, true},
          Case{2, 2, false, false}}) {
        auto& line = WeeklyMissionsConfig::Instance().LastRewardsLine;
        // Starts each case with three empty rewards, so that the car from the case before does not
        // linger at another place.
        line.assign(3, {});
        line[place] = {.Type = WeeklyMissions_Manager::Reward::Car, .RewardID = kCar};
        Progress::weeklyMission().WeekEndReward_Index = index;
        EXPECT_EQ(OwnedAfterRepair(before), after) << place << " " << index;
    }
}

TEST(ProgressRepairs, StatLevelsAndSlotsFollowFromTheUpgradeLevel)
{
    StartedGame game;
    Progress::Cars::Car& car = *Progress::cars().GetCarInfo(kCar);
    const auto openSlots = [&] {
        return std::ranges::count_if(car.GetAllSlots(), [](auto slot) { return slot.second->isUnlocked; });
    };

    // Far above any real level, so the stat must stop at its last entry: with n values of HP the
    // highest level is n - 1. Every slot is open by then.
    car.ActiveLevel_Upgrade = 9999;
    ProgressRepairs::CheckValidProgress_CarsUpgrades();
    EXPECT_EQ(car.HP_Level + 1, std::ssize(CarsData::Instance().GetCarData(kCar)->HP));
    EXPECT_EQ(openSlots(), std::ssize(car.GetAllSlots()));

    // The repair also works downwards: levels and slots gained above are taken back, until only
    // the first bomb slot is open.
    car.ActiveLevel_Upgrade = 0;
    ProgressRepairs::CheckValidProgress_CarsUpgrades();
    EXPECT_EQ(car.HP_Level, 0);
    EXPECT_EQ(openSlots(), 1);
    EXPECT_TRUE(car.bombsSlots.front().isUnlocked);
}

TEST(ProgressRepairs, ASecondStartAddsNoCinematicsAndDropsOffersAfterTheirLastShowing)
{
    StartedGame game;
    auto& offers = Progress::premShop().GetProgressSpecOffers();
    offers.clear();
    const DateTime later = Game::timeNow().AddDays(1);
    for (const ProductType type : {ProductType::Mega_Pack, ProductType::Extra_Pack, ProductType::keys_pack}) {
        // All four dates lie a day ahead, so it is the flag that decides: the two offers already
        // shown for the last time go, and keys_pack stays.
        offers.push_back({type, later, later, later, later}).isShowedBeforeRemove = type != ProductType::keys_pack;
    }
    // Makes every offer one that needs a last showing, so the outcome does not depend on how the
    // configuration sets it.
    for (PremiumShopConfig::SpecOffer& design : PremiumShopConfig::Instance().SpecialOffers)
        design.isNeedShowBeforeRemove = true;

    ProgressRepairs::CheckValidProgressOffers();
    // The repair runs on a game that has already started, and the total must still be nine; adding
    // the entries again would raise it.
    ProgressRepairs::CheckValidProgress_CinematicsCount();

    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].type, ProductType::keys_pack);
    EXPECT_EQ(Progress::cinema().cinematics.size(), 9u);
}

} // namespace

} // namespace brumvex
