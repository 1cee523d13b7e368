/*
 * Plays the game at random through a scripted Driver with fixed seeds, requires that nothing logs
 * an error, then launches again from the same data folder to show that the save left there loads.
 */
#include "engine/platform/Paths.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

#include <sstream>

// Random play, short enough for every check; the same runs go on under the sanitizers.

namespace brumvex {
namespace {

DriverReport Play(const std::filesystem::path& folder, std::uint64_t seed, const std::string& script, std::string& log)
{
    std::ostringstream output;
    Driver driver({.dataFolder = folder, .contentFolders = TestContentFolders(), .seed = seed}, output);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        driver.Execute(line);
    log += output.str();
    DriverReport report = driver.Report();
    driver.Quit();
    // Counted again after Quit, so that errors logged while shutting down are included; the rest
    // of the report is taken before it.
    report.errors = driver.ErrorCount();
    return report;
}

TEST(Monkey, RandomPlayOnTheMapAndInLevelsLogsNoErrorAndLeavesASaveThatLoads)
{
    for (const std::uint64_t seed : {7U, 8U}) {
        TemporaryFolder folder;
        std::string log;
        const DriverReport played = Play(folder.Path(), seed, R"(launch
monkey 100
level 1_3 1
monkey 50
level 2_8
monkey 50)",
                                         log);
        EXPECT_EQ(played.errors, 0) << seed << log;

        // The folder is the one the random play wrote to, so this launch starts from its save and
        // must arrive at the map.
        const DriverReport again = Play(folder.Path(), seed, "launch\nwait scene map_v3\nwait 2", log);
        EXPECT_EQ(again.errors, 0) << seed << log;
        EXPECT_EQ(again.scene, "map_v3") << seed << log;
    }
}

} // namespace
} // namespace brumvex
