/*
 * Exercises the reusable interface parts on small screens built from text: windows, tabs, view
 * switchers, lists, scrolling, a flying icon and text widgets. Abstract and template classes get
 * thin Sample types, registered as components so that the templates can name them. Tests of events
 * append each one to a string, which checks their order and their number at once. Where a part
 * moves or lays itself out over time, the engine has to run before the result is read.
 */
#include "engine/platform/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/core/UI_MoveElementSystem.h"
#include "game/core/config/Resources.h"
#include "game/core/interface/ButtonsCategories.h"
#include "game/core/interface/IerarchyItems.h"
#include "game/core/interface/ScreenFit.h"
#include "game/core/interface/Scrolling.h"
#include "game/core/interface/StatesController.h"
#include "game/core/interface/TextWidgets.h"
#include "game/core/interface/ViewsManagers.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

// Three values are needed so that a test can press one tab while a switch between two others is
// still going on.
ENUM(Page, First, Second, Third)

struct SampleModal : AbstractModal {
    // The modal holds this state while it is open, so the test can tell it from None after
    // closing.
    GameState GetGameState() const override { return GameState::UpgradeCarModal; }
};
struct SampleTabs : AbstractButtonsCategories<Page> {};
struct SampleLine : UIElementsVizualizerLine<Panel> {};
struct SampleBook : Component {
    InspectorViewsManager<Page> pages;
    // First has no animator flag, while Second and Third each have their own, so that moving
    // between the two must clear one and set the other.
    StatesController<Page> look{{{Page::First, NoneAnimState}, {Page::Second, {"a"}}, {Page::Third, {"b"}}}};

    // Listing both members lets the template text fill them under these names.
    FIELDS(SampleBook, pages, look)
};

REGISTER_COMPONENT(SampleModal)
REGISTER_COMPONENT(SampleTabs)
REGISTER_COMPONENT(SampleLine)
REGISTER_COMPONENT(SampleBook)

template <class T>
T& Below(Object& object, const char* name)
{
    // Neither the object nor the component is checked for null, so the name must exist below the
    // object and carry a T.
    return *object.FindDescendant(name)->Get<T>();
}

TEST(AbstractModal, HoldsItsStateExactlyWhileItIsOpen)
{
    TestEngine engine;
    Object& object = engine.Spawn(R"(
        SampleModal: {btnClose: Close, panel: Window}
        children:
          Window: {active: false, Panel: {}, children: {Close: {Button: {}}}})");
    SampleModal& modal = *object.Get<SampleModal>();
    std::string heard;
    // Writes late if the modal already counts as showed when onShow fires. The expected text has
    // show in it, so listeners are told before IsShowed turns true.
    modal.onShow.Add(nullptr, [&] { heard += modal.IsShowed() ? "late " : "show "; });
    modal.onHide.Add(nullptr, [&] { heard += "hide "; });

    modal.Show();
    // A second Show, like the second Hide further down, must stay silent; otherwise the text would
    // hold an event twice.
    modal.Show();
    EXPECT_EQ(GameStates::Instance().Current(), GameState::UpgradeCarModal);

    // While the modal is disabled its close button does nothing, and the modal stays open with its
    // state.
    modal.SetEnabled(false);
    modal.btnClose->Click();
    EXPECT_TRUE(modal.IsShowed());

    modal.SetEnabled(true);
    modal.btnClose->Click();
    modal.Hide();
    EXPECT_EQ(GameStates::Instance().Current(), GameState::None);
    EXPECT_FALSE(modal.panel->Owner().IsActive());
    EXPECT_EQ(heard, "show hide ");
}

TEST(AbstractButtonsCategories, IgnoresPressesOfTheCurrentTabAndDuringASwitch)
{
    TestEngine engine;
    Object& strip = engine.Spawn(R"(
        SampleTabs: {buttons: {First: A, Second: B, Third: C}}
        children:
          A: &tab
            Image: {}
            Button: {}
            CustomButton: {StateManager: {image: ., statesSprites: {Normal: ui/tab, Selected: ui/tab-selected}}}
          B: *tab
          C: *tab)");
    SampleTabs& tabs = *strip.Get<SampleTabs>();
    tabs.Init();
    std::string heard;
    tabs.onChanging.Add(nullptr, [&](Page page) { heard += "to " + EnumName(page) + ", "; });
    tabs.onChanged.Add(nullptr, [&](Page page) { heard += "at " + EnumName(page) + ", "; });

    // Three presses in one frame: A is already the current tab, B starts a switch, and C comes
    // while that switch is running. Only B counts.
    for (const char* name : {"A", "B", "C"})
        Below<Button>(strip, name).Click();
    engine.Run(0.5f);
    Below<Button>(strip, "C").Click();
    // Hiding the strip in the middle of the switch must not leave it half done: at Third is still
    // announced, and the sprites match the new tab.
    strip.SetActive(false);
    engine.Run(0.5f);

    EXPECT_EQ(heard, "to Second, at Second, to Third, at Third, ");
    EXPECT_EQ(Below<Image>(strip, "B").sprite.Name(), "ui/tab");
    EXPECT_EQ(Below<Image>(strip, "C").sprite.Name(), "ui/tab-selected");
}

TEST(ViewsManagers, ShowOneViewAndKeepOneStateOn)
{
    TestEngine engine;
    const Object& original = engine.Spawn(R"(
        SampleBook: {pages: {views: {First: A, Second: B}}, look: {animator: .}}
        Animator: {graph: {bools: [a, b], states: {idle: {}}}}
        children: {A: {Panel: {}}, B: {Panel: {}}})");
    // The test works on a copy to show that its views point to the copy's own children. If they
    // still pointed to the original, switching pages would hide A over there.
    SampleBook& book = *Instantiate(original).Get<SampleBook>();

    book.pages.SwitchTo(Page::Second);
    EXPECT_FALSE(book.Owner().FindChild("A")->IsActive());
    EXPECT_TRUE(book.pages.Current().IsShowed());
    EXPECT_TRUE(original.FindChild("A")->IsActive());

    book.look.DoState(Page::Second);
    // Going from Second to Third must switch flag a off as well as b on, since the animator keeps
    // a bool until it is set again.
    book.look.DoState(Page::Third);
    EXPECT_FALSE(book.Get<Animator>()->GetBool("a"));
    EXPECT_TRUE(book.Get<Animator>()->GetBool("b"));
}

TEST(UIElementsVizualizerLines, FillsLinesInTurnAndCountsThrough)
{
    TestEngine engine;
    engine.WriteContent("templates/item.yaml", "Panel: {}");
    engine.WriteContent("templates/line.yaml", "SampleLine: {ierarchyItems: {itemTemplate: item, PlaceHolder: .}}");
    UIElementsVizualizerLines<SampleLine, Panel> lines(3);
    lines.ierarchyItemsLines.ChangePrefab(Template("line"));
    int told = 0;
    lines.onGeneratedElmenent.Add(nullptr, [&](Panel&) { ++told; });

    Ref<Panel> last;
    for (int count = 0; count < 7; ++count)
        last = lines.CreateNewVizualizedElement();
    EXPECT_EQ(told, 7);
    EXPECT_EQ(lines.IndexOf(*last), 6);
    EXPECT_EQ(lines.IndexLineOf(*last), 2);
    EXPECT_EQ(last, &lines.GetByIndex(6));

    lines.DestroyAll();
    // The list forgets its items at once, while the objects themselves go only when the next frame
    // has run; the reference turns empty after that.
    EXPECT_EQ(lines.IndexOf(*last), -1);
    engine.RunFrames();
    EXPECT_FALSE(last);
}

TEST(ScrollSystems, ReachTheirTargetOrStayAtTheStartOfAListThatFits)
{
    struct Case {
        int length;
        float walkedTo;
        float jumpedTo;
    };
    // The view is 200 high. With a list of 600 there are 400 to scroll; the item's centre lies 120
    // down and its top edge 100, a quarter of the way, which gives 1 - 0.25 = 0.75. The bar stops
    // at 1 although 1.5 was asked for. A list of 200 leaves nothing to scroll, so the bar stays at
    // 0 and the view at its top, 1.
    for (const auto [length, walkedTo, jumpedTo] : {Case{600, 1, 0.75f}, Case{200, 0, 1}}) {
        TestEngine engine;
        Object& screen = engine.Spawn(fmt::format(R"(
            Canvas: {{}}
            children:
              Bar: {{Slider: {{}}}}
              View:
                Widget: {{size: 200}}
                ScrollView: {{content: Items}}
                ScrollSystem: {{scroll: .}}
                ScrollSystemOld: {{scrollBar: Bar, contentGrid: Items, scrollRect: .}}
                children:
                  Items:
                    Widget: {{anchor: top-left, size: {}}}
                    children:
                      Item: {{Widget: {{anchor: top, pivot: [0.5, 0.5], at: [0, -120], size: 40}}}})",
                                                  length));
        Below<ScrollSystemOld>(screen, "View").ScrollTo(1.5f);
        Below<ScrollSystem>(screen, "View").ScrollTo(Below<Widget>(screen, "Item"), ScrollSystem::Pivot::Top);
        engine.RunFrames(35);

        EXPECT_EQ(Below<Slider>(screen, "Bar").value, walkedTo) << length;
        EXPECT_NEAR(Below<ScrollView>(screen, "View").VerticalPosition(), jumpedTo, 0.001f) << length;
    }
}

TEST(UI_MoveElementSystem, FliesTheIconFromStartToFinishAndHidesIt)
{
    TestEngine engine;
    Screen::SetSize(1920, 1080);
    Object& screen = engine.Spawn(R"(
        Canvas: {}
        UI_MoveElementSystem: {curveMove: [0.001, 1], curveScale: 1, objFieldOfMotion: Field, objMove: Icon, moveElement: Icon}
        children:
          Field:
            Widget: {size: 10}
            children:
              Icon: {Widget: {anchor: bottom-left, pivot: [0.5, 0.5], size: 8}, Image: {}, UI_MoveElement: {Ico: .}})");
    // Gives the layout a few frames to settle before the system is handed positions on the screen.
    engine.RunFrames(5);
    UI_MoveElementSystem& system = *screen.Get<UI_MoveElementSystem>();
    const Object& icon = system.objMove->Owner();

    system.Init(ResourcesType::Ruby, {300, 200, 0}, {1500, 800, 0});
    system.StartMove();
    engine.Run(0.5f);
    EXPECT_EQ(system.moveElement->Ico->sprite.Name(), "icons/ruby");
    // Half a second in, the icon is near the middle of the two points: (300 + 1500) / 2 = 900 and
    // (200 + 800) / 2 = 500.
    EXPECT_LT(Distance(icon.Position(), {900, 500, 0}), 50);
    engine.Run(0.6f);
    // After 1.1 seconds in all the flight is over: the icon is hidden and lies near the first
    // point given to Init.
    EXPECT_LT(Distance(icon.Position(), {300, 200, 0}), 50);
    EXPECT_FALSE(icon.IsActive());
}

TEST(ChangeLayoutElementWidthByTextContent, FollowsTheLettersAndLeavesNoHandlerBehind)
{
    TestEngine engine;
    Object& label = engine.Spawn(R"(
        Widget: {}
        CustomTextComponent: {}
        ChangeLayoutElementWidthByTextContent: {txt: ., layoutElement: .})");
    const Ref<CustomTextComponent> text = label.Get<CustomTextComponent>();
    // The Cyrillic word has two letters but four bytes in UTF-8. Its width differs from that of
    // the four-letter word, so letters are counted and not bytes. Empty text still gets a width of
    // 100.
    for (const auto& [written, width] : {std::pair{"", 100}, {"да", 180}, {"four", 200}}) {
        text->SetText(written);
        engine.RunFrames(2);
        EXPECT_EQ(label.Get<Widget>()->minSize.x, width) << written;
    }

    // The text outlives the component that watched it. The handler must leave with the component,
    // or the next SetText would call into a destroyed object.
    DestroyComponent(label.Get<ChangeLayoutElementWidthByTextContent>());
    text->SetText("x");
    engine.RunFrames(2);
    EXPECT_TRUE(text->onChanage.IsEmpty());
}

TEST(ChangeScaleByAspectRatio, KnowsThreeShapes)
{
    using enum AspectRations;
    TestEngine engine;
    // 1280 by 768 is exactly 5 to 3. 2400 by 1080 is 20 to 9, wider than the known shapes, and
    // must come out as Undefine rather than as the nearest one.
    const std::tuple<int, int, AspectRations> cases[] = {
        {1920, 1080, Ration_16_9}, {1280, 768, Ration_5_3}, {1024, 768, Ration_4_3}, {2400, 1080, Undefine}};
    for (const auto& [width, height, shape] : cases) {
        Screen::SetSize(width, height);
        EXPECT_EQ(ChangeScaleByAspectRatio::GetAspectRation(), shape) << width;
    }
}

} // namespace

} // namespace brumvex
