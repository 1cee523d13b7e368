/*
 * Checks the developers' lobby: starting levels and scenes from it, choosing the control scheme,
 * turning its pages, and the log of loaded scenes. The tests press the lobby's buttons or call its
 * controller and then look at the world and at the saved progress. They reach the controller
 * through one helper that loads the lobby when it is not there, so a test can leave the scene and
 * come back.
 */
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/Game.h"
#include "game/core/startup/Startup.h"
#include "game/devtools/LoadScenesLogger.h"
#include "game/devtools/Lobby_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/SettingsSection.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace brumvex {
namespace {

struct Lobby : testing::Test {
    StartedGame game;

    // Loads the lobby only if no controller is in the world, so repeated calls act on the same
    // scene. After a scene change the same call brings the lobby back, which invalidates
    // references taken before.
    Lobby_Controller& Controller()
    {
        if (!World::Find<Lobby_Controller>()) {
            game.LoadScene("Lobby");
            game.RunFrames(2);
        }
        return *World::Find<Lobby_Controller>();
    }
};

TEST_F(Lobby, ALevelStartedFromItHasItsHUDAndIsTheLevelPressed)
{
    // The saved level differs from the one pressed, so the 1 and 1 below can only come from the
    // press.
    Progress::levels().LastLoad_Pack = 2;
    Progress::levels().LastLoad_Level = 7;
    Controller().LevelPress("1_1");
    // Asserted and not just expected, because the lines after it read through the level
    // controller.
    ASSERT_TRUE(game.RunUntil([] { return Level_Controller::IsGamePlay(); }));
    const Level_Controller& level = *Level_Controller::Instance();
    EXPECT_TRUE(level.HUD);
    EXPECT_EQ(level.Pack, 1);
    EXPECT_EQ(level.Level, 1);
}

TEST_F(Lobby, HasAButtonForEveryLevelAndForNoneThatIsMissing)
{
    Controller();
    std::set<std::pair<int, int>> buttons;
    // Inactive items are included, as the buttons on a closed page are switched off but still
    // offered.
    for (const Ref<Level_Item>& item : World::FindAll<Level_Item>(Inactive::Include))
        buttons.emplace(item->Pack, item->Level);
    std::set<std::pair<int, int>> levels;
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelDesign& level : pack.Levels)
            levels.emplace(pack.Pack, level.Level);
    }
    // Equal sets rule out both faults: a level without a button and a button without a level.
    EXPECT_EQ(buttons, levels);
}

TEST_F(Lobby, EverySceneItOffersLoads)
{
    std::vector<std::string> offered;
    // Index 1 is the page that Panel(2) opens, since pages count from 1. The names are copied out
    // because the first click replaces the scene and its buttons.
    for (const Ref<Object>& button : Controller().Panels[1]->ChildRefs()) {
        if (button->IsActiveSelf() && button->Get<Button>())
            offered.push_back(button->Name());
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"map_v3", "Quick", "Splash"}));
    for (const std::string& name : offered) {
        // The click before has left the lobby, so Controller() loads it again here, and the page
        // has to be opened anew.
        Controller().Panel(2);
        Controller().Panels[1]->FindDescendant(name)->Get<Button>()->Click();
        game.RunFrames(3);
        EXPECT_FALSE(World::Find<Lobby_Controller>()) << name;
    }
}

TEST_F(Lobby, TheControlSchemeItChoosesIsTheOneTheHUDReads)
{
    // Each scheme differs from the one before it, so a call that wrote nothing would show.
    for (const int scheme : {0, 2, 1}) {
        Controller().GUI(scheme);
        EXPECT_EQ(Progress::game().ControllsNum, scheme);
        EXPECT_EQ(Progress::settings().TypeControll, scheme);
    }
}

TEST_F(Lobby, ShowsOnePageOrNone)
{
    Lobby_Controller& lobby = Controller();
    ASSERT_EQ(lobby.Panels.size(), 3u);
    struct Case {
        int page;
        int shown; ///< -1 for none
    };
    // Page 2 shows index 1. Pages 0 and 4 lie on either side of the range and close all three, and
    // page 1 after them shows that the lobby recovers.
    for (const auto [page, shown] : {Case{2, 1}, Case{0, -1}, Case{4, -1}, Case{1, 0}}) {
        lobby.Panel(page);
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(lobby.Panels[index]->IsActive(), index == shown) << page;
    }
}

TEST_F(Lobby, CountsTheScenesLoadedSinceTheStart)
{
    // A reference to the log itself, so the count raised by Log below is seen without asking
    // again. A scene that was never loaded is listed with 0.
    const auto& logs = LoadScenesLogger::GetLogs();
    EXPECT_EQ(logs.at(Game::Scenes::Garage), 0);
    LoadScenesLogger::Log(Game::Scenes::Garage);
    EXPECT_EQ(logs.at(Game::Scenes::Garage), 1);
    EXPECT_EQ(logs.size(), EnumValues<Game::Scenes>().size());
}

} // namespace
} // namespace brumvex
