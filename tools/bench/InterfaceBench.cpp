/*
 * Measures an interface's cost in two parts: the engine frame that follows a changed text, and the
 * drawing of a screen where nothing changes. Both build the same screen from a parsed layout and
 * templates, then run one frame before timing, so that the setup is not counted.
 */
#include "engine/content/Node.h"
#include "engine/platform/Paths.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

namespace brumvex {
namespace {

/// About as much as a level's interface: 120 widgets that show, and a closed window.
constexpr const char* kScreen = R"(
Canvas: {}
children:
  Top: {Widget: {anchor: fill-top, size: [auto, 96]}, GridLayout: {cell: [120, 40], spacing: 4}}
  Middle: {Widget: {anchor: left, size: auto}, ColumnLayout: {spacing: 4}}
  Bottom: {Widget: {anchor: fill-bottom, size: [auto, 96]}, RowLayout: {spacing: 8}}
  Pause: {extends: ui/modal}
)";

struct BusyScreen {
    // Declared before the engine, which takes its path; members are destroyed in reverse order, so
    // the engine also goes before its data folder.
    TemporaryFolder folder;
    Engine engine{{.contentFolders = GameContentFolders(), .dataFolder = folder.Path(), .headless = true}};
    Ref<Text> counter;

    BusyScreen()
    {
        Object& screen = Instantiate(Node::Parse(kScreen));
        for (int i = 0; i < 10; ++i) {
            // Overwritten on each pass, so it ends up referring to the tenth counter, the one
            // whose text InterfaceFrame changes.
            counter = Instantiate(Template("ui/counter"), screen.FindChild("Top")).GetInChildren<Text>();
            Instantiate(Template("ui/bar"), screen.FindChild("Middle"));
            Instantiate(Template("ui/key-cap"), screen.FindChild("Middle"));
            Object& button = Instantiate(Template("ui/round-button"), screen.FindChild("Bottom"));
            Instantiate(Template("ui/badge"), button);
        }
        engine.RunFrame();
    }
};

void InterfaceFrame(benchmark::State& state)
{
    BusyScreen screen;
    int count = 0;
    for (auto _ : state) {
        // The text differs from the previous frame's on each iteration, even at the wrap from 999
        // to 0.
        screen.counter->text = std::to_string(++count % 1000);
        screen.engine.RunFrame();
    }
}
BENCHMARK(InterfaceFrame)->Unit(benchmark::kMicrosecond);

void InterfaceDraw(benchmark::State& state)
{
    BusyScreen screen;
    // Keeps the first draw out of the timing.
    Offscreen::Draw();
    for (auto _ : state)
        Offscreen::Draw();
}
BENCHMARK(InterfaceDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace brumvex
