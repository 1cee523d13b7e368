/*
 * Covers what a player finds or triggers in a level: kill shouts, checkpoints, weighted drops,
 * secret places, gift boxes, recharging pads, the finish button and the deadly canal. The first
 * half spawns single objects and calls their trigger handlers directly with a collider tagged
 * Player, so no driving or collision is needed. The second half loads whole levels, writing the
 * saved progress first because it decides what the level contains. Small structs hold the shared
 * setup, and their members are declared in the order in which they depend on each other.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/core/Layers.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/core/startup/Startup.h"
#include "game/level/DoubleKill_Controller.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/objects/DeadTrigger.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Level_Controller.h"
#include "game/level/Missions_Level.h"
#include "game/level/objects/StageObjects.h"
#include "game/level/missions/CardKey.h"
#include "game/level/missions/CheckPoints.h"
#include "game/level/missions/Heliport.h"
#include "game/level/pickups/Finds.h"
#include "game/level/pickups/Pads.h"
#include "game/level/pickups/ResourcesCollectibles_Controller.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/Progress.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

/// The shouts a series of kills raises, with the game time of each.
struct KillSeries {
    StartedGame game;
    DoubleKill_Controller& counter = *game.Spawn("DoubleKill_Controller: {}").Get<DoubleKill_Controller>();
    std::vector<std::pair<int, float>> shouts;

    KillSeries()
    {
        // The handler keeps a pointer to this object, so a KillSeries must stay where it was built
        // while its game runs.
        counter.onShaut.Add(nullptr, [this](int count) { shouts.emplace_back(count, Time::Now()); });
        game.RunFrames(1);
    }
    // Drops the times, so a test can compare the order and size of the shouts alone.
    std::vector<int> Counts() const
    {
        std::vector<int> counts;
        for (const auto& [count, at] : shouts)
            counts.push_back(count);
        return counts;
    }
};

TEST(DoubleKill, ShoutsKillsThatFollowWithinThreeSeconds)
{
    struct Case {
        float gap;
        std::vector<int> shouts;
    };
    // The gaps lie on either side of the 3 s limit: at 2.9 s the second kill makes a shout of 2,
    // at 3.1 s it starts a new series and nothing is shouted.
    for (const auto& [gap, expected] : {Case{2.9f, {2}}, Case{3.1f, {}}}) {
        KillSeries series;
        series.counter.EnemyDeath();
        series.game.Run(gap);
        series.counter.EnemyDeath();
        series.game.Run(0.5f);
        EXPECT_EQ(series.Counts(), expected) << gap;
        EXPECT_EQ(series.counter.IsPlayingShauts(), !expected.empty()) << gap;
    }
}

TEST(DoubleKill, OneBlastIsOneShoutAndAQuickThirdKillIsShoutedAfterThePause)
{
    {
        KillSeries blast;
        // No frame runs between these deaths, so they are counted together and give a single 3,
        // not a 2 followed by a 3.
        for (int i = 0; i < 3; ++i)
            blast.counter.EnemyDeath();
        blast.game.Run(1);
        EXPECT_EQ(blast.Counts(), std::vector<int>{3});
    }

    KillSeries spree;
    spree.counter.EnemyDeath();
    spree.counter.EnemyDeath();
    // The third kill comes while the first shout is still fresh, so its own shout is held back
    // instead of replacing it.
    spree.game.Run(0.2f);
    spree.counter.EnemyDeath();
    spree.game.Run(2);
    // Stops the test here on a mismatch, since the next check reads the second shout.
    ASSERT_EQ(spree.Counts(), (std::vector<int>{2, 3}));
    EXPECT_NEAR(spree.shouts[1].second - spree.shouts[0].second, 1.35f, 0.05f);

    // The series stays on for three seconds after its last kill, also when its shouts are over.
    EXPECT_TRUE(spree.counter.IsPlayingShauts());
    // The last kill was 2 s ago and is now 3.5 s ago, which crosses the 3 s limit.
    spree.game.Run(1.5f);
    EXPECT_FALSE(spree.counter.IsPlayingShauts());
}

/// Checkpoints numbered as given, and a car that passes them.
struct CheckPointRow {
    StartedGame game;
    CheckPointsController& controller = *game.Spawn("CheckPointsController: {}").Get<CheckPointsController>();
    std::vector<Ref<CheckPoint>> points;
    // Stands in for the player's car: the tests hand this collider to OnTriggerEnter, and its tag
    // marks it as the player.
    Collider& car = *game.Spawn("tag: Player\nSphereCollider: {trigger: true}").Get<Collider>();
    std::vector<int> passed;

    explicit CheckPointRow(std::initializer_list<int> numbers)
    {
        for (const int number : numbers)
            points.push_back(game.Spawn(fmt::format("CheckPoint: {{Index: {}}}", number)).Get<CheckPoint>());
        // Records the number that the controller reports, not the place in the list. The handler
        // points to this object, which therefore must not move.
        controller.onTriggerCheckPoint.Add(nullptr, [this](int number) { passed.push_back(number); });
    }
    // Follows the order in which the points were created, whatever their numbers are.
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (const Ref<CheckPoint>& point : points)
            shown.push_back(point->Owner().IsActiveSelf());
        return shown;
    }
    // Takes a place in the list, counted from zero: with points 1 to 5, Pass(2) drives through
    // number 3.
    void Pass(int at) { points[at]->OnTriggerEnter(car); }
};

TEST(CheckPoints, ShowOnlyTheOneThatIsDueAndHideAllOnceTheTargetIsPassed)
{
    CheckPointRow row({1, 2, 3, 4, 5});
    // The target is three although five points exist, so numbers 4 and 5 must stay hidden to the
    // end.
    row.controller.Init(3);
    EXPECT_EQ(row.Shown(), (std::vector<bool>{true, false, false, false, false}));

    // One that is not due counts nothing.
    row.Pass(2);
    EXPECT_TRUE(row.passed.empty());

    row.Pass(0);
    row.Pass(1);
    EXPECT_EQ(row.Shown(), (std::vector<bool>{false, false, true, false, false}));
    row.Pass(2);
    EXPECT_EQ(row.passed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(row.Shown(), std::vector<bool>(5, false));
}

TEST(CheckPoints, OfTwoWithOneNumberTheFirstIsShown)
{
    // Two points share number 1, at places 1 and 2; the one created first is shown, and number 2
    // at place 0 waits its turn.
    CheckPointRow row({2, 1, 1});
    row.controller.Init(2);
    EXPECT_EQ(row.Shown(), (std::vector<bool>{false, true, false}));
}

TEST(ResourceDrops, AWeightedDrawTakesTheFirstEntryThatTheRollReaches)
{
    using Type = ResourcesCollectibles_Controller::Type;
    using Entry = ResourcesCollectibles_Controller::Resource;
    // The weights add up to 10, 10 and 40 along the table. A roll of exactly 10 still takes Alloy,
    // while 10.5 passes the weightless key and takes Chems, which reaches up to 40.
    const std::vector<Entry> table = {{Type::Alloy, 10}, {Type::GoldKey_Box, 0}, {Type::Chems, 30}};
    // Without weights the sum stays at 0, which a roll of 0 already reaches at the first entry, so
    // Turbo is drawn.
    const std::vector<Entry> weightless = {{Type::Turbo, 0}, {Type::Alloy, 0}};
    struct Case {
        const std::vector<Entry>* table;
        float roll;
        Type drawn;
    };
    for (const auto [entries, roll, drawn] :
         {Case{&table, 0, Type::Alloy}, Case{&table, 10, Type::Alloy}, Case{&table, 10.5f, Type::Chems},
          Case{&table, 40, Type::Chems}, Case{&weightless, 0, Type::Turbo}})
        EXPECT_EQ(ResourcesCollectibles_Controller::Choose(*entries, roll), drawn) << roll;
    // An empty table has no entry to return, so the answer is none.
    EXPECT_EQ(ResourcesCollectibles_Controller::Choose({}, 0), Type::none);
}

/// A secret place as the levels have it, on a level whose record says whether it was found before.
struct SecretPlace {
    StartedGame game;
    // A pointer, not a reference, because the place can be spawned only after the constructor has
    // written the progress.
    Object* place = nullptr;

    explicit SecretPlace(bool foundBefore)
    {
        Progress::Levels& levels = Progress::levels();
        // Pack and level are chosen first, so the flag lands on the record that the secret place
        // will look up.
        levels.LastLoad_Pack = 1;
        levels.LastLoad_Level = 3;
        levels.GetCurrentLevel()->IsSecretComplete = foundBefore;
        place = &game.Spawn("extends: finds/secret-place");
    }
    bool Shown(const char* part) const { return place->FindDescendant(part)->IsActiveSelf(); }
    int GateLayer() const { return place->FindDescendant("Gate")->Layer(); }
};

TEST(SecretPlace, IsSealedOnceFound)
{
    for (const bool foundBefore : {true, false}) {
        SecretPlace place(foundBefore);
        // The gate is recognised by its layer: a found place blocks cars like a wall, an unfound
        // one lets them through.
        EXPECT_EQ(place.GateLayer(), foundBefore ? Layers::kWall : Layers::kPassable) << foundBefore;
        EXPECT_EQ(place.Shown("Seal"), foundBefore);
        EXPECT_EQ(place.Shown("Content"), !foundBefore);
        EXPECT_EQ(place.Shown("Inside"), !foundBefore);
    }
}

TEST(SecretPlace, IsFoundOnceAndItsBurstGoesAfterTenSeconds)
{
    SecretPlace open(false);
    Collider& car = *open.game.Spawn("tag: Player\nSphereCollider: {trigger: true}").Get<Collider>();
    SecretPlace_Trigger& entrance = *open.place->FindDescendant("Inside")->Get<SecretPlace_Trigger>();
    entrance.OnTriggerEnter(car);
    EXPECT_TRUE(open.Shown("Found"));
    EXPECT_FALSE(open.Shown("Inside"));
    // Nothing is left to call a second entry's find.
    open.place->FindDescendant("Found")->SetActive(false);
    entrance.OnTriggerEnter(car);
    EXPECT_FALSE(open.Shown("Found"));

    open.game.Run(10.5f);
    // The object was already switched off above, so finding nothing here shows that it has been
    // removed, not just hidden.
    EXPECT_FALSE(open.place->FindDescendant("Found"));
}

TEST(GiftBoxSpot, ShowsTheWaitingKindAndIsTakenOnce)
{
    struct Case {
        GiftBox_Type kind;
        bool golden, silver, animated;
    };
    // Cards borrow the silver look but have no pick-up animation, which sets them apart in every
    // check after the box is taken.
    for (const auto [kind, golden, silver, animated] :
         {Case{GiftBox_Type::Golden, true, false, true}, Case{GiftBox_Type::Silver, false, true, true},
          Case{GiftBox_Type::Cards, false, true, false}}) {
        StartedGame game;
        Object& spot = game.Spawn("extends: finds/gift-box");
        Collider& car = *game.Spawn("tag: Player\nSphereCollider: {trigger: true}").Get<Collider>();
        BoxOnLevel_Giftboxes& box = *spot.Get<BoxOnLevel_Giftboxes>();
        // Held by a Ref from the start, because an animated pick-up takes the boxes out of the
        // spot, and a search below the spot would then miss them.
        const Ref<Object> holder = spot.FindDescendant("Boxes");
        box.Init(kind);
        EXPECT_EQ(holder->FindDescendant("Golden")->IsActiveSelf(), golden) << EnumName(kind);
        EXPECT_EQ(holder->FindDescendant("Silver")->IsActiveSelf(), silver) << EnumName(kind);

        box.OnTriggerEnter(car);
        // The second entry must change nothing, as the spot has already been taken.
        box.OnTriggerEnter(car);
        EXPECT_EQ(spot.Layer(), Layers::kIntangible);
        EXPECT_FALSE(holder->FindDescendant("Golden")->IsActiveSelf());
        // A kind without a pick-up of its own keeps its look until the spot goes.
        EXPECT_EQ(holder->FindDescendant("Silver")->IsActiveSelf(), !animated) << EnumName(kind);
        // The pick-up plays where the box stood, also after the spot has gone.
        EXPECT_EQ(!holder->Parent(), animated) << EnumName(kind);
        EXPECT_EQ(holder->Get<Animator>()->GetBool("is_PICKUP"), animated) << EnumName(kind);

        game.Run(3.6f);
        EXPECT_FALSE(spot.IsActiveSelf());
        // The spot is off by now. Boxes that left it play on, while those still below it are
        // inactive along with it.
        EXPECT_EQ(holder->IsActive(), animated);
    }
}

TEST(PickupPads, ARingPadRechargesOnceAndShowsItsPickupAgain)
{
    StartedGame game;
    Object& pad = game.Spawn(R"(
        CollectibleObject_Place: {Bonus: Bonus, TimeToNext: 1}
        children: {Bonus: {active: false}}
    )");
    CollectibleObject_Place& place = *pad.Get<CollectibleObject_Place>();
    Object& bonus = *pad.FindDescendant("Bonus");
    // Lifted on purpose: the pad has to put the pick-up back to height 0 when it shows it again.
    bonus.SetLocalPosition({0, 3, 0});
    place.BonusCollected();
    game.Run(0.5f);
    place.BonusCollected();
    // One value of the ring a frame at most: 360 frames.
    game.Run(5);
    EXPECT_FALSE(bonus.IsActiveSelf());
    // At 60 frames a second 360 frames take 6 s, far longer than the 1 s of TimeToNext: the
    // pick-up is still hidden after 5.5 s and must be back before 7 s.
    ASSERT_TRUE(game.RunUntil([&] { return bonus.IsActiveSelf(); }, 1.5f));
    EXPECT_FALSE(place.IsRecharging());
    EXPECT_FLOAT_EQ(bonus.LocalPosition().y, 0);
}

TEST(PickupPads, ASegmentPadWithoutSegmentsShowsItsPickupAtOnce)
{
    StartedGame game;
    // Segments has no children to fill, so the 5 s of TimeToNext are not waited for and one frame
    // is enough.
    Object& pad = game.Spawn(R"(
        CollectibleObject_PlaceVer2: {Bonus: Bonus, ProgressBonusSystem: Segments, TimeToNext: 5}
        children: {Bonus: {active: false}, Segments: {ProgressBonusVer1: {}}}
    )");
    game.RunFrames(1);
    pad.Get<CollectibleObject_PlaceVer2>()->BonusCollected();
    game.RunFrames(1);
    EXPECT_TRUE(pad.FindDescendant("Bonus")->IsActiveSelf());
}

/// The yard town with its secret place, or another level, played from the map.
struct YardTown {
    TestEngine engine;

    YardTown(bool secretFoundBefore, bool boxWaitsHere, int stage = 0, int pack = 1, int level = 3)
    {
        Startup::RunAtOnce();
        // Progress is written before LoadLevel, because the level arranges itself by it while it
        // opens.
        Progress::Levels& levels = Progress::levels();
        levels.LastLoad_Pack = pack;
        levels.LastLoad_Level = level;
        levels.GetCurrentLevel()->Locked = false;
        levels.GetCurrentLevel()->IsSecretComplete = secretFoundBefore;
        levels.GetCurrentLevel()->StageCurrent = stage;
        // This flag alone says whether a box is waiting; its pack, level and kind are filled in
        // either way.
        levels.BoxOnLevel_Active = boxWaitsHere;
        levels.BoxOnLevel_Pack = pack;
        levels.BoxOnLevel_Level = level;
        levels.BoxOnLevel_Type = GiftBox_Type::Silver;
        Game::LoadLevel(pack, level);
        // The instance is checked first, since none may exist while the level loads. EXPECT is
        // used because gtest's ASSERT macros return from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(engine.RunUntil([] { return Level_Controller::Instance() && Level_Controller::IsGamePlay(); }));
    }
};

TEST(LevelFinds, AFoundSecretPlaceIsSealedWhenTheLevelIsPlayedAgain)
{
    for (const bool foundBefore : {false, true}) {
        YardTown town(foundBefore, false);
        const Ref<SecretPlace_Controller> place = World::Find<SecretPlace_Controller>();
        ASSERT_TRUE(place);
        for (const Ref<Object>& lock : place->EnterLocks_Obj)
            EXPECT_EQ(lock->Layer(), foundBefore ? Layers::kWall : Layers::kPassable) << foundBefore;
        EXPECT_EQ(place->Content_Obj->IsActiveSelf(), !foundBefore);
    }
}

TEST(LevelFinds, ALevelThatHoldsTheMapsGiftBoxIsABoxHunt)
{
    YardTown town(false, true);
    // Exactly one active spot is expected in the level when the map's box waits here.
    EXPECT_EQ(World::FindAll<BoxOnLevel_Giftboxes>().size(), 1u);
    // No stage of its own is played: every stage's group is gone.
    const Ref<Level_ActivateForStage> stages = World::Find<Level_ActivateForStage>();
    ASSERT_TRUE(stages);
    // The list keeps its entries after the groups are gone. Without this check an empty list would
    // pass the next one without proving anything.
    EXPECT_FALSE(stages->Stages.empty());
    EXPECT_TRUE(std::ranges::none_of(stages->Stages, [](const Ref<Object>& group) { return bool(group); }));
    const Ref<Missions_Level> missions = Level_Controller::Instance()->Missions;
    ASSERT_TRUE(missions->GetMission(MissionType::FindBox_onLevel));

    Collider& car = *town.engine.Spawn("tag: Player\nSphereCollider: {trigger: true}").Get<Collider>();
    World::Find<BoxOnLevel_Giftboxes>()->OnTriggerEnter(car);
    // Taking the box is noted in the level's loot, which is where the find shows up.
    EXPECT_TRUE(Level_Controller::Instance()->Loot.BoxOnLevel_Collect);
}

TEST(LevelFinds, EveryLevelButTheBossesHoldsOneGiftBoxSpotThatIsSeenAndHeardWhenTaken)
{
    std::vector<std::pair<int, int>> levels;
    {
        // This engine serves only to read the level list. The inner scope ends it before YardTown
        // starts an engine of its own.
        TestEngine engine;
        Startup::RunAtOnce();
        for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs)
            for (const LevelDesign& level : pack.Levels)
                if (pack.Pack > 0 && !level.IsBossLevel())
                    levels.emplace_back(pack.Pack, level.Level);
    }
    // An empty list would let the loop below pass without checking a single level.
    ASSERT_FALSE(levels.empty());
    for (const auto& [pack, level] : levels) {
        YardTown town(false, true, 0, pack, level);
        // Switched-off spots are counted too, so a spare one hidden in a level would also break
        // the count of one.
        const std::vector<Ref<BoxOnLevel_Giftboxes>> spots = World::FindAll<BoxOnLevel_Giftboxes>(Inactive::Include);
        ASSERT_EQ(spots.size(), 1u) << pack << "_" << level;
        EXPECT_TRUE(spots[0]->PremiumGFX_Animator && spots[0]->MechanistGFX_Animator) << pack << "_" << level;
        EXPECT_TRUE(spots[0]->Owner().FindDescendant("Boxes/Sound")) << pack << "_" << level;
    }
}

TEST(LevelFinds, TheFloorButtonCallsTheHelicopterDownAndCountsOnce)
{
    // Plays the stage with index 1, the one whose goal is the floor button.
    YardTown town(false, false, 1);
    const Ref<ButtonForMissionGoToFinishAfterButton> button = World::Find<ButtonForMissionGoToFinishAfterButton>();
    const Ref<CopterForFinish> copter = World::Find<CopterForFinish>();
    ASSERT_TRUE(button);
    ASSERT_TRUE(copter);
    // This stage has no key to find, so its control panel is gone.
    town.engine.RunFrames(2);
    // Inactive objects are searched as well, so the panel must be gone and not merely hidden.
    EXPECT_FALSE(World::Find<FinishHeliportControlPanel>(Inactive::Include));

    Collider& car = *town.engine.Spawn("tag: Player\nSphereCollider: {trigger: true}").Get<Collider>();
    button->OnTriggerEnter(car);
    town.engine.Run(1);
    button->OnTriggerEnter(car);
    const Missions_Level::Mission* pressed = Level_Controller::Instance()->Missions->GetMission(MissionType::ButtonToFinish);
    ASSERT_TRUE(pressed);
    // Two presses, yet the mission counts one: the second may call the helicopter again but must
    // not add to the goal.
    EXPECT_FLOAT_EQ(pressed->Counter, 1);
    // The second press calls it again, and its flight waits its 1.5 s anew.
    town.engine.Run(1);
    // The presses came at 0 s and 1 s, and it is now 2 s. Counted from the first press the wait
    // would be over, but counted from the second it lasts until 2.5 s, so only the check at 2.6 s
    // finds it flying.
    EXPECT_EQ(copter->State(), CopterForFinish::CopterState::None);
    town.engine.Run(0.6f);
    EXPECT_EQ(copter->State(), CopterForFinish::CopterState::FlyToTargetPos);
}

TEST(LevelFinds, AnEnemyThatFallsIntoTheCanalDiesAtOnce)
{
    YardTown town(false, false);
    const Ref<DeadTrigger> canal = World::Find<DeadTrigger>();
    ASSERT_TRUE(canal);
    const Ref<EnemyGenerator> generator = Level_Controller::Instance()->Enemy_Generator;
    // The level sends its enemies in its own time, so the test waits up to 30 s for the first one.
    ASSERT_TRUE(town.engine.RunUntil([&] { return !generator->GetAllEnemies().empty(); }, 30));
    const Ref<Car_Enemy> enemy = generator->GetAllEnemies().front();
    // Read before the fall, so the check at the end holds however many enemies have died by then.
    const int deaths = Level_Controller::Instance()->GetEnemyDeathCount();

    canal->OnTriggerEnter(*enemy->Owner().Get<Collider>());
    // The Ref is tested first, because an enemy that is already gone cannot be asked whether it is
    // dead.
    EXPECT_TRUE(!enemy || enemy->IsDeath());
    // No frame has run since the fall, so the death must be counted within the trigger call, and
    // exactly once.
    EXPECT_EQ(Level_Controller::Instance()->GetEnemyDeathCount(), deaths + 1);
}

} // namespace
} // namespace brumvex
