#include "engine/platform/Paths.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

#include <sstream>

namespace brumvex {
namespace {

/// Runs one script after another on the same data folder, as if the game were started again each time.
struct Session {
    DriverReport Run(const std::string& script)
    {
        std::ostringstream output;
        Driver driver({.dataFolder = folder.Path(), .contentFolders = TestContentFolders()}, output);
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            driver.Execute(line);
        log += output.str();
        return driver.Report();
    }

    TemporaryFolder folder;
    std::string log;
};

TEST(MapPlay, FromTheFirstLaunchToAWonLevelAndBackTheStarAndTheLootStay)
{
    Session session;
    const DriverReport won = session.Run(R"(launch
wait 8
click Splash/Consent/Window/Content/Answers/ConsentYes
wait scene map_v3
wait 3
click 640 360
wait 1
click UI/Briefing/Window/StartArea/Start
wait scene 1_1
wait 2
bot 240
report
wait 3
click HUD/Results/Window/Content/Ways/Map
wait scene map_v3
wait 3)");
    ASSERT_EQ(won.state, "Briffing") << session.log;
    ASSERT_EQ(won.errors, 0) << session.log;

    session.log.clear();
    const DriverReport back = session.Run(R"(launch
wait scene map_v3
wait 4
ui)");
    EXPECT_EQ(back.errors, 0) << session.log;
    EXPECT_EQ(back.state, "Map") << session.log;
    // The top pane counts the star that was won, and the rubies that came home.
    EXPECT_NE(session.log.find("UI/TopPane/TopLeft/Stars/Value\t\"1\""), std::string::npos) << session.log;
    EXPECT_EQ(session.log.find("UI/TopPane/TopLeft/Rubies/Value\t\"0\""), std::string::npos) << session.log;
}

/// The value that the first or the last listing of the elements in the log gave that element.
std::string ShownValue(const std::string& log, const std::string& element, bool last)
{
    const std::string key = element + "\t\"";
    const size_t at = last ? log.rfind(key) : log.find(key);
    if (at == std::string::npos)
        return "-1";
    const size_t from = at + key.size();
    return log.substr(from, log.find('"', from) - from);
}

TEST(MapPlay, TheCanalBridgeIsRepairedForItsPriceAndTheDepotBeyondItIsPlayed)
{
    Session session;
    // The filling station's stages pay for the repair; once it is won, the map turns to the depot beyond the bridge.
    // Each stage is won by the bot, and the results lead back to the map, whose briefing offers the next stage.
    const std::string stageWon = R"(bot 200
wait 3
click HUD/Results/Window/Content/Ways/Map
wait scene map_v3
wait 5
)";
    const std::string nextStage = "click UI/Briefing/Window/StartArea/Start\nwait scene 1_8\n";
    const DriverReport played = session.Run("level 1_8 0\n" + stageWon + nextStage + stageWon + nextStage + stageWon +
                                            R"(click UI/Briefing/Window/Close
wait 2
ui
click UI/Briefing/Window/Views/Locked/Road/Repair
wait 3
ui
click UI/Briefing/Window/StartArea/Start
wait scene 1_9
report)");
    EXPECT_EQ(played.errors, 0) << session.log;
    EXPECT_EQ(played.scene, "1_9") << session.log;
    const std::string rubies = "UI/TopPane/TopLeft/Rubies/Value";
    EXPECT_EQ(std::stoi(ShownValue(session.log, rubies, true)), std::stoi(ShownValue(session.log, rubies, false)) - 200)
        << session.log;
}

} // namespace
} // namespace brumvex
