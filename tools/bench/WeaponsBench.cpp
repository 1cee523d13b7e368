#include "tools/bench/Battle.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace brumvex {
namespace {

constexpr int kFramesBetweenCounts = 10;

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

/// What the process holds now, which unlike the peak also shows a slow leak below an earlier peak.
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void ArmedCarAmongEnemies(benchmark::State& state)
{
    Battle battle;
    double bullets = 0;
    double near = 0;
    int counts = 0;
    for (auto _ : state) {
        battle.RunFrame();
        if (Time::FrameCount() % kFramesBetweenCounts == 0) {
            state.PauseTiming();
            bullets += battle.CountBulletsInTheAir();
            near += battle.EnemiesNear();
            ++counts;
            state.ResumeTiming();
        }
    }
    // The world's hash as `report` gives it, on standard error: fights that end alike in two builds ran alike.
    std::cerr << fmt::format("world hash {:016x}\n", battle.Drive().Report().hash);
    state.counters["timesRealTime"] = {double(state.iterations()) * Time::RealDelta(), benchmark::Counter::kIsRate};
    state.counters["bulletsInTheAir"] = counts > 0 ? bullets / counts : 0;
    state.counters["enemiesNear"] = counts > 0 ? near / counts : 0;
}
BENCHMARK(ArmedCarAmongEnemies)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

/// Ten minutes of the same fight once its pools are warm: what they add to the objects and to the memory. A pool grows
/// to the busiest moment it has met, and the throwers' blasts meet theirs only after 22 minutes of this fight, so 25
/// minutes warm them first.
void ArmedCarTenMinutes(benchmark::State& state)
{
    constexpr int kWarmUp = 1500 * Time::kFramesPerSecond;
    constexpr int kTenMinutes = 600 * Time::kFramesPerSecond;
    for (auto _ : state) {
        state.PauseTiming();
        Battle battle;
        for (int frame = 0; frame < kWarmUp; ++frame)
            battle.RunFrame();
        // The driver keeps every frame's time until it reports, and that list alone would grow by more than the
        // game may: it is emptied here, keeping its room for the ten minutes to come.
        battle.Drive().Report();
        const int objects = World::ObjectCount();
        const double peak = PeakMegabytes();
        const double resident = ResidentMegabytes();
        state.ResumeTiming();
        for (int frame = 0; frame < kTenMinutes; ++frame)
            battle.RunFrame();
        state.PauseTiming();
        state.counters["objectsAdded"] = World::ObjectCount() - objects;
        state.counters["residentMBAdded"] = ResidentMegabytes() - resident;
        state.counters["peakMBAdded"] = PeakMegabytes() - peak;
        state.counters["peakMB"] = PeakMegabytes();
        state.counters["bulletsInTheAir"] = battle.CountBulletsInTheAir();
        state.counters["enemiesNear"] = battle.EnemiesNear();
        state.counters["timesRealTime"] = {double(kTenMinutes) * Time::RealDelta(), benchmark::Counter::kIsRate};
        state.ResumeTiming();
    }
}
BENCHMARK(ArmedCarTenMinutes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace brumvex
