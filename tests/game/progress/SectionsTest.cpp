/*
 * Exercises the rules of the single progress sections: stars and unlocking, boxes and offers that
 * run on the clock, weights, upgrades, inventory, library and cinema. The fixture replaces the
 * level table with a small one and reconciles, so star counts and hours can be worked out by hand.
 * Other tables are edited through their singletons, before the call that depends on them. Time
 * passes only when a test moves it, by PassHours or Game::SetTimeNow, which makes exact
 * comparisons of dates possible.
 */
#include "game/core/config/GameConstants.h"
#include "game/garage/ConfigLibrary.h"
#include "game/rewards/DailyBonusConfig.h"
#include "game/rewards/GiftBoxesConfig.h"
#include "game/shop/PremiumShopConfig.h"
#include "tests/game/PlayerTest.h"

namespace brumvex {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

struct Sections : PlayerTest {
    Sections()
    {
        // The table has to be in place before Reconcile, which builds the progress from it. For
        // levels 1 to 3 the number and the LevelId differ, so code that confuses the two finds a
        // wrong level or none.
        engine.WriteContent("tables/Levels_Config.yaml", R"(
BoxOnMap_StarsToStart: 2
BoxOnMap_LifeTime_Hour: 3
BoxOnMap_ToNext_Hour: 30
GiftBoxCount_MastActivateOnMap: 0
Packs:
  - {Pack: 0, Levels: [{Level: 0, LevelId: 0, Stages: [{}]}]}
  - Pack: 1
    Levels:
      - {Level: 1, LevelId: 3, Stages: [{}, {}, {}], LevelsToOpen: [[1, 2], [1, 3]]}
      - {Level: 2, LevelId: 1, Stages: [{}]}
      - {Level: 3, LevelId: 7, Stages: [{}], StarsToOpen: 2, GoldKeyToUnlockLevel: 1, BlockLevelID: 1}
      - {Level: 4, LevelId: 4, Stages: [{}], IsLocked_ComingSoon: true}
)");
        Reconcile();
    }

    static auto Win(int pack, int level) { return Progress::levels().GetLevel(pack, level)->SetCompleteCurrentStage(); }
};

TEST(Records, KeepTheirAddressesAndAreSelectedLazily)
{
    Records<int> numbers;
    // Both references are used after about a hundred insertions and a removal, which a plain
    // vector would not allow. Even the removed element can still be read.
    const int& first = numbers.push_back(1);
    const int& second = numbers.push_back(2);
    // The selection is made while the list holds just 1 and 2, yet it counts 50 even numbers at
    // the end, because it is evaluated when it is read.
    const Selection<int> even = Selection(numbers).Where([](int number) { return number % 2 == 0; });
    for (int number = 3; number <= 100; ++number)
        numbers.push_back(number);
    numbers.Remove(first);

    EXPECT_EQ(first, 1);
    EXPECT_EQ(&numbers.front(), &second);
    EXPECT_EQ(even.size(), 50u);
}

TEST_F(Sections, OnlyTheFirstRoundOfStagesGivesStars)
{
    struct Case {
        bool star, finished;
        int nextStage;
    };
    // Level 1 has three stages. The first three wins bring a star each, the third also finishes
    // the level and leads back to stage 0, and the next three wins walk the same stages without a
    // star.
    for (const auto [star, finished, nextStage] : {Case{true, false, 1},
                                                   {true, false, 2},
                                                   {true, true, 0},
                                                   {false, false, 1},
                                                   {false, false, 2},
                                                   {false, false, 0}}) {
        const auto result = Win(1, 1);
        EXPECT_EQ(result.isAddedStar, star);
        EXPECT_EQ(result.isCompletedAllStages, finished);
        EXPECT_EQ(Progress::levels().GetLevel(1, 1)->GetStageToPlay(), nextStage);
    }
    EXPECT_FALSE(Win(0, 0).isAddedStar);
    EXPECT_EQ(Progress::game().AllStars(), 3);
    EXPECT_EQ(Progress::game().Statistics.front().Value, 3) << "the weekly missions hear of each star";
}

TEST_F(Sections, ALevelOpensOnceEveryConditionHolds)
{
    Progress::Levels& levels = Progress::levels();
    EXPECT_FALSE(levels.IsUnlockedLevel(1, 2));
    Win(1, 1);
    EXPECT_TRUE(levels.IsUnlockedLevel(1, 2));

    // The three bits of met stand for the stars, the key and the block, so the loop goes through
    // all eight combinations. With 5, for instance, stars and block are fulfilled but the key is
    // missing, and the level stays shut.
    for (int met = 0; met < 8; ++met) {
        // Level 3 needs two stars. The win on level 1 gave one, so this single star decides
        // whether the total is reached.
        levels.GetLevel(1, 2)->StarsCurrent = met & 1;
        levels.GetLevel(1, 3)->IsUnlockedByKey = met & 2;
        levels.GetLockedBlockByID(1)->IsUnlocked = met & 4;
        EXPECT_EQ(levels.IsUnlockedLevel(1, 3), met == 7) << met;
    }
    EXPECT_FALSE(levels.IsUnlockedLevel(1, 4));
    levels.GetLevel(1, 4)->InUnLockedByCheat = true;
    EXPECT_TRUE(levels.IsUnlockedLevel(1, 4));
}

TEST_F(Sections, TheMapsBoxAgesOverDaysAndMovesOn)
{
    Progress::Levels& levels = Progress::levels();
    // The win on level 0 gives no star, so after these two wins there is one star and the box
    // needs two.
    Win(0, 0);
    Win(1, 2);
    EXPECT_FALSE(levels.TryGenerateGiftBoxOnLevel()) << "too few stars";
    Win(1, 3);
    ASSERT_TRUE(levels.TryGenerateGiftBoxOnLevel());
    const int firstLevel = levels.BoxOnLevel_Level;

    // The box lives 3 hours and the next one follows 30 hours after its end. The checks fall at 2,
    // 25, 32 and 33 hours, and 33 is the first moment for a new box.
    for (const auto& [hours, active] : {std::pair{2, true}, {23, false}, {7, false}, {1, true}}) {
        PassHours(hours);
        EXPECT_EQ(levels.TryGenerateGiftBoxOnLevel(), active) << hours;
    }
    // Levels 2 and 3 are the ones won in pack 1, and the second box has to choose the one that the
    // first did not use.
    EXPECT_THAT((std::set{firstLevel, levels.BoxOnLevel_Level}), ElementsAre(2, 3));
}

TEST(WeightedProbability, SpreadsTheLostWeightAndNeverDividesByZero)
{
    using enum TypeWeight;
    struct Case {
        std::vector<float> designed, before, after;
    };
    // In the first case 0.08 moves from the first weight to the second, giving 0.32 and 0.48,
    // while the third weight is untouched and the sum stays 1. In the second case the first two
    // weights are zero and have nothing to share. In the third the first weight is already down to
    // half of its designed 0.5, and nothing moves.
    const Case cases[] = {{{0.4f, 0.4f, 0.2f}, {0.4f, 0.4f, 0.2f}, {0.32f, 0.48f, 0.2f}},
                          {{0.4f, 0.4f, 0.2f}, {0, 0, 1}, {0, 0, 1}},
                          {{0.5f, 0.25f, 0.25f}, {0.25f, 0.25f, 0.5f}, {0.25f, 0.25f, 0.5f}}};
    for (const auto& [designed, before, after] : cases) {
        Progress::Game::WeightedProbability weights;
        for (int kind = 0; kind < 3; ++kind)
            weights.weightedProbabilitiesDatas.push_back({TypeWeight(kind), designed[kind], 0, 0, before[kind]});
        weights.DecrementWeightedProbabilityByType(Alloy, 0.1f, {Alloy, Chems});

        std::vector<float> result;
        for (const auto& data : weights.weightedProbabilitiesDatas)
            result.push_back(data.DynamicWeightedProbability());
        EXPECT_THAT(result, Pointwise(FloatNear(1e-6f), after));
    }
}

TEST_F(Sections, ACollectedDayMovesOnToItsNextRewardAndStaysAtTheLast)
{
    Progress::DailyBonusArr& day = *Progress::game().GetProgressDailyBonusArrByDayNumber(1);
    const int last = DailyBonusConfig::Instance().LastIndexOfDay(1);
    // One cycle more than there are further rewards is run. With a last index of 3 the index goes
    // 1, 2, 3, 3.
    for (int cycle = 1; cycle <= last + 1; ++cycle) {
        ++day.LastIndexCollectedBonus;
        Progress::Levels::ChangeToNextRewards_OnRestartDailyBonus();
        EXPECT_EQ(day.CurrentIndexBonus, std::min(cycle, last));
    }
    EXPECT_EQ(Progress::Levels::GetCurIndextDailyBonusByDay(2), 0);
}

TEST_F(Sections, AnUpgradeAppliesItsWholeStepOrNothing)
{
    using enum CarsUpgrades::Type;
    auto& track = std::ranges::find(CarsUpgrades::Instance().Cars, 0, &CarsUpgrades::Car::ID)->Upgrades;
    // One step is left in the track, so the second Upgrade has nothing to apply and must throw
    // without raising the level or announcing anything.
    track.resize(1);
    track[0].List = {HP, HP, DronSlotUnlock, RamSlotUnlock, GiftBox_Silver};
    Progress::Cars::Car& car = Progress::cars().GetCurrentCar();
    car.dronesSlots.resize(2);
    // The step also unlocks a ram slot, but the car has none. The rest of the step still has to be
    // applied.
    car.ramsSlots.clear();
    std::vector<int> announced;
    // The level is read at the moment of the call. A single entry of 2 shows that the listeners
    // are told once, after both HP entries of the step are in effect.
    car.onUpgraded.Add(nullptr, [&](int) { announced.push_back(car.HP_Level); });

    car.Upgrade();
    EXPECT_THROW(car.Upgrade(), Error);
    EXPECT_EQ(car.ActiveLevel_Upgrade, 1);
    EXPECT_THAT(announced, ElementsAre(2));
    EXPECT_THAT(Progress::Cars::Car::SlotData::FilterByUnlocked(car.dronesSlots), ElementsAre(&car.dronesSlots[0]));
    EXPECT_EQ(Progress::GetNotUnlockingBoxes().First()->type, GiftBox_Type::Silver);
}

TEST_F(Sections, TheInventoryNeverReusesAnIdAndKnowsWhatIsMounted)
{
    Progress::Equipments& inventory = Progress::equipments();
    Progress::Cars::Car& car = Progress::cars().GetCurrentCar();
    const OwnedEquipment& starter = inventory.GetAllElems().front();
    // The bomb is removed at once so that its id is free again; the twin must not receive it.
    inventory.Remove(inventory.Add(EquipmentType::Bomb, 2));
    OwnedEquipment& twin = inventory.Add(EquipmentType::Bomb, 1, 2);
    EXPECT_EQ(twin.progressElemID, 2);
    EXPECT_FALSE(inventory.TryAddUnique(EquipmentType::Bomb, 1));
    // 257 cut to eight bits is 1, so a narrowed config id would wrongly find the bombs with id 1.
    EXPECT_TRUE(inventory.GetElemsByConfigId(EquipmentType::Bomb, 257).empty());

    // The selection is lazy and is read twice: first it yields the twin, and after the swap below
    // the same object yields the starter.
    const auto spare = inventory.FilterByIsUnEquippedToCars(inventory.GetAllElems());
    EXPECT_THAT(spare.ToList(), ElementsAre(&twin));
    // The twin itself is not mounted, but the starter has the same config id, and that is what
    // counts here. Mounting the twin fails until the starter is taken off.
    EXPECT_TRUE(car.IsEquippedConfigId(twin));
    EXPECT_THROW(car.EquipToFreeSlot(twin), Error);
    car.UnEquip(starter);
    car.EquipToFreeSlot(twin);
    EXPECT_THAT(spare.ToList(), ElementsAre(&starter));
}

TEST_F(Sections, ALibraryPageHoldsItsRewardOnceOpen)
{
    Progress::LibraryProgress& library = Progress::libraryProgressManager();
    // The starter bomb's page and the other enemies are marked as rewarded, otherwise they could
    // answer the question in place of the one page under test.
    library.FinditemForId(library.itemsBombs, 1)->isRewardTaked = true;
    Progress::ItemProgress& page = library.itemsEnemy.back();
    for (Progress::ItemProgress& enemy : library.itemsEnemy)
        enemy.isRewardTaked = &enemy != &page;
    const int needed =
        ConfigLibrary::Instance().GetItemFromTypeAndId(GarageLibraryVisualizeType::Enemy, page.id)->countForOpen;
    // The check comes before the kill is added. If three are needed, it is false with 0, 1 and 2
    // kills and true after the third.
    for (int met = 0; met < needed; ++met) {
        EXPECT_FALSE(library.IsHaveNottakenElement());
        library.AddEnemy(page.id);
    }
    EXPECT_TRUE(library.IsHaveNottakenElement());
    page.isRewardTaked = true;
    EXPECT_FALSE(library.IsHaveNottakenElement());
}

TEST_F(Sections, TheFirstBoxesUnlockQuicklyAndLaterOnesTakeTheirOwnTime)
{
    using State = Progress::SlotBoxUnlocking::State;
    // The first two boxes take 10 and 0 seconds from this list, and from the third on the box's
    // own time applies.
    GameConstants::Instance().LevelsTimePickLocking = {10, 0};
    const int ownTime = GiftBoxesConfig::Instance().GetGiftBoxByType(GiftBox_Type::Golden)->TimeToTakeGiftBox;
    Progress::IdentifiedGiftBoxesManeger& boxes = Progress::identifiedGiftBoxesManager();
    Progress::SlotBoxUnlocking& slot = *Progress::slotsBoxUnlockingManager().FindFree();

    for (const int seconds : {10, 0, ownTime, ownTime}) {
        boxes.Add(GiftBox_Type::Golden);
        slot.InsertBox(boxes.maxId);
        EXPECT_TRUE(Progress::GetNotUnlockingBoxes().empty());
        // A duration of zero counts as finished, as a share of it cannot be computed.
        EXPECT_EQ(slot.ProgressUnlockingNormalized(), seconds == 0 ? 1 : 0);

        // A video takes two seconds off, and one is still left.
        slot.substractSecondToUnlocked = 2;
        // With 10 seconds, 7 pass and the video adds 2, which leaves 1. For a duration of 0 the
        // clock goes back 3 seconds, so that one second is left there too and the notification is
        // due at the same distance.
        Game::SetTimeNow(Game::timeNow().AddSeconds(seconds - 3));
        slot.CheckUnlocking(true);
        EXPECT_EQ(slot.CurrentState(), State::UnlockingBox);
        ASSERT_EQ(Progress::game().LocalNotifications.size(), 1u);
        EXPECT_EQ(Progress::game().LocalNotifications[0].FireTime, Game::timeNow().AddSeconds(1));

        Game::SetTimeNow(Game::timeNow().AddSeconds(1));
        slot.CheckUnlocking();
        EXPECT_EQ(slot.CurrentState(), State::UnlockedBox);
        EXPECT_TRUE(Progress::game().LocalNotifications.empty());
        slot.ExtractBox();
        boxes.RemoveById(boxes.maxId);
    }
}

TEST_F(Sections, AnOfferAppearsRestsAndMayReturn)
{
    auto& offers = PremiumShopConfig::Instance().SpecialOffers;
    auto& design = *std::ranges::find(offers, ProductType::keys_pack, &PremiumShopConfig::SpecOffer::TypeSku);
    design.hourToHide = 24;
    design.hourToNextCanShow = 48;
    design.minTimeLeftToAnimTimer = 60;
    design.isCanDropAgain = true;
    design.isNeedShowBeforeRemove = false;
    Progress::PremiumShop& shop = Progress::premShop();
    const auto offer = [&] { return shop.TryAddProgressSpecOffer(design.TypeSku); };
    const auto isVisible = [&] { return shop.IsContainsItemVisual_SpecOffersByType(design.TypeSku); };

    EXPECT_FALSE(offer()) << "too few stars";
    GameConstants::Instance().needStarsToCanShowSpecOffers = 0;
    ASSERT_TRUE(offer());
    // The offer ends after 24 hours and its timer starts to animate 60 minutes before that, hence
    // 23 hours.
    EXPECT_EQ(shop.GetProgressSpecOffers()[0].dateTimeToAnimTimer, Game::timeNow().AddHours(23));
    // The pause of 48 hours counts from the end of the offer, so it may return 24 + 48 = 72 hours
    // after it appeared and not at 71.
    PassHours(71);
    EXPECT_FALSE(offer());
    PassHours(1);
    EXPECT_FALSE(isVisible());

    design.isNeedShowBeforeRemove = true;
    ASSERT_TRUE(offer());
    // Long after its 24 hours the offer is still there, because it has not yet been presented a
    // last time. Setting isShowedBeforeRemove lets it go.
    PassHours(500);
    ASSERT_TRUE(isVisible()) << "it waits for its last presentation";
    shop.GetProgressSpecOffers()[0].isShowedBeforeRemove = true;
    design.isCanDropAgain = false;
    EXPECT_FALSE(offer());
    EXPECT_FALSE(isVisible());
}

TEST_F(Sections, VipRunsFromItsPurchase)
{
    Progress::Game& game = Progress::game();
    const int hours = Progress::premShop().GetSpecOfferCached(ProductType::VIP).hourToHide;
    game.VIP_Active = true;
    game.VIP_BuyTime = Game::timeNow();
    PassHours(hours - 1);
    game.VIP_Check();
    ASSERT_TRUE(Progress::premShop().TryAddProgressSpecOffer(ProductType::VIP));
    // The offer is added one hour before VIP ends and has to end with it. Counted from the moment
    // it was added, it would last the full time again.
    EXPECT_EQ(Progress::premShop().GetProgressSpecOffers()[0].dateTimeTurnOff, Game::timeNow().AddHours(1));
    PassHours(1);
    game.VIP_Check();
    EXPECT_FALSE(game.VIP_Active);
}

TEST_F(Sections, TheCinemaTimesItsPanelsAndFollowsTheStory)
{
    const CinemaConfig& config = CinemaConfig::Instance();
    Progress::Cinema& cinema = Progress::cinema();
    cinema.CheckProgress();
    EXPECT_TRUE(cinema.IsPaneTimeEnd());
    cinema.CollectedPanelsCount = 1;
    cinema.LastPanel_Time = Game::timeNow();
    EXPECT_FALSE(cinema.IsPaneTimeEnd());

    // One hour before the reset the collected panel still counts, and the next hour brings the
    // count back to 0. The wait for the next panel is over in both cases.
    for (const auto& [hours, collected] : {std::pair{config.HoursToResetPanels - 1, 1}, {1, 0}}) {
        PassHours(hours);
        cinema.CheckProgress();
        EXPECT_EQ(cinema.CollectedPanelsCount, collected);
        EXPECT_TRUE(cinema.IsPaneTimeEnd());
    }

    // Owning car 9 is the one condition met here, so exactly one cinematic may unlock.
    Progress::cars().ReturnCar(9)->Buyed = true;
    cinema.CheckUnlockCinematicsByProgress();
    const auto unlocked = Selection(cinema.cinematics).Where(&Progress::Cinema::Cinematic::isUnlocked);
    EXPECT_THAT(unlocked.ToList(),
                ElementsAre(cinema.GetCinematicByType(CinemaConfig::CinematicNameType::BOSS_2_INTRO)));
}

} // namespace
} // namespace brumvex
