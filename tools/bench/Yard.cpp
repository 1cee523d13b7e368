/*
 * Measures what it costs to draw and to step a crowded scene. Yard builds the scene in a headless
 * engine of its own and lets it run for a while before anything is timed, and Roamer keeps its
 * cars moving. YardDrawing steps the scene off the clock and times the draw, while YardLogic times
 * the steps and draws nothing. Each benchmark run builds a new Yard, so no objects carry over from
 * the run before.
 */
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/platform/Paths.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tools/bench/Clocks.h"

#include <benchmark/benchmark.h>

namespace brumvex {
namespace {

constexpr int kCars = 16;
constexpr int kProps = 200;
constexpr int kIdlers = 300;
constexpr int kFramesBetweenExplosions = 45;
constexpr Vec2 kReach{38, 29}; ///< Half the ground that the fight covers, a little more than the camera sees

Vec3 RandomSpot()
{
    return {Random::Range(-kReach.x, kReach.x), 0, Random::Range(-kReach.y, kReach.y)};
}

/// Drives its car as the game does, by writing the rotation and pushing, towards one spot after another.
class Roamer : public Component {
    void OnStep() override
    {
        // Coming within 3 units is enough. The rare random change also gives a new goal to a car
        // that is held up and would never get that near.
        if (Distance(Flat(Position()), _goal) < 3 || Random::Value() < 0.005f)
            _goal = RandomSpot();
        Body& body = *Get<Body>();
        Owner().SetRotation(RotateTowards(body.TrueRotation(), LookRotation(Flat(_goal - Position())), 3));
        body.AddLocalForce(kForward * 14.0f, ForceMode::Acceleration);
    }

    Vec3 _goal = kZero;
};

/// A busy fight in the playground, without the game's own code.
class Yard {
public:
    explicit Yard(int idlers)
    {
        World::LoadScene("playground");
        _engine.RunFrame();
        Instantiate(Template("bench/rig"));
        // The cars stand on a circle of radius 12, 360 / 16 = 22.5 degrees apart; the float 360.0f
        // keeps the half degree.
        for (int car = 0; car < kCars; ++car)
            Instantiate(Template("bench/car"), AngleAxis(360.0f * car / kCars, kUp) * Vec3(0, 0.6f, 12)).Add<Roamer>();
        for (int prop = 0; prop < kProps; ++prop)
            Instantiate(Template("bench/prop"), RandomSpot() + kUp * 2.0f);
        // Rows of 50, two units apart, from z = 200 on and so far outside kReach: idler 120 stands
        // at (40, 0, 204).
        for (int idler = 0; idler < idlers; ++idler)
            Instantiate(Template("bench/idler"), Vec3(idler % 50, 0, 100 + idler / 50) * 2.0f);
        for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame)
            RunFrame();
    }

    void RunFrame()
    {
        if (Time::FrameCount() % kFramesBetweenExplosions == 0)
            Instantiate(Template("fx/explosion-medium"), RandomSpot());
        _engine.RunFrame();
    }

private:
    // Must be declared before _engine, whose options read its path. It is also destroyed after the
    // engine.
    TemporaryFolder _data;
    Engine _engine{{.contentFolders = GameContentFolders(), .dataFolder = _data.Path(), .headless = true}};
};

/// Times the drawing alone, at 1280 by 720.
void YardDrawing(benchmark::State& state, GraphicsSettings settings)
{
    Yard yard(kIdlers);
    GraphicsSettings::Instance() = settings;
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        Offscreen::Draw();
    double triangles = 0;
    double mainThread = 0;
    for (auto _ : state) {
        state.PauseTiming();
        yard.RunFrame();
        state.ResumeTiming();
        const double before = ThreadMilliseconds();
        Offscreen::Draw();
        mainThread += ThreadMilliseconds() - before;
        triangles += DrawStatistics::Instance().triangles;
    }
    state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
    state.counters["mainThreadMs"] = {mainThread, benchmark::Counter::kAvgIterations};
}

void YardLogic(benchmark::State& state, int idlers)
{
    Yard yard(idlers);
    for (auto _ : state)
        yard.RunFrame();
    // Simulated seconds per second of wall time: if the iterations stand for 60 seconds of play
    // and take 6, the counter reads 10.
    state.counters["timesRealTime"] = {state.iterations() * Time::RealDelta(), benchmark::Counter::kIsRate};
}

void Frames(benchmark::internal::Benchmark* run)
{
    run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(YardDrawing, low, GraphicsSettings{0.55f, false, false})->Apply(Frames)->Iterations(180);
BENCHMARK_CAPTURE(YardDrawing, high, GraphicsSettings{0.9f, true, true})->Apply(Frames)->Iterations(180);
BENCHMARK_CAPTURE(YardLogic, usual, kIdlers)->Apply(Frames)->Iterations(3600);
BENCHMARK_CAPTURE(YardLogic, tenTimesTheIdlers, 10 * kIdlers)->Apply(Frames)->Iterations(3600);

} // namespace
} // namespace brumvex
