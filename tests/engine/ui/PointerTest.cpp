/*
 * Drives buttons, panels, scroll views, sliders, joysticks and text fields with made-up input and
 * checks what they raise or show. TestScreen pushes each event and runs a frame, so presses, drags
 * and releases pass through the engine's own input path. Diary records a button's events as
 * letters, which lets a test compare their order and number in one string. FindClickTarget and
 * VisibleElements are held against the same screens, so what they report has to agree with what a
 * real click does.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/DebugGui.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/TestScreen.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

using testing::HasSubstr;

/// Writes down what a button raises: press, release, click.
struct Diary {
    std::string letters;

    // The callbacks hold `this`, so a Diary has to stay in place while its button can still raise
    // events; a copy would not be written to.
    explicit Diary(Button& button)
    {
        button.pressed.Add(&button, [this] { letters += 'p'; });
        button.released.Add(&button, [this] { letters += 'r'; });
        button.clicked.Add(&button, [this] { letters += 'c'; });
    }
};

// Face fills the button and lies in front of it, so a click in the middle also shows that a
// child's image passes the press on to its button.
const std::string kButton = "Go: {Widget: {size: 100}, Image: {}, Button: {}, children: {Face: {Image: {}}}}";

TEST(Button, IsClickedOnlyWhereItCanBeReached)
{
    struct Case {
        std::string around;
        std::string over;
        const char* raised;
        const char* problem;
    };
    // Over comes after Around and so lies on top of the button. An image that is transparent by
    // its own colour still covers it, while one under a Group with alpha 0 does not. The mask's
    // left padding of 700 cuts off the button, which ends at x = 690.
    for (const auto& [around, over, raised, problem] : {
             Case{"", "", "prc", ""},
             Case{"", "Text: {text: Hello}", "prc", ""},
             Case{"", "Image: {catchesPointer: false}", "prc", ""},
             Case{"", "Image: {}, Group: {alpha: 0}", "prc", ""},
             Case{"Canvas: {order: 1},", "Image: {}", "prc", ""},
             Case{"", "Image: {color: '#00000000'}", "", "covered by"},
             Case{"Group: {alpha: 0},", "", "", "hidden"},
             Case{"Canvas: {enabled: false},", "", "", "hidden"},
             Case{"Group: {catchesPointer: false},", "", "", "does not catch"},
             Case{"Group: {interactable: false},", "", "", ""},
             Case{"Mask: {padding: [700, 0, 0, 0]},", "", "", "out of view"},
         }) {
        SCOPED_TRACE(around + over);
        TestScreen screen("Around: {" + around + " children: {" + kButton + "}}, Over: {" + over + "}");
        Diary diary(screen.Get<Button>("Go"));
        screen.Click(kMiddle);
        EXPECT_EQ(diary.letters, raised);
        EXPECT_THAT(FindClickTarget("Around/Go").problem, HasSubstr(problem));
        // An empty problem goes with a pixel to click. The group that is not interactable is such
        // a case: a target is found, though the click raises nothing.
        EXPECT_EQ(FindClickTarget("Go").pixel.has_value(), !*problem);
    }
}

TEST(Button, AlwaysGetsItsRelease)
{
    // Each ending breaks off a press in its own way: letting go elsewhere, deactivating, hiding,
    // destroying, or the window losing focus.
    const std::function<void(TestScreen&)> endings[] = {
        [](TestScreen& screen) {
            screen.Up({10, 10});
        },
        [](TestScreen& screen) { screen["Go"].SetActive(false); },
        [](TestScreen& screen) { screen["Go"].Add<Group>().alpha = 0; },
        [](TestScreen& screen) { Destroy(screen["Go"]); },
        [](TestScreen& screen) { screen.Send(FocusEvent{false}); },
    };
    for (const auto& end : endings) {
        TestScreen screen(kButton);
        Diary diary(screen.Get<Button>("Go"));
        screen.Down(kMiddle);
        end(screen);
        screen.RunFrames();
        // The release must come without a click, and the later Up must add nothing. The pointer
        // difference prints the index of the ending that failed.
        EXPECT_EQ(diary.letters, "pr") << &end - endings;
        screen.Up(kMiddle);
        EXPECT_EQ(diary.letters, "pr") << &end - endings;
    }
}

TEST(Pointer, IsOverTheInterfaceOnlyWhileItIsDown)
{
    TestScreen screen("Go: {Widget: {size: 100}, Button: {onClick: SetActive(false)}}");
    screen.Move(kMiddle);
    EXPECT_FALSE(IsPointerOverInterface());
    screen.Click(kMiddle);
    EXPECT_FALSE(screen["Go"].IsActive());
    // The click has already deactivated the button, yet the pointer still counts as over the
    // interface in the frame of the release. Only the next press finds nothing there.
    EXPECT_TRUE(IsPointerOverInterface()) << "the click that closes a window must not reach the world";
    screen.Down(kMiddle);
    EXPECT_FALSE(IsPointerOverInterface());
}

TEST(Pointer, PassesNeitherToTheInterfaceNorToTheWorldUnderADebugWindow)
{
    TestScreen screen(kButton);
    Diary diary(screen.Get<Button>("Go"));
    bool shown = true;
    screen.Move(kMiddle);
    // The box spans 540 to 740 and 260 to 460, so it covers the middle whichever way y runs.
    DebugGui::OnGui().Add(nullptr, [&] {
        if (shown)
            DebugGui::Box("frame rate", {540, 260}, {200, 200}, [] { DebugGui::Label("60 FPS"); });
    });
    screen.RunFrames(2);
    screen.Down(kMiddle);
    EXPECT_TRUE(IsPointerOverInterface());
    screen.Up(kMiddle);
    EXPECT_EQ(diary.letters, "");

    shown = false;
    screen.RunFrames(2);
    screen.Click(kMiddle);
    EXPECT_EQ(diary.letters, "prc");
    // The handler refers to the local `shown`, so it has to be gone before the test returns.
    DebugGui::OnGui().RemoveAll(nullptr);
}

TEST(Panels, CatchThePointerOnlyWhileShownAndMoveInAPause)
{
    for (const char* graph : {"fade", "pop", "slide-left", "slide-right", "slide-top", "slide-bottom"}) {
        TestScreen screen(fmt::format("Box: {{extends: ui/panel, Group: {{}}, Animator: {{graph: ui/{}}}}}", graph));
        Time::SetScale(0);
        // Starting with false checks that a panel is closed before it was ever shown; the last
        // false checks that it closes again.
        for (const bool on : {false, true, false}) {
            screen.Get<Animator>("Box").SetBool("is_ON", on);
            // The time scale is 0 here, so the panel moves only if its animator runs on unscaled
            // time.
            screen.Run(0.4f);
            EXPECT_EQ(IsOverInterface(kMiddle), on) << graph;
            // Shown, every panel rests at this rectangle. Hidden, only "fade" keeps it, as the
            // others move or scale the box.
            EXPECT_EQ(screen.RectOf("Box") == (Rect{{400, 200}, {880, 520}}), on || graph == std::string("fade"))
                << graph;
        }
    }
}

TEST(SamplePanel, SlidesInAndFitsAnyWindow)
{
    for (const auto& [width, height] : {std::pair{960, 540}, std::pair{2560, 1080}}) {
        TestScreen screen("Sample: {extends: sample/panel}");
        Screen::SetSize(width, height);
        // Taken after the window is resized, so that both positions are measured at the same
        // scale.
        const float start = screen.RectOf("Missions").min.x;
        screen.Run(0.5f);
        EXPECT_LT(screen.RectOf("Missions").min.x, start - 100);
        for (const VisibleElement& element : VisibleElements())
            EXPECT_FALSE(element.overflows) << element.path;

        screen.Click(FindClickTarget("Missions/Close").pixel.value());
        screen.Run(0.5f);
        EXPECT_EQ(FindClickTarget("Play").problem, "'Play' is hidden");
    }
}

struct ListScreen : TestScreen {
    // Set once the base has spawned the tree, since member initialisers run after the base
    // constructor.
    ScrollView& view = Get<ScrollView>("View");

    ListScreen()
        : TestScreen("List: {extends: ui/scroll-list, Widget: {size: 300}, children: {View/Items: {children: {"
                     "First: {Widget: {size: 400}, Button: {}}, Second: {Widget: {size: 100}},"
                     "Last: {Widget: {size: 800}}}}}}")
    {}
};

TEST(ScrollView, FollowsADragCoastsAndClicksNothing)
{
    ListScreen screen;
    Diary diary(screen.Get<Button>("First"));
    EXPECT_NEAR(screen.view.VerticalPosition(), 1, 1e-4);
    const float top = screen.RectOf("First").max.y;

    screen.Down(kMiddle);
    for (int i = 1; i <= 4; ++i)
        screen.Move(kMiddle + Vec2(0, 20 * i));
    // Four moves of 20 drag the content up by 80; the tolerance of 1 allows for the rounding in
    // RectOf.
    EXPECT_NEAR(screen.RectOf("First").max.y, top + 80, 1);
    screen.Up(kMiddle + Vec2(0, 80));
    screen.Run(3);
    // More than the dragged 80 proves that the list coasts on after the release.
    EXPECT_GT(screen.RectOf("First").max.y, top + 150);
    // The pointer is still over First when it lets go, but a drag must not count as a click.
    EXPECT_EQ(diary.letters, "pr");
    EXPECT_NEAR(screen.Get<Slider>("Bar").value, screen.view.VerticalPosition(), 1e-3);
}

TEST(ScrollView, IsSteeredByCodeWheelAndBar)
{
    ListScreen screen;
    // The position runs from 1 at the top to 0 at the bottom. Code may push it past the end, and
    // the view then springs back to 0.
    screen.view.SetVerticalPosition(-0.8f);
    EXPECT_NEAR(screen.view.VerticalPosition(), -0.8f, 1e-4);
    screen.Run(1);
    EXPECT_NEAR(screen.view.VerticalPosition(), 0, 1e-4);

    screen.view.CentreOn(screen.Get<Widget>("Second"));
    EXPECT_NEAR(screen.RectOf("Second").Center().y, 360, 1);

    // A wheel event carries no position, so the pointer has to be brought over the list first.
    screen.Move(kMiddle);
    screen.Send(WheelEvent{-1});
    screen.Run(1);
    EXPECT_NEAR(screen.RectOf("Second").Center().y, 360 + screen.view.wheelStep, 1);

    screen.Click(screen.RectOf("Bar").max - Vec2(4));
    EXPECT_NEAR(screen.view.VerticalPosition(), 1, 1e-4);

    // With only Second left, the content is 100 high in a view of 300: it must not be pushed above
    // the top, and the bar has nothing to scroll.
    screen.view.SetVerticalPosition(0);
    screen["Last"].SetActive(false);
    screen["First"].SetActive(false);
    screen.Run(1);
    EXPECT_LE(screen.RectOf("Second").max.y, screen.RectOf("View").max.y);
    EXPECT_FALSE(screen["Bar"].IsActive());
}

TEST(Slider, FollowsThePointerWithinItsLimits)
{
    TestScreen screen(
        "Volume: {extends: ui/slider, Slider: {minValue: 10, maxValue: 20, value: 10, wholeNumbers: true}}");
    std::vector<float> values;
    screen.Get<Slider>("Volume").changed.Add(nullptr, [&](float value) { values.push_back(value); });
    // Three pixels off the middle is a little over 15; whole numbers round it, so the knob snaps
    // back to the exact middle.
    screen.Down(kMiddle + Vec2(3, 0));
    EXPECT_EQ(screen.RectOf("Knob").Center(), kMiddle);
    screen.Move({1200, 100});
    screen.Up({1250, 100});
    // The slider keeps following outside its own area and stops at 20. The release changes no
    // value, so nothing is raised for it.
    EXPECT_EQ(values, (std::vector<float>{15, 20}));
}

TEST(Joystick, PointsWhereItIsPulledUntilItIsHidden)
{
    TestScreen screen("Stick: {extends: ui/joystick}");
    const auto& stick = screen.Get<Joystick>("Stick");
    screen.Down(kMiddle + Vec2(2, 0));
    // A pull of two pixels is too small to count.
    EXPECT_EQ(stick.Direction(), Vec2(0));
    // The pull is 500 long and is cut to length 1: -400 / 500 = -0.8 and 300 / 500 = 0.6.
    screen.Move(kMiddle + Vec2(-400, 300));
    EXPECT_NEAR(stick.Horizontal(), -0.8f, 1e-4);
    EXPECT_NEAR(stick.Vertical(), 0.6f, 1e-4);
    screen["Stick"].SetActive(false);
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST(TextField, EditsWholeLettersWhileItHasTheKeyboard)
{
    TestScreen screen("Id: {extends: ui/text-field, TextField: {maxLength: 5}}");
    screen.Send(TextEvent{"x"});
    screen.Click(kMiddle);
    screen.Send(TextEvent{"aжß"});
    screen.Tap(Key::Left);
    // Left put the caret before the ß, so this removes the ж, both of its bytes, and leaves "aß".
    screen.Tap(Key::Backspace);
    SetClipboardText("1\n2345");
    // Sent without a release, so that Control is still held when V arrives.
    screen.Send(KeyEvent{Key::LeftControl, true});
    screen.Tap(Key::V);
    screen.Click({10, 10});
    screen.Tap(Key::Backspace);
    // The paste drops the line break and stops at five letters, counted as letters and not bytes:
    // a, 1, 2, 3, ß. The "x" came before the field had the keyboard, and the last Backspace after
    // it had lost it.
    EXPECT_EQ(screen.Get<TextField>("Id").text, "a123ß");
}

} // namespace
} // namespace brumvex
