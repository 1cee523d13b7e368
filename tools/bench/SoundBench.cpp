#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundEmitter.h"

#include <benchmark/benchmark.h>

namespace brumvex {
namespace {

/// Events and how many of each play: 32 layers in all, none over its limit.
constexpr std::pair<const char*, int> kLoops[] = {
    {"event:/Music/chrome_teeth", 1}, {"event:/Actors/Player/engine", 3},     {"event:/Actors/Enemy/engine", 3},
    {"event:/Weapons/Rams/saw", 3},   {"event:/Objects/Traps/saw", 3},        {"event:/Objects/Traps/fire", 3},
    {"event:/Weapons/flame", 2},      {"event:/Actors/Enemy/minion_fuse", 4},
};

/// One second of 32 moving voices, two of them streamed: 10 ms is 1% of a core. With argument 0 there is no device.
void MixOneSecondOf32Voices(benchmark::State& state)
{
    const TemporaryFolder folder;
    Engine engine({.contentFolders = GameContentFolders(), .dataFolder = folder.Path(), .headless = true});
    if (state.range(0))
        Sound::Record(folder.Path() / "mix.wav");

    Object& carousel = Object::Create("Carousel");
    for (const auto& [path, count] : kLoops) {
        for (int i = 0; i < count; ++i) {
            Object& object = Object::Create("Voice", carousel);
            object.SetLocalPosition(Euler(0, 40.f * carousel.ChildCount(), 0) * kForward * 8.f);
            SoundEmitter& emitter = object.Add<SoundEmitter>();
            emitter.event = path;
            emitter.Play();
            emitter.SetParameter(emitter.FindParameter("is_ON"), 1);
            emitter.SetParameter(emitter.FindParameter("enemyCount"), 1);
        }
    }
    engine.RunFrame();

    for (auto _ : state) {
        for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
            carousel.Rotate({0, 1, 0});
            engine.RunFrame();
        }
    }
}
BENCHMARK(MixOneSecondOf32Voices)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumvex
