/*
 * Checks the debug overlay: its unlocking and gestures, the console, the frame rate display and
 * the queue of dialogs. Input is pushed as raw key and pointer events, and the engine then runs a
 * few frames to handle them, as it would for a player. Clicks go to pixels, which FindClickTarget
 * looks up by a button's name, so a covered or closed button cannot pass for a working one.
 */
#include "engine/platform/Input.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/devtools/DebugFacade.h"
#include "game/devtools/overlay/Console.h"
#include "game/devtools/overlay/FrameRate.h"
#include "game/devtools/overlay/ModalWindow.h"
#include "tests/support/TestEngine.h"

namespace brumvex {
namespace {

class Overlay : public testing::Test {
protected:
    // The engine member is built before this body runs, although it is declared last, so Init
    // finds a running engine.
    Overlay() { DebugFacade::Init(); }

    static void Unlock() { Game::Instance().countPressedOnScarab = 10; }

    void TapF1()
    {
        Input::Push(KeyEvent{Key::F1, true});
        Input::Push(KeyEvent{Key::F1, false});
        engine.RunFrames(3);
    }

    void Swipe(int fingers, float fromHeight, float toHeight)
    {
        // The fingers go through each phase together: all are down before one moves. The frames
        // between the phases let the gesture see the start height before the end height.
        for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Move, PointerEvent::Kind::Up}) {
            for (int id = 0; id < fingers; ++id)
                Input::Push(
                    PointerEvent{kind, {100 + 50 * id, kind == PointerEvent::Kind::Down ? fromHeight : toHeight}, id});
            engine.RunFrames(2);
        }
    }

    void Click(Vec2 pixel)
    {
        Input::Push(PointerEvent{PointerEvent::Kind::Down, pixel});
        Input::Push(PointerEvent{PointerEvent::Kind::Up, pixel});
        engine.RunFrames(3);
    }

    bool CanClick(const char* name)
    {
        // A frame first, so that windows opened or closed just before are taken into account.
        engine.RunFrames();
        return FindClickTarget(name).pixel.has_value();
    }

    TestEngine engine;
};

TEST_F(Overlay, OpensOnlyOnceUnlockedByF1OrThreeFingers)
{
    // One press short of the ten that unlock the overlay, so neither the key nor the swipe may
    // open it.
    Game::Instance().countPressedOnScarab = 9;
    TapF1();
    Swipe(3, 600, 300);
    EXPECT_FALSE(DebugFacade::isDebug());

    Unlock();
    // Two fingers are too few, and 150 pixels with three are too short. Three fingers over 300
    // pixels open it, and four in the other direction close it.
    Swipe(2, 600, 300);
    Swipe(3, 600, 450);
    EXPECT_FALSE(DebugFacade::isDebug());
    Swipe(3, 600, 300);
    EXPECT_TRUE(DebugFacade::isDebug());
    Swipe(4, 300, 600);
    EXPECT_FALSE(DebugFacade::isDebug());
    TapF1();
    EXPECT_TRUE(DebugFacade::isDebug());
}

TEST_F(Overlay, TheConsoleFollowsTheLogAcrossScenesAndStartsAgainWhenFull)
{
    Log("too early");
    Unlock();
    TapF1();
    DebugFacade::Instance().OnConsole();
    engine.WriteContent("scenes/empty.yaml", "children: {}");
    engine.LoadScene("empty");
    LogWarning("low fuel");
    // A reference to the live text, so the long message below shows in it without another search.
    // What was logged before the console was opened is not in it.
    const std::string& shown = World::Find<Console>()->text->text;
    EXPECT_THAT(shown, testing::AllOf(testing::EndsWith("\nWarning: low fuel"), Not(testing::HasSubstr("too early"))));

    // Too long to fit behind what is there: the console drops its old text and begins again with
    // this message.
    Log("{}", std::string(10000, 'x'));
    EXPECT_THAT(shown, testing::StartsWith("\n\nLog: xxx"));
}

TEST_F(Overlay, TheFrameRateIsRightFromItsFirstSampleAlsoInThePause)
{
    // Game time stands still, so the rate has to be measured in real time. The average reads 60 at
    // once and does not climb up from zero.
    Time::SetScale(0);
    DebugFacade::showFPSVoid();
    engine.Run(0.6f);
    EXPECT_EQ(World::Find<HUDFPS>()->Caption(), "60.0 FPS\n60 AVR");
}

TEST_F(Overlay, DialogsWaitTheirTurnAndCloseByButtonOrBackground)
{
    ModalWindow& window = ModalWindow::instance();
    // Third is requested while First is still open, so it queues behind Second: the order is
    // First, Second, Third.
    window.Show("First", {{"Open another", [&] { window.Show("Third", {{"C"}}); }}});
    window.Show("Second", {{"B"}});
    ASSERT_TRUE(CanClick("Open another"));
    Click(*FindClickTarget("Open another").pixel);
    EXPECT_TRUE(CanClick("B"));
    // The corner lies outside the dialog, on the backdrop, where a click closes the dialog and
    // lets the next one up.
    Click({5, 5});
    EXPECT_TRUE(CanClick("C"));
    Click({5, 5});
    EXPECT_FALSE(IsOverInterface({5, 5}));
}

TEST_F(Overlay, NoMisuseOfADialogLeavesTheBackdropBlockingTheGame)
{
    ModalWindow& window = ModalWindow::instance();
    // Three misuses: showing an id that does not exist, destroying a dialog before a frame has
    // drawn it, and clearing everything while another dialog waits. A backdrop left behind would
    // cover the corner and swallow the game's input.
    const std::function<void()> misuses[] = {
        [&] { window.Show(42, true); }, [&] { window.DestroyDialog(window.Show("Up", {})); },
        [&] { window.Show("Up", {}), window.Show("Waiting", {}), window.DestroyAll(); }};
    for (const auto& misuse : misuses) {
        misuse();
        engine.RunFrames();
        EXPECT_FALSE(IsOverInterface({5, 5}));
    }
    EXPECT_THAT(engine.TakeErrors(), testing::ElementsAre("Can't find dialog with id: 42"));
}

} // namespace
} // namespace brumvex
