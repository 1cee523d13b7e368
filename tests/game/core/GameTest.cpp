/*
 * Drives the game's start, its scene changes, its clock and its reminders from outside and checks
 * what the player or the save ends up with. The scene tests write empty scenes, record the names
 * in the order they load and compare the whole list, so an extra load fails as surely as a missing
 * one. The other tests begin from a StartedGame and change the save first, because loading,
 * startup and pausing read their input from it.
 */
#include "engine/base/LogBook.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "game/core/config/EnemiesConfig.h"
#include "game/core/startup/Launch.h"
#include "game/core/startup/Preloader.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/core/toolkit/Localize.h"
#include "game/level/LevelsConfig.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/GiftBoxSections.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/SettingsSection.h"
#include "game/progress/WeeklyMissionSection.h"
#include "game/services/ads/Map_UI_ConcentForm.h"
#include "tests/game/GameFixture.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

using testing::ElementsAre;
using Scenes = Game::Scenes;

/// Notes the scenes that load. The map and the levels are empty, so that only the loading itself is at stake.
class SceneLoading : public testing::Test {
protected:
    // The scenes must exist before a test asks for them, since a missing level is reported as an
    // error and leads to the map.
    void SetUp() override
    {
        for (const char* name : {"map_v3", "1_2", "HUD_v1", "Level_System"})
            game.WriteContent(fmt::format("scenes/{}.yaml", name), "children: {}");
        Listen();
    }

    // Starts an empty record and subscribes to scene loads. It has to be called again after
    // Restart: the record must drop the names of the first run, and the exact list expected
    // afterwards shows that the earlier subscription no longer adds to it.
    void Listen()
    {
        loaded.clear();
        World::SceneLoaded().Add(nullptr, [this](const std::string& name) { loaded.push_back(name); });
    }

    std::vector<std::string> loaded;
    TestEngine game;
};

TEST_F(SceneLoading, OnlyTheFirstLaunchWaitsForConsent)
{
    LaunchGame();
    game.Run(12);
    // Twelve seconds are enough for a later launch to reach the map, so stopping at Splash here
    // means that the launch is waiting for the answer.
    EXPECT_THAT(loaded, ElementsAre("PreSplash", "Splash"));
    ASSERT_EQ(Game::CurrentState(), GameState::ConcentForm);
    EXPECT_TRUE(FindClickTarget("ConsentNo").pixel);

    World::Find<Map_UI_ConcentForm>()->No_But->Click();
    game.Run(2);
    EXPECT_EQ(World::ActiveScene(), "map_v3");

    // The answer has to survive the restart through the save: the second launch passes Splash with
    // no click, and GDPRads still reads 0 for the refusal.
    game.Restart();
    Listen();
    LaunchGame();
    game.Run(12);
    EXPECT_THAT(loaded, ElementsAre("PreSplash", "Splash", "Preloader", "map_v3"));
    EXPECT_EQ(Progress::settings().GDPRads, "0");
}

TEST_F(SceneLoading, ALevelComesAfterTheLoadingScreenWithItsHudAndSystems)
{
    Startup::RunAtOnce();
    Progress::settings().LevelQuality = 0;
    bool delayedRan = false;
    // Due after half a second, well within the run below. It must never fire, because the change
    // of scene drops actions that are still waiting.
    GameFuncs::DoActionAfterTime(0.5f, [&] { delayedRan = true; });

    // The level is requested before the map has begun to load. The later request wins, so map_v3
    // does not appear in the record.
    Game::LoadScene(Scenes::Map, true);
    Game::LoadLevel(1, 2);
    game.Run(0.9f);
    // After 0.9 seconds the loading screen is still the only scene; the level, its HUD and its
    // systems follow in that order.
    EXPECT_THAT(loaded, ElementsAre("Preloader"));
    game.Run(2);

    EXPECT_THAT(loaded, ElementsAre("Preloader", "1_2", "HUD_v1", "Level_System"));
    EXPECT_EQ(Game::CurrentState(), GameState::Level);
    EXPECT_EQ(Progress::levels().LastLoad_Level, 2);
    // The scale follows from the LevelQuality of 0 set above, so the setting is applied on the way
    // into a level.
    EXPECT_EQ(GraphicsSettings::Instance().renderScale, 0.55f);
    EXPECT_FALSE(delayedRan);
}

TEST_F(SceneLoading, AMissingSceneLeadsToTheMap)
{
    Startup::RunAtOnce();
    Game::LoadLevel(1, 999);
    game.Run(3);

    // TakeErrors hands over the logged error so that the test can expect it; the player still
    // lands on the map, with no game state left held.
    EXPECT_THAT(game.TakeErrors(), ElementsAre("1_999 scene doesn't exists!"));
    EXPECT_THAT(loaded, ElementsAre("Preloader", "map_v3"));
    EXPECT_EQ(Game::GetLocation(), "map");
    EXPECT_EQ(Game::CurrentState(), GameState::None);
}

TEST_F(SceneLoading, TheGarageItsLibraryAndTheLaunchPadLeadToTheMapWithoutAnError)
{
    Startup::RunAtOnce();
    for (const Scenes scene : {Scenes::Garage, Scenes::Library, Scenes::LaunchPad}) {
        // The listener stays subscribed through the loop, so only the names are cleared between
        // the scenes.
        loaded.clear();
        Game::LoadScene(scene, true);
        game.Run(3);
        EXPECT_THAT(loaded, ElementsAre("Preloader", "map_v3")) << EnumName(scene);
        EXPECT_EQ(Game::GetLocation(), "map") << EnumName(scene);
    }
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

TEST_F(SceneLoading, ALoadThatBeginsInAPauseStillEnds)
{
    Startup::RunAtOnce();
    // At time scale 0 game time stands still. A loading screen that waited in game time would
    // never end, so the wait has to run on another clock.
    GameFuncs::ChangeTimeScale(0);
    Game::LoadScene(Scenes::Map, true);
    game.Run(2);
    EXPECT_EQ(World::ActiveScene(), "map_v3");
}

TEST_F(SceneLoading, TheExitSceneEndsTheProgram)
{
    Startup::RunAtOnce();
    Game::LoadScene(Scenes::ExitScene);
    EXPECT_TRUE(game.RunUntil([&] { return game->HasQuit(); }, 1));
}

TEST(Preloader, AnnouncesWhatComesNext)
{
    StartedGame game;
    game.LoadScene("Preloader");
    Preloader& screen = *World::Find<Preloader>();
    const LevelsConfig& levels = LevelsConfig::Instance();
    // The expected title takes the boss's name from the configuration, so renaming the enemy there
    // does not break the case.
    const auto* boss = EnemiesConfig::Instance().GetEnemyByType(Pool::Enemy::Car_Enemy_Boss_01);

    struct Case {
        Scenes scene;
        int pack;
        int level;
        std::string title;
        std::string icon; ///< How its name begins
        bool namesThePlace;
    };
    // Pack 0 with level 0 is the tutorial and names no place. Pack 2, level 1 reads as B1, the
    // pack giving the letter, while level 5 of pack 1 shows its boss in place of a number.
    const Case cases[] = {
        {Scenes::Map, 2, 1, "Map", "icons/map", false},
        {Scenes::Garage, 1, 1, "Garage", "icons/garage", false},
        {Scenes::Level, 0, 0, "Tutorial", "icons/mission-", false},
        {Scenes::Level, 2, 1, "Level B1", "icons/mission-", true},
        {Scenes::Level, 1, 5, "Boss: " + Localize(boss->name), "icons/mission-boss", true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.title);
        // Init receives only the scene; the pack and the level come from the save, so both must be
        // set before it is called.
        Progress::levels().LastLoad_Pack = expected.pack;
        Progress::levels().LastLoad_Level = expected.level;
        screen.Init(expected.scene);

        EXPECT_EQ(screen.LevelText->text, expected.title);
        EXPECT_THAT(screen.Ico->sprite.Name(), testing::StartsWith(expected.icon));
        EXPECT_EQ(screen.LocationText->Owner().IsActive(), expected.namesThePlace);
        // Any picture of the pack will do, so the check does not depend on which one the screen
        // picks.
        EXPECT_THAT(levels.GetPack(expected.pack)->LocationSprites, testing::Contains(screen.BackGround->sprite));
        EXPECT_TRUE(screen.CarImg->sprite);
        EXPECT_NE(screen.TipText->text, "");
    }
}

TEST(Startup, ANewPlayerHasTheStarterCarWithOneBombAndTheFirstLevel)
{
    StartedGame game;
    game.Relaunch();

    const Progress::Cars::Car& car = Progress::cars().GetCurrentCar();
    EXPECT_EQ(car.ID, 0);
    EXPECT_THAT(Progress::cars().GetIdsBuyedCar(), ElementsAre(0));
    ASSERT_EQ(Progress::equipments().GetAllElems().size(), 1u);
    // The bomb must be both owned and fitted to the car, and not flagged as new, although the
    // player never picked it up.
    const auto* bomb = Progress::equipments().GetElemBy(EquipmentType::Bomb, 1);
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(car.IsEquipped(*bomb));
    EXPECT_FALSE(bomb->isNew);
    EXPECT_TRUE(Progress::levels().IsUnlockedLevel(1, 1));
    EXPECT_FALSE(Progress::levels().IsUnlockedLevel(1, 2));
}

TEST(Startup, EveryPassAppliesTheSettingsOfTheSaveAndTheDevicesLanguage)
{
    StartedGame game;
    // Changing the save alone does not touch the graphics; the startup pass that follows carries
    // the value over.
    Progress::settings().ShadowOn = false;
    Startup::RunAtOnce();
    EXPECT_FALSE(GraphicsSettings::Instance().shadows);

    Localisation::Instance().SetLanguage("ru");
    game.Relaunch();
    EXPECT_EQ(Localisation::Instance().Language(), "ru");
}

TEST(GameClock, StartsAtTheDevicesTimeAndFollowsGameTime)
{
    StartedGame game;
    const DateTime start = Clock::UtcNow();
    EXPECT_EQ(Game::timeNow(), start);
    EXPECT_EQ(Progress::weeklyMission().TimeStart_Week.Date(), start.Date());

    // Two seconds run at normal speed and eight at time scale 0, so the game clock reads 2 while
    // the device has moved on by 10. Pausing and resuming the program then sets the game clock by
    // the device again, and the difference becomes 10.
    game.Run(2);
    GameFuncs::ChangeTimeScale(0);
    game.Run(8);
    EXPECT_NEAR((Game::timeNow() - start).TotalSeconds(), 2, 0.05);

    game->SetPaused(true);
    game->SetPaused(false);
    EXPECT_NEAR((Game::timeNow() - start).TotalSeconds(), 10, 0.05);
}

TEST(Reminders, ABoxIsOnTheGameClockAndItsSlotFollowsTheNewId)
{
    StartedGame game;
    // A zone other than UTC would shift FireTime by three hours if the reminder were converted to
    // local time on the way.
    Service<Clock>().zoneOffset = TimeSpan::FromHours(3);
    const DateTime soon = Clock::UtcNow().AddHours(1);
    auto& records = Progress::game().LocalNotifications;
    // Of the three records only channel10 remains: channel0 goes although its time lies ahead, and
    // channel11 is due at this very moment.
    records.push_back({.id = 70, .idChanel = "channel0", .FireTime = soon});
    records.push_back({.id = 71, .idChanel = "channel10", .FireTime = soon});
    records.push_back({.id = 72, .idChanel = "channel11", .FireTime = Clock::UtcNow()});
    Progress::SlotBoxUnlocking& slot = *Progress::slotsBoxUnlockingManager().FindById(0);
    slot.idNotifications = 71;

    // Pausing the program is what rebuilds the reminders. The surviving one gets a new id, and the
    // slot that held 71 must be moved to it, or it would point at a reminder that is gone.
    game->SetPaused(true);

    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].idChanel, "channel10");
    EXPECT_EQ(records[0].FireTime, soon);
    EXPECT_NE(records[0].id, 71);
    EXPECT_EQ(slot.idNotifications, records[0].id);
}

} // namespace

} // namespace brumvex
