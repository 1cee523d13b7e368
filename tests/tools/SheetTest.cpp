/*
 * Runs WriteSheet on one model after three different preparations and checks both its exit code
 * and whether a picture was left on disk, since a run can fail and still save one.
 */
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "tests/support/TestEngine.h"
#include "tools/bake/sheet/Sheet.h"

#include <gtest/gtest.h>

namespace brumvex::bake {
namespace {

TEST(Sheet, FailsWhenAnythingInItsRunGoesWrongAndStillSavesWhatItCould)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int exitCode;
        bool saved;
    };
    const Case cases[] = {
        {"nothing", {}, 0, true},
        {"a logged error", [] { LogError("The save is not fitted"); }, 1, true},
        {"a failed preparation", [] { throw Error("No save"); }, 1, false},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps a picture saved by one from being found by the next.
        const TemporaryFolder folder;
        const std::filesystem::path picture = folder.Path() / "sheet.png";
        EXPECT_EQ(WriteSheet(TestContentFolders(), "models/sample_cart", picture, c.prepare), c.exitCode) << c.what;
        EXPECT_EQ(std::filesystem::exists(picture), c.saved) << c.what;
    }
}

} // namespace
} // namespace brumvex::bake
