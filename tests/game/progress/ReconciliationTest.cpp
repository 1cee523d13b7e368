/*
 * Runs Reconcile against progress that is fresh, outdated, out of range or in an earlier format,
 * and checks what it leaves behind. The tests share the Progress sections and the config
 * singletons, and both are changed in place. The usual path is a first Reconcile that gives a
 * valid save, then damage to the save or the tables, then a second Reconcile and the expectations.
 * Whatever is broken has to be broken between those two runs, or there is nothing for the second
 * one to mend.
 */
#include "engine/storage/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/config/EnemiesConfig.h"
#include "game/rewards/DailyBonusConfig.h"
#include "game/shop/PremiumShopConfig.h"
#include "tests/game/PlayerTest.h"

#include <cmath>

namespace brumvex {
namespace {

using Reconciliation = PlayerTest;

TEST_F(Reconciliation, ANewPlayerOwnsTheStarterKitAndASecondRunChangesNothing)
{
    Reconcile();
    EXPECT_EQ(Progress::cars().GetIdsBuyedCar(), std::vector{0});
    const OwnedEquipment* bomb = Progress::equipments().GetElemBy(EquipmentType::Bomb, 1);
    ASSERT_TRUE(bomb);
    EXPECT_FALSE(bomb->isNew);
    EXPECT_TRUE(Progress::cars().GetCurrentCar().IsEquipped(*bomb));
    EXPECT_FALSE(Progress::levels().GetLevel(1, 1)->Locked);
    EXPECT_TRUE(Progress::levels().IsUnlockedLevel(1, 1));
    EXPECT_FALSE(Progress::levels().IsUnlockedLevel(1, 2));
    EXPECT_TRUE(Progress::slotsBoxUnlockingManager().FindFree());
    EXPECT_FALSE(Progress::game().IsRocketRestored());

    // The card list is emptied before the snapshot is turned into text, so whatever a run puts
    // there cannot make the two texts differ. The rest of the progress has to match character for
    // character.
    const auto withoutPremiumCards = [] {
        Progress::premShop().cardsPremiumItemsIndexes.clear();
        return ToJson(Progress::TakeSnapshot());
    };
    const std::string first = withoutPremiumCards();
    Reconcile();
    EXPECT_EQ(withoutPremiumCards(), first);
}

TEST_F(Reconciliation, AnOldSaveFollowsChangedTables)
{
    constexpr int kLostCar = 90, kNewCar = 91, kLostPack = 9;
    Reconcile();
    Progress::levels().GetLevel(1, 1)->SetCompleteCurrentStage();
    // The Level field of a saved level holds the table's LevelId, while GetLevel takes the level's
    // number within the pack. The id is noted here because number 3 is gone from the table later
    // on.
    const int lostLevelId = Progress::levels().GetLevel(1, 3)->Level;
    Progress::levels().LastLoad_Pack = 1;
    Progress::levels().LastLoad_Level = 3;
    Progress::Levels::PackClass& lostPack = Progress::levels().Packs.push_back({.Pack = kLostPack});
    // The level counts as completed, so it would be a candidate for GetRandomCompleatedLevel if
    // its pack were still in the tables.
    lostPack.Levels.push_back({.Complate = true});
    Progress::cars().List.push_back({}).ID = kLostCar;
    Progress::cars().List.back().Buyed = true;
    Progress::game().CurrentCarId = kLostCar;
    Progress::game().DailyBonusArrs_Indexes.push_back({.DayNumber = 40, .LastIndexCollectedBonus = 0});
    Progress::premShop()._itemVisual_SpecOffers.push_back({.type = ProductType::Rubies1});
    Progress::libraryProgressManager().itemsEnemy[1].countKillsOrHaveItem = 12;
    // The restart comes before the tables are edited, so the next Reconcile meets a save that was
    // made under the old tables.
    engine.Restart();

    std::vector<LevelDesign>& levels = LevelsConfig::Instance().Packs[1].Levels;
    // Level 3 of pack 1 turns into level 77 with a new id. To the save this is one level lost and
    // another one gained, and LastLoad_Level, which was 3, has to fall back to 1.
    LevelDesign& swapped = *std::ranges::find(levels, 3, &LevelDesign::Level);
    swapped.Level = 77;
    swapped.LevelId = 777;
    std::vector<CarsData::Car>& cars = CarsData::Instance().Cars;
    cars.push_back(cars.front());
    cars.back().ID = kNewCar;
    cars.back().DronesSlotsNum = 3;
    EnemiesConfig::Instance().enemiesData[0].id = 555;
    Reconcile();

    EXPECT_EQ(Progress::levels().GetLevel(1, 1)->StarsCurrent, 1);
    EXPECT_EQ(Progress::levels().GetLevel(1, 77)->stages.size(), swapped.Stages.size());
    EXPECT_FALSE(Progress::levels().GetPack(1)->Levels.Find(&Progress::Levels::LevelClass::Level, lostLevelId));
    EXPECT_EQ(Progress::levels().LastLoad_Level, 1);
    // Progress for things that left the tables is kept but no longer offered: the lost pack still
    // has its level, and the lost car stays bought yet is missing from the bought ids and is
    // replaced as the current car.
    EXPECT_EQ(Progress::levels().GetPack(kLostPack)->Levels.size(), 1u);
    EXPECT_NE(Progress::levels().GetRandomCompleatedLevel().first, kLostPack);

    // Slot ids count from 0, so the last of three drone slots has id 2.
    EXPECT_EQ(Progress::cars().ReturnCar(kNewCar)->dronesSlots.back().slotID, 2);
    EXPECT_TRUE(Progress::cars().ReturnCar(kLostCar)->Buyed);
    EXPECT_EQ(Progress::cars().GetIdsBuyedCar(), std::vector{0});
    EXPECT_EQ(Progress::game().CurrentCarId, 0);

    EXPECT_EQ(Progress::libraryProgressManager().itemsEnemy[0].id, 555);
    EXPECT_EQ(Progress::libraryProgressManager().itemsEnemy[1].countKillsOrHaveItem, 12);
    EXPECT_TRUE(Progress::premShop().GetProgressSpecOffers().empty());
    EXPECT_NO_THROW(Progress::Levels::ChangeToNextRewards_OnRestartDailyBonus());
}

TEST_F(Reconciliation, BringsBadNumbersBackWithinTheirTables)
{
    Reconcile();
    Progress::Game& game = Progress::game();
    Progress::Cars::Car& car = Progress::cars().GetCurrentCar();
    Progress::SlotBoxUnlocking& slot = *Progress::slotsBoxUnlockingManager().FindFree();
    // The field is a reference into the live progress and is read again after the second
    // Reconcile, so repairs have to happen in place, without moving these objects.
    struct Case {
        int& field;
        int stored;
        int repaired;
    };
    // The repaired value depends on the field. Indexes below zero become 0, references to an
    // element or box that does not exist become -1, and too large a value may go to the upper
    // limit or back to 0: 99 collected panels become the panel count, but a reward index of 99
    // becomes 0.
    const Case cases[] = {
        {Progress::cinema().RewardsIndex[0], -3, 0},
        {Progress::cinema().RewardsIndex[1], 99, 0},
        {Progress::cinema().CollectedPanelsCount, 99, int(CinemaConfig::Instance().Panels.size())},
        {Progress::weeklyMission().WeekEndReward_Index, -1, 0},
        {Progress::levels().GetLevel(1, 2)->StageCurrent, -4, 0},
        {car.ActiveLevel_Upgrade, -2, 0},
        {car.bombsSlots[0].progressElemID, 404, -1},
        {slot.containsBoxId, 404, -1},
        {game.DailyBonusArrs_Indexes[0].CurrentIndexBonus, -1, 0},
        {game.DailyBonusArrs_Indexes[1].CurrentIndexBonus, 99, DailyBonusConfig::Instance().LastIndexOfDay(2)},
        {game.LevelTimePickLockingGiftBox, -9, -1},
    };
    for (const Case& bad : cases)
        bad.field = bad.stored;
    Records<Progress::PremiumShop::CommonItem>& shelf = Progress::premShop().Resources_CommonItems;
    shelf[0].ID = -1;
    shelf[1].ID = 999;
    auto& weight = *game.weightedProbability.GetDataByType(TypeWeight::Chems);
    // Comparisons such as less or greater are false for NaN, so a plain range check would let it
    // through.
    weight._dynamicWeightedProbability = NAN;
    Reconcile();

    for (const Case& bad : cases)
        EXPECT_EQ(bad.field, bad.repaired) << "case " << &bad - cases;
    EXPECT_EQ(std::ssize(shelf), PremiumShopConfig::Instance().countResourcesInShop);
    for (const auto& item : shelf)
        EXPECT_NO_THROW(PremiumShopConfig::Instance().GetResource_Common(item.ID));
    EXPECT_EQ(weight.DynamicWeightedProbability(), weight.staticWeightedProbability);
}

TEST_F(Reconciliation, MigratesASaveFromBeforeTheInventory)
{
    DeviceStore().SetString("Progress+Game+p_game", R"(<?xml version="1.0"?>
        <Game xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
          <Tutorial_StartLevel_Compleate>true</Tutorial_StartLevel_Compleate>
          <LongGone>1</LongGone>
          <VIP_BuyTime>2020-05-01T12:00:00.1234567+02:00</VIP_BuyTime>
          <GiftBoxes><GiftBox_Type>Golden</GiftBox_Type><GiftBox_Type>Silver</GiftBox_Type></GiftBoxes>
        </Game>)");
    // One of these three gadgets becomes equipment: ID 4, bought and in section 1, turns into
    // turret 4. ID 2 was not bought, and ID 3 names section 8; neither is carried over.
    DeviceStore().SetString("Progress+Gadgets+p_gadgets", R"(<Gadgets><List>
          <Gadget><ID>4</ID><Buyed>true</Buyed><Section>1</Section></Gadget>
          <Gadget><ID>2</ID><Buyed>false</Buyed><Section>0</Section></Gadget>
          <Gadget><ID>3</ID><Buyed>true</Buyed><Section>8</Section></Gadget>
        </List></Gadgets>)");
    // The starter kit holds bomb 1 as well, so this one must not be added a second time.
    DeviceStore().SetString("Progress+Bombs+p_bombs",
                            "<Bombs><List><Bomb><ID>1</ID><Buyed>true</Buyed></Bomb></List></Bombs>");
    const LevelDesign& design = *LevelsConfig::Instance().FindLevel(1, 1);
    // The saved level is named by its LevelId, and its StageCurrent of 9 has to come out as a
    // completed level with one star for each designed stage.
    DeviceStore().SetString(
        "Progress+Levels+p_levels",
        fmt::format("<Levels><Packs><PackClass><Pack>1</Pack><Levels><LevelClass><Level>{}</Level>"
                    "<StageCurrent>9</StageCurrent></LevelClass></Levels></PackClass></Packs></Levels>",
                    design.LevelId));

    // The second round proves that migrated data is not migrated again, which would double the
    // boxes and the turret.
    for (int start = 0; start < 2; ++start) {
        Reconcile();
        EXPECT_EQ(ToJson(Progress::identifiedGiftBoxesManager().giftBoxes, JsonEnums::AsNames),
                  R"([{"progressId":1,"type":"Golden"},{"progressId":2,"type":"Silver"}])");
        EXPECT_EQ(Progress::equipments().GetAllElems().size(), 2u) << "the starter bomb and one turret";
        EXPECT_TRUE(Progress::equipments().IsExist(EquipmentType::Turret, 4));
        EXPECT_TRUE(Progress::gadgets().List.empty());

        const auto& level = *Progress::levels().GetLevel(1, 1);
        EXPECT_TRUE(level.Complate);
        EXPECT_TRUE(level.stages.back().missions[design.Stages.back().mainMissionIndex].IsFirstWinned());
        EXPECT_FALSE(Progress::levels().GetLevel(1, 2)->Locked);
        EXPECT_TRUE(Progress::levels().GetLevel(0, 0)->Complate);
        EXPECT_EQ(Progress::game().AllStars(), std::ssize(design.Stages));
    }
}

} // namespace
} // namespace brumvex
