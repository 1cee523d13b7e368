#include "engine/content/Node.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspect.h"
#include "game/core/toolkit/Localize.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/Driver.h"
#include "tools/drive/bot/Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

namespace brumvex {
namespace {

struct LevelDrive {
    explicit LevelDrive(std::uint64_t seed = 1) : driver({.contentFolders = TestContentFolders(), .seed = seed}, output)
    {}

    DriverReport Play(const std::string& level, int stage, const std::string& how)
    {
        driver.Execute(fmt::format("level {} {}", level, stage));
        driver.Execute(how);
        return driver.Report();
    }

    std::ostringstream output;
    Driver driver;
};

/// Every level of the packs that has a layout, with the number of its stages.
std::vector<std::pair<std::string, int>> BuiltLevels()
{
    namespace fs = std::filesystem;
    const fs::path content = GameContentFolders().front();
    std::vector<std::pair<std::string, int>> levels;
    for (const fs::directory_entry& file : fs::directory_iterator(content / "levels")) {
        const std::string name = file.path().stem().string();
        const fs::path table = content / "tables" / "levels" / (name + ".yaml");
        if (file.path().extension() != ".yaml" || !fs::exists(table))
            continue;
        levels.emplace_back(name, static_cast<int>(Node::Load(table)["Stages"].Items().size()));
    }
    std::ranges::sort(levels);
    return levels;
}

TEST(LevelPlay, EveryPackLevelWithATableHasItsLayoutTested)
{
    EXPECT_GE(BuiltLevels().size(), 8U);
}

class EveryBuiltLevel : public testing::TestWithParam<std::pair<std::string, int>> {};

TEST_P(EveryBuiltLevel, TheBotWinsEveryStage)
{
    const auto& [level, stages] = GetParam();
    EXPECT_GE(stages, 1);
    for (int stage = 0; stage < stages; ++stage) {
        LevelDrive run;
        const DriverReport report = run.Play(level, stage, "bot 200");
        EXPECT_EQ(report.result, "win") << level << " stage " << stage;
        EXPECT_EQ(report.errors, 0) << level << " stage " << stage << '\n' << run.output.str();
    }
}

INSTANTIATE_TEST_SUITE_P(LevelPlay, EveryBuiltLevel, testing::ValuesIn(BuiltLevels()),
                         [](const testing::TestParamInfo<std::pair<std::string, int>>& level) {
                             return "Level_" + level.param.first;
                         });

TEST(LevelPlay, ACarLeftAloneDoesNotWin)
{
    // The first stage, the stages whose main mission the enemies could count up by themselves, eating civils, and a
    // boss that once beat itself with its own shots and poison.
    struct Case {
        const char* level;
        int stage;
    };
    constexpr int kSeeds = 6;
    for (const auto [level, stage] : {Case{"1_1", 0}, Case{"1_2", 0}, Case{"1_8", 1}, Case{"1_10", 0}}) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            LevelDrive run(seed);
            EXPECT_NE(run.Play(level, stage, "wait 120").result, "win")
                << level << " stage " << stage << " seed " << seed;
        }
    }
}

TEST(LevelPlay, LeavingFromThePauseWarnsBeforeItClosesTheGame)
{
    // The first level closes the game rather than going back to the map, and its question must say so.
    struct Case {
        const char* level;
        const char* question;
        const char* sceneAfter;
    };
    for (const auto [level, question, sceneAfter] :
         {Case{"1_1", "LEVEL_RETREAT_QUIT_QUESTION", "ExitScene"}, Case{"1_2", "LEVEL_RETREAT_QUESTION", "map_v3"}}) {
        LevelDrive run;
        run.driver.Execute(fmt::format("level {} 0", level));
        for (const std::string_view line : {"wait 6", "key escape tap", "wait 0.5", "click Retreat", "wait 0.5"})
            run.driver.Execute(line);
        const std::vector<VisibleElement> shown = VisibleElements();
        const auto asked = std::ranges::find(shown, "Question", &VisibleElement::name);
        ASSERT_NE(asked, shown.end()) << level;
        EXPECT_EQ(asked->text, Localize(question)) << level;

        run.driver.Execute("click Leave");
        run.driver.Execute("wait 4");
        const DriverReport report = run.driver.Report();
        EXPECT_EQ(report.scene, sceneAfter) << level;
        EXPECT_EQ(report.errors, 0) << level << '\n' << run.output.str();
    }
}

TEST(LevelPlay, TheBotBombsABossBesideItButNotOneOutOfTheBlastNorWithItsLastBombs)
{
    // A bomb falls behind the car. Beside it, the boss's hull is within the blast of where it falls; ahead of it, out
    // of that blast, a bomb would be wasted. The last three are kept for the small foes that join the boss.
    struct Case {
        Vec3 boss; ///< In the car's frame
        int bombs;
        bool isBombed;
    };
    for (const auto [place, bombs, isBombed] :
         {Case{{3.2f, 0, 0.5f}, 10, true}, Case{{0, 0, 9}, 10, false}, Case{{3.2f, 0, 0.5f}, 3, false}}) {
        LevelDrive run;
        run.driver.Execute("level 1_5 0");
        const auto boss = [] {
            const std::vector<Ref<Car_Enemy>> cars = World::FindAll<Car_Enemy>();
            const auto found = std::ranges::find_if(cars, [](const Ref<Car_Enemy>& car) {
                return car->CurrentActorType() == ActorType::Boss && car->IsActive() && !car->IsDeath();
            });
            return found == cars.end() ? Ref<Car_Enemy>() : *found;
        };
        ASSERT_TRUE(run.driver.RunUntil([&] { return Level_Controller::IsGamePlay() && boss(); }, 60));
        Car_Player& car = *Level_Controller::Instance()->Player;
        const Quat heading = car.Owner().Rotation();
        boss()->Owner().SetPose(car.Position() + heading * place, heading);
        car.Bomb_Count = bombs;
        Bot bot;
        run.driver.RunUntil([&] { return bot.Act(), car.Bomb_Count < bombs; }, 0.1f);
        bot.LetGo();
        EXPECT_EQ(car.Bomb_Count < bombs, isBombed) << place.x << ", " << place.z << " with " << bombs;
    }
}

TEST(LevelPlay, TheStarterCarAsBoughtDoesNotBeatTheLastBoss)
{
    constexpr int kSeeds = 4;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        LevelDrive run(seed);
        run.driver.Execute("level 3_5 0 unimproved");
        run.driver.Execute("bot 300");
        EXPECT_NE(run.driver.Report().result, "win") << "seed " << seed;
    }
}

} // namespace
} // namespace brumvex
