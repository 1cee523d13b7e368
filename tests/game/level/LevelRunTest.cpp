/*
 * Plays whole runs of a level, from loading to the results, and checks what is booked in the
 * progress, what the HUD shows and whether play is open. The fixture writes a small design of two
 * stages, starts the game and waits until the level is in play. Tests then end the run by
 * completing a mission or by the player's death, often with a revive offer in between, and let
 * time pass for the results. Progress outlives a level while its controller, HUD and car are built
 * anew, so references to those must be fetched again after a load. The last two groups without the
 * fixture use the game's own designs.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/startup/Startup.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/HUD_Pause_v2.h"
#include "game/hud/HUD_Revive.h"
#include "game/hud/results/HUD_Results.h"
#include "game/hud/Revive_Level.h"
#include "game/hud/controls/HUD_Controlls.h"
#include "game/level/LevelLoot.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Missions_Level.h"
#include "game/level/objects/Cocoon.h"
#include "game/level/objects/StageObjects.h"
#include "game/level/pickups/Collectibles.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/SettingsSection.h"
#include "game/progress/WeeklyMissionSection.h"
#include "game/rewards/WeeklyMissions_Manager.h"
#include "game/vehicles/CarsData.h"
#include "game/level/EnemyGenerator.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "tests/support/TestEngine.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>

namespace brumvex {
namespace {

// The first level with two stages of its own, and no waves, so that nothing but the test moves the missions.
constexpr const char* kTwoStages = R"(
Level: 1
LevelId: 1
LevelsToOpen: [[1, 2]]
ResourcesList: [[Alloy, 100]]
EnemiesPercent: 100
Stages:
  - Missions:
      - MissionType: Ruby
        TargetCount: 3
        uniqueWinRewards: [[ResourcesType.Ruby, 120], [EquipmentType.Gadget, {quantity: 2, id: 1, tier: 1}]]
        unUniqueWinRewards: [[ResourcesType.Ruby, 35]]
      - MissionType: CheckPoint
        TargetCount: 5
        uniqueWinRewards: [[ResourcesType.Ruby, 10]]
        unUniqueWinRewards: [[ResourcesType.Ruby, 5]]
  - Missions:
      - MissionType: EnemyKilled
        TargetCount: 1
        unUniqueWinRewards: [[ResourcesType.Ruby, 20]]
)";

/// The town square, on its first stage, in play.
struct LevelRun : testing::Test {
    TestEngine engine;

    LevelRun()
    {
        // Written before the startup runs, so that whatever reads the tables from then on finds
        // this design.
        engine.WriteContent("tables/levels/1_1.yaml", kTwoStages);
        Startup::RunAtOnce();
        Progress::settings().TypeControll = 1;
        Load();
    }

    void Load(int stage = 0)
    {
        // The pack and level are set first, because `GetCurrentLevel` goes by them; the unlocking
        // and the stage then land on the right record.
        Progress::Levels& levels = Progress::levels();
        levels.LastLoad_Pack = 1;
        levels.LastLoad_Level = 1;
        levels.GetCurrentLevel()->Locked = false;
        levels.GetCurrentLevel()->StageCurrent = stage;
        // This turns false once the old controller is destroyed. Without it the wait could end at
        // once on the previous level, which may still be in play. On a first load it is empty from
        // the start.
        const Ref<Level_Controller> earlier = Level_Controller::Instance();
        Game::LoadLevel(1, 1);
        EXPECT_TRUE(engine.RunUntil([&] {
            const Ref<Level_Controller> level = Level_Controller::Instance();
            return !earlier && level && Level_Controller::IsGamePlay();
        }));
    }

    static Level_Controller& Level() { return *Level_Controller::Instance(); }
    static HUD_Facade& HUD() { return *Level().HUD; }
    // Three is the target of the first stage's main mission in `kTwoStages`, so this wins just
    // there; on the second stage it would complete nothing.
    static void Win() { Level().Missions->AddMissionCounter(MissionType::Ruby, 3); }
    static int Rubies() { return Progress::game().Currency; }

    /// A weekly mission of that kind, and nothing else, is open this week.
    static Progress::WeeklyMission::Mission& OnlyWeekly(WeeklyMissions_Manager::Type type)
    {
        auto& missions = Progress::weeklyMission().Missions;
        // The returned reference points into this vector, so it holds until the missions are
        // resized or replaced.
        missions.resize(1);
        missions[0] = {};
        missions[0].Type = type;
        missions[0].Target = 1;
        return missions[0];
    }
};

TEST_F(LevelRun, ARunEndsOnceAndNothingReopensPlay)
{
    const int fails = Progress::game().countFailLevels;
    Win();
    ASSERT_TRUE(Level_Controller::IsRunEnded());

    // What used to open play again after a win: the countdown's end, a revive and a roll into a kill zone.
    Level().StartLevel();
    Level_Controller::SetIsGamePlay(true);
    Level().Revive->Revive({});
    EXPECT_FALSE(Level().Revive->ReviveProcess);
    Level().OnDeathPlayer();
    // Longer than a revive offer, which has run out after 6.5 seconds in another test, so a late
    // effect of any of these calls would have shown.
    engine.Run(8);

    EXPECT_FALSE(Level_Controller::IsGamePlay());
    EXPECT_TRUE(Level().IsWon());
    EXPECT_EQ(Progress::game().countFailLevels, fails);
    EXPECT_EQ(Progress::levels().GetCurrentLevel()->StageCurrent, 1) << "the stage is completed once";
}

TEST_F(LevelRun, PlayTakesASecondFingerUntilTheRunEnds)
{
    EXPECT_TRUE(Input::MultiTouch());
    Level().OnDeathPlayer();
    EXPECT_FALSE(Input::MultiTouch());
}

TEST_F(LevelRun, TheCurrentMissionIsOfTheStageThatWasPlayed)
{
    // The win moves the saved stage on to 1 at once, while the level still stands on stage 0. Its
    // next open mission is therefore `CheckPoint`; going by the saved stage would give
    // `EnemyKilled`.
    Win();
    ASSERT_EQ(Progress::levels().GetCurrentLevel()->StageCurrent, 1);
    const MissionDesign* open = Level().GetCurrentMission();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->MissionType, MissionType::CheckPoint);
    EXPECT_EQ(Level().CurrentStageIndex(), 0);
}

TEST_F(LevelRun, AQuitBetweenTheWinAndTheResultsKeepsTheFirstWinsReward)
{
    const int before = Rubies();
    const auto gadgets = std::ssize(Progress::equipments().GetElemsBy(EquipmentType::Gadget));
    Win();
    // No frame runs between the win and the restart, so the reward must not depend on the results
    // ever being shown.
    engine.Restart();
    Startup::RunAtOnce();
    EXPECT_EQ(Rubies(), before + 120);
    EXPECT_EQ(std::ssize(Progress::equipments().GetElemsBy(EquipmentType::Gadget)), gadgets + 2)
        << "a reward of two gadgets books two";

    EXPECT_EQ(Progress::levels().GetLevel(1, 1)->StageCurrent, 1);
}

TEST_F(LevelRun, LootThatComesAfterTheWinIsBookedAndShown)
{
    const int before = Rubies();
    // This is the win itself: three rubies meet the target of the `Ruby` mission. The total is
    // then 3 + 4 + 120 = 127, with the four coming after the run has ended.
    Level().AddResource(ResourcesType::Ruby, 3);
    // Rubies thrown by the last kill land while the results wait.
    engine.RunFrames(1);
    Level().AddResource(ResourcesType::Ruby, 4);
    engine.Run(3);
    EXPECT_EQ(Rubies(), before + 3 + 4 + 120);
    EXPECT_EQ(Level().ProgressRewardProcess().Currency(), 3 + 4 + 120);
}

TEST_F(LevelRun, KillsAreCreditedOnceAndTheWinningOneCounts)
{
    struct Case {
        const char* kill;
        // A plain function pointer is enough, as the lambdas capture nothing; the level is passed
        // in because it is a new one for each case.
        void (*credit)(Level_Controller&);
        int all; ///< Enemies in the achievement of all kills
        bool noKill;
    };
    const Case cases[] = {
        {"none", [](Level_Controller&) {}, 0, true},
        {"bite", [](Level_Controller& l) { l.Action_EnemyKilledByPlayer(); }, 1, false},
        {"bomb",
         [](Level_Controller& l) {
             // A bomb kill is reported through both calls and must still count as one enemy.
             l.Action_EnemyKilledByPlayer();
             l.Action_EnemyKilled_ByPlayer_ByBombs();
         },
         1, false},
        {"gun", [](Level_Controller& l) { l.Action_EnemyKilled_ByPlayer_ByGun(); }, 1, false},
        {"turbo bite", [](Level_Controller& l) { l.Action_EnemyKilled_ByPlayer_ByMegaBite(); }, 1, false},
    };
    for (const Case& c : cases) {
        Load();
        const int killed = Progress::game().EnemiesKilled;
        Progress::WeeklyMission::Mission& weekly = OnlyWeekly(WeeklyMissions_Manager::Type::NoKillLevel);
        // The kill that wins is credited inside the win.
        Win();
        // Credited before any frame passes after the win, so the weekly mission for a level
        // without kills must not have been settled yet.
        c.credit(Level());
        EXPECT_EQ(Level().Tally().AllEnemies(), c.all) << c.kill;
        engine.RunFrames(5);
        EXPECT_EQ(weekly.Current >= 1, c.noKill) << c.kill;
        // `EnemiesKilled` goes up for kills reported through `Action_EnemyKilledByPlayer`, which
        // are the bite and the bomb. The gun and the turbo bite appear in the tally but leave this
        // number alone.
        const bool plain = std::string_view(c.kill) == "bite" || std::string_view(c.kill) == "bomb";
        EXPECT_EQ(Progress::game().EnemiesKilled, killed + (plain ? 1 : 0)) << c.kill;
    }
}

TEST_F(LevelRun, AWinTakesBackTheReviveOfferAndOnlyTheFirstAnswerCounts)
{
    // Two are in stock so that a wrong second payment would show: the first offer leaves 1, and
    // the withdrawn one must leave it at 1.
    Progress::game().ReviveCount = 2;
    HUD_Revive& panel = *HUD().Revive;
    Level().Revive->Revive({});
    ASSERT_TRUE(Level().Revive->ReviveProcess);

    panel.Press_Booster();
    panel.Press_Booster();
    EXPECT_EQ(Progress::game().ReviveCount, 1) << "a second press spends nothing";

    // Offered again, then the run is won while the countdown runs.
    engine.Run(3);
    Level().Revive->Revive({});
    ASSERT_TRUE(Level().Revive->ReviveProcess);
    Win();
    EXPECT_FALSE(Level().Revive->ReviveProcess);
    panel.Press_Booster();
    engine.Run(7);
    EXPECT_EQ(Progress::game().ReviveCount, 1);
    EXPECT_FALSE(Level_Controller::IsGamePlay());
}

TEST_F(LevelRun, ARefusedOfferEndsInALossAndALatePressRevivesNothing)
{
    Progress::game().ReviveCount = 1;
    Level().Revive->Revive({});
    // Lets the offer run out unanswered before the late press. The one revive in stock must still
    // be there afterwards.
    engine.Run(6.5f);
    EXPECT_FALSE(Level().Revive->ReviveProcess);
    HUD().Revive->Press_Booster();
    engine.Run(1);
    EXPECT_EQ(Progress::game().ReviveCount, 1);
}

TEST_F(LevelRun, OnlyTheFirstWayOutOfTheResultsCounts)
{
    Progress::WeeklyMission::Mission& wins = OnlyWeekly(WeeklyMissions_Manager::Type::WinStages);
    // A target above 1 leaves room for a wrong second count to show as 2.
    wins.Target = 5;
    Win();
    engine.Run(3);
    HUD().OnClickFuncButton(true, ResultExit::GoToMap);
    HUD().OnClickFuncButton(true, ResultExit::Restart);
    EXPECT_EQ(wins.Current, 1);
    EXPECT_TRUE(engine.RunUntil([] { return World::ActiveScene() == "map_v3"; }));
}

TEST_F(LevelRun, TheControlsForgetWhatWasHeldWhenTheyAreSetUpAgain)
{
    Car_Player& car = *Level().Player;
    HUD_Controller& hud = *HUD().HUD;
    // As when the pause opens over held buttons and takes their release.
    hud.Controlls->LeftButton(true);
    hud.Controlls->TurboButton(true);
    ASSERT_TRUE(car.IsGuiTurboPressed());
    hud.ReInitControlls(Level().Player);
    EXPECT_FALSE(car.IsGuiTurboPressed());

    const Vec3 heading = car.Forward();
    engine.Run(1);
    // A dot product of 0.99 allows a drift of about 8 degrees.
    EXPECT_GT(glm::dot(heading, car.Forward()), 0.99f) << "the car turns on its own";
}

TEST_F(LevelRun, TheTurboGaugeReadsOutOfAHundredWhateverItCosts)
{
    // The gauge must not be scaled by the cost. Divided by 0.25, for instance, 73 would read 292.
    for (const float cost : {0.25f, 0.73f, 2.f}) {
        Level().Player->Turbo_ExpensePercentPerFrame = cost;
        HUD().ChengTurbo(73);
        HUD_Controlls& controls = *HUD().HUD->Controlls;
        EXPECT_EQ(controls.TurboBut_Current->text, "73") << cost;
        EXPECT_EQ(controls.TurboBut_Max->text, "/100") << cost;
    }
}

TEST_F(LevelRun, EachSchemeSteersByTheMouse)
{
    // The rows cover the three control schemes, whose controls live under different parts of the
    // HUD.
    struct Case {
        int scheme;
        const char* control; ///< What is pressed: a button, or the stick's knob, which is pulled to the right
        bool isStick;
    };
    for (const auto [scheme, control, isStick] : {Case{0, "HUD/Root/Play/ControllsBRMV/Right/TurnRight", false},
                                                  Case{1, "HUD/Root/Play/Controlls/Left/TurnRight", false},
                                                  Case{2, "HUD/Root/Play/ControllsJoystick/Left/Stick", true}}) {
        Progress::settings().TypeControll = scheme;
        HUD().HUD->ReInitControlls(Level().Player);
        // The new controls get two frames before a point on the screen is looked for. If none is
        // found, `problem` says why.
        engine.RunFrames(2);
        const ClickTarget target = FindClickTarget(control);
        ASSERT_TRUE(target.pixel) << scheme << ": " << target.problem;

        const Vec3 heading = Level().Player->Forward();
        Input::Push(PointerEvent{PointerEvent::Kind::Down, *target.pixel});
        if (isStick) {
            // The knob is dragged in steps of 12 up to 120 pixels, with a frame before each step,
            // as a finger would; a button only needs to be held.
            for (int step = 1; step <= 10; ++step) {
                engine.RunFrames(1);
                Input::Push(PointerEvent{PointerEvent::Kind::Move, *target.pixel + Vec2(step * 12, 0)});
            }
        }
        engine.Run(0.6f);
        Input::Push(PointerEvent{PointerEvent::Kind::Up, *target.pixel});
        engine.RunFrames(2);
        // Below 0.97 the car has turned by more than about 14 degrees. After the release, 0.99
        // allows it about 8.
        EXPECT_LT(glm::dot(heading, Level().Player->Forward()), 0.97f) << "scheme " << scheme << " does not steer";

        const Vec3 released = Level().Player->Forward();
        engine.Run(0.5f);
        EXPECT_GT(glm::dot(released, Level().Player->Forward()), 0.99f) << "scheme " << scheme << " keeps turning";
    }
}

TEST_F(LevelRun, TwentyRunsLeaveNoMoreObjectsThanTheSecond)
{
    std::vector<int> counts;
    for (int run = 0; run < 20; ++run) {
        Load();
        engine.Run(1);
        counts.push_back(World::ObjectCount());
    }
    // The first run is left out because it may create things that stay for good. The second is the
    // measure and is itself among those compared, so the check means that no later run exceeds it.
    EXPECT_LE(std::ranges::max(counts | std::views::drop(1)), counts[1]) << fmt::format("{}", fmt::join(counts, " "));
}

TEST_F(LevelRun, TheCarTakesTheStatsOfItsUpgradesAndIsFoundByItsId)
{
    const Car_Player& car = *Level().Player;
    const CarsData::Car& design = *CarsData::Instance().GetCarData(Progress::game().CurrentCarId);
    // The expected values are worked out from the saved upgrade levels, so the test holds whatever
    // the current car and its levels are.
    const Progress::Cars::Car& record = Progress::cars().GetCurrentCar();
    EXPECT_EQ(car.HP_StartPoints, design.Get_HP(record.HP_Level));
    EXPECT_EQ(car.EatDmgPerFrame, design.Get_DamageEat(record.DamageEat_Level));
    EXPECT_EQ(car.MaxSpeed, design.Get_Speed(record.Speed_Level));
    EXPECT_EQ(car.Turbo_ExpensePercentPerFrame, design.Get_Turbo(record.Turbo_Level));
    EXPECT_EQ(car.Turn_Speed, design.Get_Turn(record.Turn_Level));
    EXPECT_EQ(car.StabilizeMultiplier, design.Get_Stabilize(record.Stabilize_Level));

    const int id = Level().playerInstanceID;
    // The three flags choose which kinds of car are searched. The last one alone finds the
    // player's car, and the first two together must miss it.
    EXPECT_EQ(Level().TryGetCarByInstanceID(id, false, false, true).Get(), &car);
    EXPECT_FALSE(Level().TryGetCarByInstanceID(id, true, true, false));
    const auto actors = Level().GetActors();
    EXPECT_EQ(std::ranges::count_if(actors, [&](const Ref<IActor>& actor) { return actor.Get() == &car; }), 1);
}

TEST_F(LevelRun, LosingFocusPausesPlayButNotTheResults)
{
    engine->SetFocused(false);
    engine.RunFrames(2);
    EXPECT_EQ(Time::Scale(), 0);
    // Resumed by hand before the focus returns, so the scale of 1 below comes from the press and
    // shows that regaining the focus does not pause again.
    HUD().Pause->ResumePress();
    engine->SetFocused(true);
    engine.Run(1);
    EXPECT_EQ(Time::Scale(), 1);

    Win();
    engine->SetFocused(false);
    engine.RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1) << "the results are not paused";
}

TEST_F(LevelRun, EveryFifthResultOffersFiveTimesTheRubies)
{
    // The count of shown results lives in the progress and carries on over the loads, so it is set
    // to zero for the fifth run to be the one with the fivefold offer. The sixth shows that it
    // falls back to 1.
    Progress::game().Results_MultiplierStandartShows = 0;
    std::vector<int> multipliers;
    for (int run = 0; run < 6; ++run) {
        Load();
        Level().OnDeathPlayer();
        engine.Run(2);
        multipliers.push_back(HUD().Results->multiplierForVideoRuby());
    }
    EXPECT_EQ(multipliers, (std::vector<int>{1, 1, 1, 1, 5, 1}));
}

TEST_F(LevelRun, ATakenReviveShocksAndBlowsAwayTheEnemiesNearby)
{
    Car_Player& car = *Level().Player;
    // One enemy stands 3 ahead, inside the blast, and one 40 ahead, outside it.
    const Vec3 beside = car.Position() + car.Forward() * 3.0f;
    const Vec3 far = car.Position() + car.Forward() * 40.0f;
    const Ref<Car_Enemy> near = Level().Enemy_Generator->CreateEnemyByType(Pool::Enemy::enemy_01_01, beside, kNoRotation);
    const Ref<Car_Enemy> away = Level().Enemy_Generator->CreateEnemyByType(Pool::Enemy::enemy_01_01, far, kNoRotation);
    ASSERT_TRUE(near && away);
    engine.RunFrames(2);

    Progress::game().ReviveCount = 1;
    Level().Revive->Revive({});
    HUD().Revive->Press_Booster();
    engine.RunFrames(3);
    EXPECT_TRUE(near->IsShocked());
    EXPECT_FALSE(away->IsShocked());
    // Projects the enemy's movement on the car's forward direction. Since the enemy stands ahead,
    // a positive value means away from the car.
    EXPECT_GT(glm::dot(near->Position() - beside, car.Forward()), 0.3f) << "the blast pushes it away";
    engine.Run(1);
    EXPECT_TRUE(Level_Controller::IsGamePlay());

    // The flash shows on the car as it comes back.
    const Ref<Animator> flash = Level().Revive->GFX_AnimatorReviwe;
    ASSERT_TRUE(flash);
    EXPECT_LT(Distance(flash->Owner().Position(), car.Position()), 2.0f);
    const Ref<Object> burst = flash->Owner().FindChild("Burst");
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->IsActive());
}

TEST_F(LevelRun, PickupsPassTheHandlersInTurnAndANegativeOneIsRefused)
{
    Object& first = engine.Spawn("{}");
    Object& second = engine.Spawn("{}");
    // The components serve merely as the keys under which the handlers are added and removed; what
    // they do themselves plays no part.
    const Ref<Component> doubler(&first.Add<Level_ActivateForStage>());
    const Ref<Component> adder(&second.Add<Level_ActivateForStage>());
    Level_Controller::AddResourceHandler(doubler, [](ResourcesType, int quantity) { return quantity * 2; });
    Level_Controller::AddResourceHandler(adder, [](ResourcesType, int quantity) { return quantity + 1; });
    Level().AddResource(ResourcesType::Alloy, 3);
    // The order shows in the number: 3 * 2 + 1 = 7, while the reverse would give (3 + 1) * 2 = 8.
    EXPECT_EQ(Level().Loot.Alloy(), 7);

    Level_Controller::RemoveResourceHandler(doubler);
    Level_Controller::RemoveResourceHandler(adder);
    Level().AddResource(ResourcesType::Alloy, 3);
    // With both handlers gone, the three count as they are: 7 + 3 = 10.
    EXPECT_EQ(Level().Loot.Alloy(), 10);

    Level_Controller::AddResourceHandler(adder, [](ResourcesType, int) { return -1; });
    Level().AddResource(ResourcesType::Alloy, 3);
    EXPECT_EQ(Level().Loot.Alloy(), 10);
    EXPECT_THAT(engine.TakeErrors(), testing::Contains(testing::HasSubstr("Can not add to resources negative value")));
    // Handlers are registered on the class, not on this level, so one left behind could reach
    // beyond the test.
    Level_Controller::RemoveResourceHandler(adder);
}

TEST_F(LevelRun, ADeadCarThrowsARubyThatCanBeTakenAMomentLater)
{
    const auto rubies = [] {
        return std::ranges::count_if(World::FindAll<CollectibleObject>(), [](const Ref<CollectibleObject>& pickup) {
            // A ruby counts here once it is on layer 15, which the test takes as the sign that it
            // can be picked up. One still in its throw is left out.
            return pickup->TypeObj == CollectibleType::Ruby && pickup->Owner().Layer() == 15;
        });
    };
    const auto drops = [] { return World::FindAll<ResourceCollectible>().size(); };
    Car_Player& car = *Level().Player;
    const Ref<Car_Enemy> enemy = Level().Enemy_Generator->CreateEnemyByType(
        Pool::Enemy::enemy_01_01, car.Position() + car.Forward() * 20.0f, kNoRotation);
    ASSERT_TRUE(enemy);
    const auto armed = rubies();
    const auto resources = drops();
    Level().CarDead(*enemy);
    engine.RunFrames(2);
    EXPECT_EQ(rubies(), armed) << "it is thrown first";
    engine.Run(0.5f);
    EXPECT_EQ(rubies(), armed + 1);
    // Resources drop just for enemies whose maximum allows any. Even with a minimum of 0, at least
    // one is then expected.
    if (enemy->ResourcesCounter_Max >= 1) {
        EXPECT_GE(drops(), resources + std::size_t(std::max(1, enemy->ResourcesCounter_Min)));
    }
}

TEST_F(LevelRun, ALossPaysAShareOfTheRepeatRubies)
{
    const int before = Rubies();
    Level().OnDeathPlayer();
    engine.Run(2);
    EXPECT_FALSE(Level().IsWon());
    // A fifth of the repeat reward of 35 makes 7. The multiplication has to come first, since 20 /
    // 100 is 0 in whole numbers.
    EXPECT_EQ(Rubies(), before + 35 * 20 / 100);
}

TEST_F(LevelRun, ACocoonGrowingAtTheWinIsRemovedAndWinsNothingMore)
{
    Car_Player& car = *Level().Player;
    Object& shell =
        Instantiate(Template(GameConstants::Instance().PathToPrefab_Cocoon), car.Position() + car.Forward() * 25.0f);
    ASSERT_TRUE(shell.Get<Cocoon>());
    shell.Get<Cocoon>()->StartTransformToEnemy(Pool::Enemy::enemy_01_01);
    engine.RunFrames(2);

    Win();
    engine.RunFrames(5);
    // Inactive objects are searched too, so a cocoon that was merely switched off would fail the
    // check.
    EXPECT_TRUE(World::FindAll<Cocoon>(Inactive::Include).empty());
    // Long enough for it to have hatched.
    engine.Run(8);
    EXPECT_EQ(Progress::levels().GetCurrentLevel()->StageCurrent, 1) << "the stage is completed once";
    EXPECT_EQ(Progress::levels().GetCurrentLevel()->stages.Seek(0)->missions.Seek(0)->countWin, 1);
}

TEST(LevelRunTown, ThreeWinsPlayItsThreeStagesForThreeStarsAndAReplayPaysTheRepeatReward)
{
    TestEngine engine;
    Startup::RunAtOnce();
    const LevelDesign& design = *LevelsConfig::Instance().GetLevelInfo(1, 1);
    // The saved stage is not set here, so each load must pick it up from the win before: stages 0,
    // 1, 2 and then 0 again for the replay.
    for (int run = 0; run < 4; ++run) {
        Progress::levels().LastLoad_Pack = 1;
        Progress::levels().LastLoad_Level = 1;
        const Ref<Level_Controller> earlier = Level_Controller::Instance();
        Game::LoadLevel(1, 1);
        ASSERT_TRUE(engine.RunUntil([&] { return !earlier && Level_Controller::IsGamePlay(); }));
        Level_Controller& level = *Level_Controller::Instance();
        ASSERT_EQ(level.CurrentStageIndex(), run % 3);

        const int before = Progress::game().Currency;
        const MissionDesign& main = design.Stages[run % 3].MainMission();
        level.Missions->AddMissionCounter(main.MissionType, main.TargetCount);
        engine.Run(3);
        // The first three runs each win a stage for the first time; the fourth repeats stage 0 and
        // gets the repeat reward. The counter is raised directly, so no collected rubies mix into
        // the difference.
        const auto& rewards = run < 3 ? main.uniqueWinRewards : main.unUniqueWinRewards;
        EXPECT_EQ(Progress::game().Currency - before, MissionDesign::TryGet(ResourcesType::Ruby, rewards)->quantity)
            << run;
    }
    EXPECT_EQ(Progress::levels().GetLevel(1, 1)->StarsCurrent, 3);
    EXPECT_TRUE(Progress::levels().GetLevel(1, 1)->Complate);
}

TEST(LevelRunBoss, OnlyTheFirstBossKillCountsAndFreesACar)
{
    TestEngine engine;
    Startup::RunAtOnce();
    struct Run {
        int bossesKilled;
        bool freesACar;
    };
    // The second row replays the same stage with the progress of the first, so the count stays at
    // 1 and no further car is freed.
    for (const auto [bossesKilled, freesACar] : {Run{1, true}, Run{1, false}}) {
        Progress::levels().LastLoad_Pack = 1;
        Progress::levels().LastLoad_Level = 5;
        Progress::levels().GetCurrentLevel()->Locked = false;
        // The stage is set back so that the second run meets the boss again.
        Progress::levels().GetCurrentLevel()->StageCurrent = 0;
        const Ref<Level_Controller> earlier = Level_Controller::Instance();
        Game::LoadLevel(1, 5);
        // The boss's entrance is skipped.
        ASSERT_TRUE(engine.RunUntil([&] {
            // Runs at every poll until play opens, but waits for the old controller to go, so the
            // skip does not reach the previous run's level.
            if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && !earlier)
                level->EndBossCinematicIntro();
            return !earlier && Level_Controller::IsGamePlay();
        }));
        Level_Controller& level = *Level_Controller::Instance();
        ASSERT_TRUE(level.IsCurrentStage_BossKilled);
        level.Missions->AddMissionCounter(MissionType::BossKilled, 1);
        EXPECT_EQ(Progress::game().BossKilled, bossesKilled);
        EXPECT_TRUE(Progress::levels().GetCurrentLevel()->IsKilledBoss);
        // An id of -1 stands for no freed car.
        EXPECT_EQ(level.CarIdUnlockedByCompleteStageWithBoss != -1, freesACar);
        EXPECT_EQ(level.IsOpenGarage, freesACar);
        if (freesACar) {
            EXPECT_TRUE(Progress::cars().GetCarInfo(level.CarIdUnlockedByCompleteStageWithBoss)->Buyed);
        }
        // The defeat and the freed car are filmed, or skipped, before the results.
        engine.Run(2.5f);
        level.OnSkipCinematicBossDefeat();
        level.OnSkipCinematicImprisonedCar();
        engine.Run(3);
        EXPECT_TRUE(Level_Controller::IsRunEnded());
    }
}


TEST_F(LevelRun, TheNoBombsWarningAnswersAPressOnceAndGoesWithTheBombsOfARevive)
{
    Car_Player& car = *Level().Player;
    ASSERT_TRUE(car.IsEquippedBomb());
    car.Bomb_Count = 0;
    HUD_Controlls& controls = *HUD().HUD->Controlls;
    // The warning is judged by the alpha of its group: above 0 it can be seen, at 0 it is gone.
    const Group& warning = *HUD().HUD->NoBombs_Animator->Owner().Get<Group>();

    controls.BombButton(true);
    engine.RunFrames(3);
    EXPECT_GT(warning.alpha, 0) << "a press with none left warns";
    engine.Run(2);
    // The button is still down here, so the warning follows the moment of the press and not the
    // held state.
    EXPECT_EQ(warning.alpha, 0) << "a held button warns once";

    // Pressed again as the car dies, and held through the video that revives it.
    controls.BombButton(false);
    controls.BombButton(true);
    engine.RunFrames(3);
    ASSERT_GT(warning.alpha, 0);
    ASSERT_TRUE(car.TryRevive());
    HUD().Revive->Press_AD();
    // Waits for the bombs themselves instead of a fixed time, so the checks below fall right after
    // they arrive, with the button still held.
    ASSERT_TRUE(engine.RunUntil([&] { return car.Bomb_Count > 0; }));
    engine.RunFrames(2);
    EXPECT_EQ(warning.alpha, 0) << "the warning outlives the bombs the revive gave";
    // The full ten prove that the held button is not taken as a new press once there are bombs to
    // drop.
    EXPECT_EQ(car.Bomb_Count, 10) << "the press from before the death drops nothing";
    engine.Run(1);
    EXPECT_EQ(warning.alpha, 0);
}

} // namespace
} // namespace brumvex
