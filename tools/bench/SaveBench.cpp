#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Xml.h"
#include "game/progress/ProgressSnapshot.h"

#include <benchmark/benchmark.h>

namespace brumvex {
namespace {

/// Every level won, every car owned, and far more items, boxes and reported events than most players gather.
void PlayToTheEnd()
{
    Progress::Game::ModifyProgressByConfigs();
    for (auto& level : Progress::levels().LevelsEnurable()) {
        while (!level.Complate)
            level.SetCompleteCurrentStage();
    }
    for (auto& car : Progress::cars().List)
        car.Buyed = true;
    for (int i = 0; i < 300; ++i) {
        Progress::equipments().Add(kEquipmentTypes[i % kEquipmentTypes.size()], 1 + i % 7, 1 + i % 4);
        Progress::analitics().sendedUniqueLogs.push_back({EventCategoty::level, EventAction::win, std::to_string(i)});
        Progress::analitics().sendedUniqueLogsFA.push_back({"level_complete", "level", std::to_string(i)});
    }
    for (int i = 0; i < 50; ++i)
        Progress::identifiedGiftBoxesManager().Add(GiftBox_Type::Silver);
}

/// The time includes the disk's flush; the CPU column leaves it out.
void SaveALateGame(benchmark::State& state)
{
    const TemporaryFolder folder;
    const Engine engine(
        {.contentFolders = GameContentFolders(), .dataFolder = folder.Path(), .headless = true, .verbose = false});
    PlayToTheEnd();

    for (auto _ : state) {
        // The large sections all change, so that the store can skip none of them.
        ++Progress::game().Currency;
        ++Progress::levels().LastLoad_Level;
        ++Progress::cars().List[0].countPlayLevels;
        ++Progress::equipments()._maxId;
        Progress::analitics().sendedUniqueLogs[0].log = std::to_string(Progress::game().Currency);
        Progress::Save();
    }
    state.counters["kB"] = double(ToXml(Progress::TakeSnapshot()).size()) / 1000;
}
BENCHMARK(SaveALateGame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumvex
