#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "game/core/startup/Startup.h"
#include "game/map/Map_Controller.h"
#include "game/map/planet/MapCameraRotator.h"
#include "game/map/planet/Map_Planet.h"
#include "tools/bench/Clocks.h"

#include <benchmark/benchmark.h>

namespace brumvex {
namespace {

/// The world map at 1280 by 720, set up as a new player sees it, with the planet turning under the camera.
struct SpinningMap {
    TemporaryFolder folder;
    Engine engine{
        {.contentFolders = GameContentFolders(), .dataFolder = folder.Path(), .headless = true, .verbose = false}};
    Ref<MapCameraRotator> rotator;

    SpinningMap()
    {
        Screen::SetSize(1280, 720);
        Startup::RunAtOnce();
        World::LoadScene("map_v3");
        for (int frame = 0; frame < 120; ++frame)
            engine.RunFrame();
        rotator = Map_Controller::Instance()->GetCurrentPlanet()->mapCameraRotator;
    }
};

void MapSpinDraw(benchmark::State& state)
{
    SpinningMap map;
    Offscreen::Draw();
    const double start = ProcessMilliseconds();
    double draws = 0, triangles = 0, mainThread = 0;
    for (auto _ : state) {
        const double before = ThreadMilliseconds();
        map.rotator->RotateByDir({0.6f, 0});
        map.engine.RunFrame();
        Offscreen::Draw();
        mainThread += ThreadMilliseconds() - before;
        draws += DrawStatistics::Instance().drawCalls;
        triangles += DrawStatistics::Instance().triangles;
    }
    // On a loaded machine the frame's time says more about the load than about the frame; the work does not.
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allThreadsMs"] = (ProcessMilliseconds() - start) / frames;
    // What the rasteriser's threads cannot share: the frame's logic, and each vertex and triangle set up for them.
    state.counters["mainThreadMs"] = mainThread / frames;
    // A frame's mean over the run, for the planet shows more or less of itself as it turns.
    state.counters["draws"] = draws / frames;
    state.counters["triangles"] = triangles / frames;
}
// A whole turn of the planet at the equator, so that every run sees the same lands.
BENCHMARK(MapSpinDraw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

} // namespace
} // namespace brumvex
