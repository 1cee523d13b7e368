/*
 * Checks the screen rectangles that anchors, margins and the row, column and grid layouts produce.
 * Each test builds a tree from YAML, changes the window, the tree or a text, and compares
 * rectangles rounded to whole pixels, with y up from the bottom left. Some read a rectangle
 * straight after a change, without a frame between, so asking for it has to bring the layout up to
 * date.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/TestScreen.h"

namespace brumvex {
namespace {

TEST(Widget, KeepsToItsAnchorInAnyWindow)
{
    struct Case {
        const char* widget;
        Vec2 window;
        Rect expected;
    };
    // The smaller ratio to 1280 x 720 sets the scale: 2560 x 1080 gives min(2, 1.5) = 1.5, so size
    // 100 becomes 150 and a distance of 16 becomes 24. Four margins run left, top, right, bottom,
    // and a 0 in maxSize sets no limit.
    for (const auto& [widget, window, expected] : {
             Case{"anchor: top-left, at: [16, -16], size: [200, 64]", {1280, 720}, {{16, 640}, {216, 704}}},
             Case{"anchor: bottom-right, at: [-16, 16], size: 100", {2560, 1080}, {{2386, 24}, {2536, 174}}},
             Case{"size: [200, 100]", {960, 720}, {{405, 323}, {555, 398}}},
             Case{"margin: [10, 20, 30, 40]", {1280, 720}, {{10, 40}, {1250, 700}}},
             Case{"anchor: fill-top, size: [auto, 64], margin: [24, 0]", {1280, 720}, {{24, 656}, {1256, 720}}},
             Case{"size: 100, pivot: [0, 0], shift: [5, 0], maxSize: [60, 0]", {1280, 720}, {{645, 360}, {705, 460}}},
         }) {
        TestScreen screen(fmt::format("A: {{Widget: {{{}}}}}", widget));
        Screen::SetSize(int(window.x), int(window.y));
        EXPECT_EQ(screen.RectOf("A"), expected) << widget;
    }
}

TEST(Widget, StaysWhereItsObjectIsMoved)
{
    TestScreen screen("A: {Widget: {anchor: top-left, size: 100, pivot: 0.5}},"
                      "B: {Widget: {anchor: right, size: 200}}");
    screen["A"].SetPosition({300, 200, 0});
    screen.RunFrames(2);
    // `at` counts from the top left anchor, so y becomes 200 - 720 = -520.
    EXPECT_EQ(screen.Get<Widget>("A").at, Vec2(300, -520));

    screen["A"].SetParent(screen["B"]);
    EXPECT_EQ(screen.RectOf("A").Center(), Vec2(300, 200));
}

TEST(RowLayout, FitsAndReflowsItsActiveChildren)
{
    TestScreen screen(
        "Row: {Widget: {anchor: bottom-left, size: auto}, RowLayout: {spacing: 10, padding: 5}, children: {"
        "A: {Widget: {size: [50, 20]}}, B: {Widget: {size: [30, 40]}}, C: {Widget: {minSize: [70, 0]}},"
        "Badge: {Widget: {size: 500, floating: true}}}}");
    // Width is 50 + 30 + 70, two gaps of 10 and twice 5 of padding; height is the tallest child,
    // 40, plus 10. The floating Badge counts for neither.
    EXPECT_EQ(screen.RectOf("Row").max, Vec2(180, 50));
    EXPECT_EQ(screen.RectOf("A"), (Rect{{5, 15}, {55, 35}}));

    screen["B"].SetActive(false);
    screen["C"].SetSiblingIndex(0);
    screen.RunFrames();
    // C now takes 5 to 75, so A begins at 85 and its pivot sits at 85 + 25 = 110.
    EXPECT_EQ(screen["A"].Position(), Vec3(110, 15, 0));
    EXPECT_EQ(screen.RectOf("Row").max, Vec2(140, 30));
}

TEST(RowLayout, HandsOutSpareRoomAndSqueezesText)
{
    TestScreen screen("Row: {Widget: {size: [400, 40]}, RowLayout: {}, children: {"
                      "Icon: {Widget: {size: 100}}, Label: {Widget: {grow: 1}, Text: {text: Go}}}}");
    EXPECT_EQ(screen.RectOf("Label").Size().x, 300);

    screen.Get<Text>("Label").text = "Weiter zur nächsten Herausforderung, bitte";
    // The longer text must fit the 300 that Icon leaves of 400, neither widening the label nor
    // narrowing Icon.
    EXPECT_EQ(screen.RectOf("Label").Size().x, 300);
    EXPECT_EQ(screen.RectOf("Icon").Size().x, 100);
    EXPECT_FALSE(screen.Get<Text>("Label").Overflows());
}

TEST(ColumnLayout, GrowsWithWrappedText)
{
    TestScreen screen("Column: {Widget: {size: [100, auto]}, ColumnLayout: {spacing: 4}, children: {"
                      "Label: {Text: {text: aaaaa bbbbb ccccc, size: 20}}, Foot: {Widget: {size: 10}}}}");
    // The text wraps to three lines of 24, which is 1.2 times its size of 20.
    EXPECT_NEAR(screen.Get<Widget>("Column").Size().y, 3 * 24 + 4 + 10, 0.01);
}

TEST(GridLayout, FillsRowByRow)
{
    struct Case {
        const char* grid;
        Vec2 lastCorner;
    };
    // Without a count two cells fit into 250, since a third would need 320. C then opens the
    // second row, at 720 - 40 - 10 - 40 = 630.
    for (const auto& [grid, lastCorner] :
         {Case{"", {0, 630}}, Case{"columns: 3", {220, 680}}, Case{"rows: 3", {0, 580}}}) {
        TestScreen screen(
            fmt::format("Grid: {{Widget: {{anchor: top-left, size: [250, auto]}}, children: {{A: {{}}, B: {{}},"
                        "C: {{}}}}, GridLayout: {{cell: [100, 40], spacing: 10, align: top-left, {}}}}}",
                        grid));
        EXPECT_EQ(screen.RectOf("C").min, lastCorner) << grid;
    }
}

} // namespace
} // namespace brumvex
