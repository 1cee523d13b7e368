/*
 * Runs the Driver on the sample scene and checks its script commands, its repeatability and its
 * refusal of bad input. Each Sample starts a fresh driver and waits for the scene, so a test
 * begins with the scene ready. Tests then send text commands through Execute or wait on a
 * condition with RunUntil, and read the outcome from the World, the report or the captured output.
 */
#include "tools/drive/Driver.h"
#include "engine/scene/World.h"
#include "engine/sound/SoundEmitter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/support/TestEngine.h"

#include <sstream>

namespace brumvex {
namespace {

struct Sample {
    explicit Sample(std::uint64_t seed = 1) : driver({.contentFolders = TestContentFolders(), .seed = seed}, output)
    {
        World::LoadScene("sample");
        driver.Execute("wait scene sample");
    }

    // Declared before the driver, which is given a reference to it: members are built in this
    // order and destroyed in reverse, so the stream outlives its user.
    std::ostringstream output;
    Driver driver;
};

TEST(Driver, TheSameSeedAndScriptGiveTheSameHashAndAnotherSeedAnother)
{
    const auto hashOf = [](std::uint64_t seed) {
        Sample sample(seed);
        sample.driver.Execute("wait 20");
        return sample.driver.Report().hash;
    };
    EXPECT_EQ(hashOf(1), hashOf(1));
    EXPECT_NE(hashOf(1), hashOf(2));
}

TEST(Driver, TheSampleCarJumpsSetsOffTheBlastAndFindsItsWayRoundThePark)
{
    Sample sample;
    const Ref<Object> car = World::FindObject("Car");
    EXPECT_TRUE(sample.driver.RunUntil([&] { return car->Position().y > 2; }, 5));
    // ASSERT rather than EXPECT, because the next line dereferences the blast.
    ASSERT_TRUE(sample.driver.RunUntil([] { return bool(World::FindObject("blast")); }, 2));
    EXPECT_TRUE(World::FindObject("blast")->Get<SoundEmitter>()->IsPlaying());
    EXPECT_TRUE(sample.driver.RunUntil([&] { return car->Position().x < -35 && car->Position().z < 22; }, 20));
    EXPECT_EQ(sample.driver.ErrorCount(), 0);
}

TEST(Driver, ThePointerWorksThePanelAndFailsOnWhatIsHidden)
{
    Sample sample;
    Driver& driver = sample.driver;
    driver.Execute("wait 1");
    driver.Execute("click Volume");
    // The click sets the slider to about half its range.
    EXPECT_NEAR(World::FindObject("Volume")->Get<Slider>()->value, 0.5f, 0.02f);

    const float top = World::FindObject("Items")->Position().y;
    driver.Execute("drag 900 400 900 250");
    EXPECT_GT(World::FindObject("Items")->Position().y, top);

    driver.Execute("click Play");
    driver.Execute("wait 1");
    // The first click on Play hid the button, so a second one has nothing to press and must throw.
    EXPECT_ANY_THROW(driver.Execute("click Play"));
    driver.Execute("click Open");
    driver.Execute("wait 1");
    driver.Execute("ui");
    EXPECT_THAT(sample.output.str(), testing::HasSubstr("Buttons/Claim\t\"CLAIM\""));
}

TEST(Driver, RefusesWhatItDoesNotUnderstand)
{
    Sample sample;
    // The lines cover unknown commands and names, missing or malformed arguments, a negative time
    // and a path that can't be written. One driver takes them all in turn, so each has to throw by
    // itself.
    for (const char* line : {"fly", "wait", "wait soon", "wait -1", "wait scene nowhere", "key Teapot tap",
                             "key A press", "click Nobody", "drag 1 2 3", "bot", "shot /nowhere/picture.png"})
        EXPECT_ANY_THROW(sample.driver.Execute(line)) << line;
}

} // namespace
} // namespace brumvex
