/*
 * Checks the developers' level tools: the reduced test resolution, the counter that compares a
 * stage's contents with its mission, and the switch for enemies. The checks run on a started game
 * with a real scene, into which the tool under test is spawned as a component. For the counter, a
 * test picks the active stage and the mission first and then runs the check, which leaves its
 * counts and its list of errors in public fields.
 */
#include "game/devtools/LevelTester.h"
#include "engine/scene/World.h"
#include "game/level/LevelsConfig.h"
#include "game/level/objects/StageObjects.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

TEST(LevelTester, ShrinksTheResolutionByItsLevel)
{
    // Level 1 equals a division by 1.7, level 0 by 2.5 and level 5 by 1.1, so a higher level keeps
    // more pixels. Fractions are cut: 1080 / 1.1 is 981.8 and gives 981.
    EXPECT_EQ(TestGamePlayFPS::ScaledResolution(1920, 1080, 1), std::pair(1129, 635));
    EXPECT_EQ(TestGamePlayFPS::ScaledResolution(1920, 1080, 0), std::pair(768, 432));
    EXPECT_EQ(TestGamePlayFPS::ScaledResolution(1920, 1080, 5), std::pair(1745, 981));
}

/// The first level's scene, as the designers' check sees it.
struct LevelCheck : testing::Test {
    StartedGame game;
    // Declared after the game because members are initialised in that order, and the config is to
    // be read only once the game has started.
    const LevelDesign& design = *LevelsConfig::Instance().GetLevelInfo(1, 1);

    CalcCountObj& Checker()
    {
        // Each call loads the scene anew, so call it once per test and keep the reference.
        game.LoadScene("1_1");
        Object& object = game.Spawn("CalcCountObj: {}");
        object.SetActive(true);
        return *object.Get<CalcCountObj>();
    }

    static void ShowStage(int stage)
    {
        const Ref<Level_ActivateForStage> stages = World::Find<Level_ActivateForStage>();
        // Stages count from 0 here, as in the design's list; at() throws on a stage that the scene
        // lacks.
        stages->Stages.at(stage)->SetActive(true);
    }
};

TEST_F(LevelCheck, CountsWhatAStageHoldsAgainstItsMission)
{
    CalcCountObj& checker = Checker();
    ShowStage(1);
    checker.currentMission = &design.Stages[1].Missions[0];
    checker.CalcCountObjAndCheckValid();
    // The check finds the design by itself. Comparing addresses shows that it is the config's own
    // entry and not an equal one.
    EXPECT_EQ(checker.levelInfo, &design);
    EXPECT_EQ(checker.rubyCount, 20);
    EXPECT_TRUE(checker.listErrors.empty());

    // More enemies than the scene holds are fine where waves drive out of gates.
    checker.currentMission = &design.Stages[0].Missions[0];
    checker.CalcCountObjAndCheckValid();
    EXPECT_EQ(checker.enemiesCount, 0);
    EXPECT_EQ(checker.spawnEnemyPointCount, 3);
    EXPECT_TRUE(checker.listErrors.empty());

    // A copy, so that raising the target to 25 does not change the shared config for later tests.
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
    // Two faults in one car: the first must not end the check before the second is listed.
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
    // Switched off by other means than the tool. Turning the enemies on again must leave it off,
    // so the tool has to remember which ones it switched off itself.
    later.SetActive(false);
    switches.enemy(true);
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(later.IsActive());
}

} // namespace
} // namespace brumvex
