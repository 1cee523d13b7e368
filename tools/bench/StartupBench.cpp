#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"
#include "game/core/startup/Startup.h"

#include <benchmark/benchmark.h>

namespace brumvex {
namespace {

/// All that a launch does between its fixed waits: reading the tables and the save, and every stage. The time includes
/// saving and quitting again.
void StartUp(benchmark::State& state)
{
    const TemporaryFolder folder;
    for (auto _ : state) {
        const Engine engine(
            {.contentFolders = GameContentFolders(), .dataFolder = folder.Path(), .headless = true, .verbose = false});
        Startup::RunAtOnce();
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace brumvex
