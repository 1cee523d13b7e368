/*
 * Checks how raw events become the input state that a frame sees, how frames are paced and which
 * addresses may be opened. Events are queued with Input::Push and take effect when the engine runs
 * a frame. Several events for one key or finger may arrive between two frames, so their phases are
 * spread over the following ones.
 */
#include "engine/platform/Input.h"

#include "engine/platform/FramePacer.h"
#include "engine/platform/Screen.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

using testing::ElementsAre;
using enum PointerEvent::Kind;
using enum TouchPhase;

/// The first touch in each frame, until there is none.
std::vector<std::pair<TouchPhase, float>> PhasesAndX(TestEngine& engine)
{
    // A frame runs before the first look, since pushed events show only then. The limit of 10 ends
    // the loop if a touch never goes away.
    std::vector<std::pair<TouchPhase, float>> seen;
    for (engine.RunFrames(); !Input::Touches().empty() && seen.size() < 10; engine.RunFrames())
        seen.emplace_back(Input::Touches()[0].phase, Input::Touches()[0].position.x);
    return seen;
}

TEST(Input, ATapQuickerThanAFrameIsNotLost)
{
    TestEngine engine;
    Input::Push(KeyEvent{Key::Escape, true});
    Input::Push(KeyEvent{Key::Escape, false});

    const auto next = [&] {
        engine.RunFrames();
        return std::tuple(Input::Pressed(Key::Escape), Input::Held(Key::Escape), Input::Released(Key::Escape));
    };
    // Both events came before the first frame, yet the release is held back to the second, so that
    // the key is seen as held for one frame.
    EXPECT_EQ(next(), std::tuple(true, true, false));
    EXPECT_EQ(next(), std::tuple(false, false, true));
    EXPECT_EQ(next(), std::tuple(false, false, false));
}

TEST(Input, ARepeatTypesButDoesNotPress)
{
    TestEngine engine;
    Input::Push(KeyEvent{Key::Backspace, true});
    engine.RunFrames();
    // The third field marks a repeat, as sent while a key is held down.
    Input::Push(KeyEvent{Key::Backspace, true, true});
    engine.RunFrames();
    EXPECT_TRUE(Input::Typed(Key::Backspace));
    EXPECT_FALSE(Input::Pressed(Key::Backspace));
}

TEST(Input, ATouchHoldsStillUntilItIsADrag)
{
    TestEngine engine;
    const auto stroke = [&](float to) {
        Input::Push(PointerEvent{Down, {100, 50}});
        Input::Push(PointerEvent{Move, {to, 50}});
        Input::Push(PointerEvent{Up, {to, 50}});
        return PhasesAndX(engine);
    };
    // A move of 4 is swallowed and the touch even ends where it began, while one of 6 counts as a
    // drag and jumps to the finger. The threshold lies between the two.
    EXPECT_THAT(stroke(104), ElementsAre(std::pair(Began, 100), std::pair(Ended, 100)));
    EXPECT_THAT(stroke(106), ElementsAre(std::pair(Began, 100), std::pair(Moved, 106), std::pair(Ended, 106)));
}

TEST(Input, HoveringIsNoTouch)
{
    TestEngine engine;
    Input::Push(PointerEvent{Move, {30, 40}});
    EXPECT_TRUE(PhasesAndX(engine).empty());
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));
}

TEST(Input, ASecondFingerNeedsMultiTouch)
{
    for (const bool multiTouch : {false, true}) {
        TestEngine engine;
        Input::SetMultiTouch(multiTouch);
        Input::Push(PointerEvent{Down, {10, 10}, 0});
        Input::Push(PointerEvent{Down, {90, 10}, 1});
        engine.RunFrames();
        EXPECT_EQ(Input::Touches().size(), multiTouch ? 2u : 1u);
    }
}

TEST(Input, LosingTheFocusLetsGoOfEverything)
{
    TestEngine engine;
    Input::Push(KeyEvent{Key::W, true});
    Input::Push(PointerEvent{Down, {10, 10}});
    Input::Push(FocusEvent{false});
    // The first frame shows the press and the touch's beginning, and the second lets go of both.
    // One frame would be too few to see it.
    engine.RunFrames(2);

    EXPECT_TRUE(Input::Released(Key::W));
    EXPECT_FALSE(Input::Held(Key::W));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, Canceled);
    EXPECT_FALSE(Screen::HasFocus());
}

TEST(Input, KeysAreFoundByName)
{
    EXPECT_EQ(KeyByName("w"), Key::W);
    EXPECT_EQ(KeyByName("ESCAPE"), Key::Escape);
    EXPECT_EQ(KeyByName("3"), Key::Digit3);
    EXPECT_EQ(KeyByName("none"), std::nullopt);
}

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplay)
{
    for (const double refreshRate : {12.0, 30.0, 59.94, 75.0, 144.0, 1000.0}) {
        FramePacer pacer;
        int frames = 0;
        // 100 seconds must give 6000 frames at every rate. At 12 pictures a second each call has
        // to hand out 5 frames, and at 1000 nearly all calls hand out none.
        for (double now = 500; now <= 600; now += 1 / refreshRate)
            frames += pacer.TakeDueFrames(now);
        EXPECT_NEAR(frames, 6000, 5) << refreshRate;
    }
}

TEST(FramePacer, KeepsStepWithAJitteringDisplayAndDoesNotRushAfterAStall)
{
    FramePacer pacer;
    // The times are 1 ms early, exact and 1 ms late in turn, so the gaps vary from about 14.7 to
    // 17.7 ms. Each picture must still get exactly one frame.
    for (int picture = 0; picture < 100; ++picture)
        ASSERT_EQ(pacer.TakeDueFrames(picture / 60.0 + (picture % 3 - 1) * 0.001), 1) << picture;
    // The jump from about 1.65 to 60 seconds is worth some 3500 frames. The second call at the
    // same time shows that the rest is dropped and not handed out later.
    EXPECT_LE(pacer.TakeDueFrames(60), FramePacer::kMostFrames);
    EXPECT_LE(pacer.TakeDueFrames(60), 1);
}

TEST(OpenUrl, TakesOnlyWebAddresses)
{
    TestEngine engine;
    for (const char* address : {"http://example.org", "https://example.org/a?b=c&d=%20"})
        EXPECT_TRUE(OpenUrl(address)) << address;
    // The whole text has to be an address: it needs http or https, a host behind the slashes, and
    // no blank or line break that could turn the rest into something else.
    for (const char* address : {"", "file:///etc/passwd", "https://", "http:///etc", "--help", "javascript:alert(1)",
                                "https://example.org --flag", "https://example.org\n"})
        EXPECT_FALSE(OpenUrl(address)) << address;
}

} // namespace
} // namespace brumvex
