#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/Game.h"
#include "game/core/startup/Startup.h"
#include "game/devtools/LevelTester.h"
#include "game/devtools/LoadScenesLogger.h"
#include "game/devtools/Lobby_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Level_Controller.h"
#include "game/level/objects/StageObjects.h"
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
    Progress::levels().LastLoad_Pack = 2;
    Progress::levels().LastLoad_Level = 7;
    Controller().LevelPress("1_1");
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
    for (const Ref<Level_Item>& item : World::FindAll<Level_Item>(Inactive::Include))
        buttons.emplace(item->Pack, item->Level);
    std::set<std::pair<int, int>> levels;
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelDesign& level : pack.Levels)
            levels.emplace(pack.Pack, level.Level);
    }
    EXPECT_EQ(buttons, levels);
}

TEST_F(Lobby, EverySceneItOffersLoads)
{
    std::vector<std::string> offered;
    for (const Ref<Object>& button : Controller().Panels[1]->ChildRefs()) {
        if (button->IsActiveSelf() && button->Get<Button>())
            offered.push_back(button->Name());
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"map_v3", "Quick", "Splash"}));
    for (const std::string& name : offered) {
        Controller().Panel(2);
        Controller().Panels[1]->FindDescendant(name)->Get<Button>()->Click();
        game.RunFrames(3);
        EXPECT_FALSE(World::Find<Lobby_Controller>()) << name;
    }
}

TEST_F(Lobby, TheControlSchemeItChoosesIsTheOneTheHUDReads)
{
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
    for (const auto [page, shown] : {Case{2, 1}, Case{0, -1}, Case{4, -1}, Case{1, 0}}) {
        lobby.Panel(page);
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(lobby.Panels[index]->IsActive(), index == shown) << page;
    }
}

TEST_F(Lobby, CountsTheScenesLoadedSinceTheStart)
{
    const auto& logs = LoadScenesLogger::GetLogs();
    EXPECT_EQ(logs.at(Game::Scenes::Garage), 0);
    LoadScenesLogger::Log(Game::Scenes::Garage);
    EXPECT_EQ(logs.at(Game::Scenes::Garage), 1);
    EXPECT_EQ(logs.size(), EnumValues<Game::Scenes>().size());
}

TEST(LevelTester, ShrinksTheResolutionByItsLevel)
{
    EXPECT_EQ(TestGamePlayFPS::ScaledResolution(1920, 1080, 1), std::pair(1129, 635));
    EXPECT_EQ(TestGamePlayFPS::ScaledResolution(1920, 1080, 0), std::pair(768, 432));
    EXPECT_EQ(TestGamePlayFPS::ScaledResolution(1920, 1080, 5), std::pair(1745, 981));
}

/// The first level's scene, as the designers' check sees it.
struct LevelCheck : testing::Test {
    StartedGame game;
    const LevelDesign& design = *LevelsConfig::Instance().GetLevelInfo(1, 1);

    CalcCountObj& Checker()
    {
        game.LoadScene("1_1");
        Object& object = game.Spawn("CalcCountObj: {}");
        object.SetActive(true);
        return *object.Get<CalcCountObj>();
    }

    static void ShowStage(int stage)
    {
        const Ref<Level_ActivateForStage> stages = World::Find<Level_ActivateForStage>();
        stages->Stages.at(stage)->SetActive(true);
    }
};

TEST_F(LevelCheck, CountsWhatAStageHoldsAgainstItsMission)
{
    CalcCountObj& checker = Checker();
    ShowStage(1);
    checker.currentMission = &design.Stages[1].Missions[0];
    checker.CalcCountObjAndCheckValid();
    EXPECT_EQ(checker.levelInfo, &design);
    EXPECT_EQ(checker.rubyCount, 20);
    EXPECT_TRUE(checker.listErrors.empty());

    // More enemies than the scene holds are fine where waves drive out of gates.
    checker.currentMission = &design.Stages[0].Missions[0];
    checker.CalcCountObjAndCheckValid();
    EXPECT_EQ(checker.enemiesCount, 0);
    EXPECT_EQ(checker.spawnEnemyPointCount, 3);
    EXPECT_TRUE(checker.listErrors.empty());

    MissionDesign more = design.Stages[1].Missions[0];
    more.TargetCount = 25;
    checker.currentMission = &more;
    checker.CalcCountObjAndCheckValid();
    EXPECT_EQ(checker.listErrors, std::vector<std::string>{"Current rubies on scene: 20 < mission count 25"});
    game.TakeErrors();
}

TEST_F(LevelCheck, FindsEveryFaultOfAnEnemyCar)
{
    CalcCountObj& checker = Checker();
    game.Spawn("{name: Grub, tag: Civil, BoxCollider: {size: 1, trigger: true}, Car_Enemy: {}}");
    checker.CalcCountObjAndCheckValid();
    EXPECT_EQ(checker.listErrors, (std::vector<std::string>{"Object Grub - tag is not Enemy",
                                                            "Object Grub - collider isTrigger == true !"}));
    game.TakeErrors();
}

TEST(LevelTester, TheEnemySwitchBringsBackOnlyWhatItSwitchedOff)
{
    StartedGame game;
    game.LoadScene("playground");
    Object& first = game.Spawn("Car_Enemy: {}");
    Object& second = game.Spawn("Car_Enemy: {}");
    TESTOFFOBJETCS& switches = *game.Spawn("TESTOFFOBJETCS: {}").Get<TESTOFFOBJETCS>();
    switches.enemy(false);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());

    Object& later = game.Spawn("Car_Enemy: {}");
    later.SetActive(false);
    switches.enemy(true);
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(later.IsActive());
}

} // namespace
} // namespace brumvex
