#include "tools/drive/Driver.h"
#include "tests/support/TestEngine.h"

#include <fmt/format.h>

#include <sstream>

namespace brumvex {
namespace {

struct LevelDrive {
    explicit LevelDrive(std::uint64_t seed = 1) : driver({.contentFolders = TestContentFolders(), .seed = seed}, output) {}

    DriverReport Play(const std::string& level, int stage, const std::string& how)
    {
        driver.Execute(fmt::format("level {} {}", level, stage));
        driver.Execute(how);
        return driver.Report();
    }

    std::ostringstream output;
    Driver driver;
};

TEST(LevelPlay, TheBotWinsEveryStageOfEveryBuiltLevel)
{
    for (const std::string level : {"1_1", "1_2", "1_3", "1_4", "1_5", "1_6", "1_7", "1_8"}) {
        for (const int stage : {0, 1, 2}) {
            LevelDrive run;
            const DriverReport report = run.Play(level, stage, "bot 200");
            EXPECT_EQ(report.result, "win") << level << " stage " << stage;
            EXPECT_EQ(report.errors, 0) << level << " stage " << stage << '\n' << run.output.str();
        }
    }
}

TEST(LevelPlay, ACarLeftAloneDoesNotWin)
{
    LevelDrive run;
    EXPECT_NE(run.Play("1_1", 0, "wait 120").result, "win");
}

} // namespace
} // namespace brumvex
