/*
 * Times a headless engine while cars push through loose bodies. Yards of ground and small objects
 * are laid out side by side, and the cars, all put in the first, are steered by a component that
 * picks its goals around the origin. The other yards thus show what bodies that nothing disturbs
 * cost. One untimed second comes before the timed ones.
 */
#include "engine/base/Random.h"
#include "engine/content/Node.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

namespace brumvex {
namespace {

constexpr float kHalfYard = 60;
constexpr float kTile = 4;

// One solid box and three triggers. The jaws' trigger spans 1.3 to 2.1 ahead of the centre, so it
// starts where the solid box ends.
constexpr char kCar[] = R"(
    layer: 9
    Body: {mass: 10, drag: 1, angularDrag: 1, centerOfMass: [0, -0.3, 0]}
    BoxCollider: {size: [1.4, 0.9, 2.6], bevel: 0.25, friction: 0.3}
    children:
      Feeler: {position: [0, -0.4, 0], BoxCollider: {size: [1.1, 0.7, 2], trigger: true}}
      Jaws: {position: [0, 0, 1.7], BoxCollider: {size: [1.2, 0.6, 0.8], trigger: true}}
      Ram: {position: [1, 0, 0], SphereCollider: {radius: 0.4, trigger: true}})";
constexpr char kProp[] = "{layer: 20, Body: {drag: 0.5, angularDrag: 1}, BoxCollider: {}}";
constexpr char kPickup[] = "{layer: 15, Body: {drag: 1, angularDrag: 2}, SphereCollider: {radius: 0.5}}";

/// Drives from one random place to the next.
class Wanderer : public Component {
    void OnStep() override
    {
        const Vec3 toGoal = Flat(_goal - Position());
        // Patience starts at zero, so the first step already picks a goal; later, a car that
        // cannot get within 8 of its goal gives up after about 400 steps. A new goal steers from
        // the next step on, as toGoal is already computed.
        if (Length(toGoal) < 8 || --_patience < 0) {
            _goal = Flat(Random::Stream().Direction()) * (kHalfYard - 10);
            _patience = 400;
        }
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(toGoal), 2));
        // Pushes only below a speed of 10. The object must have a Body, as kCar does.
        if (const Ref<Body> body = Get<Body>(); Length(body->Velocity()) < 10)
            body->AddForce(Flat(Owner().Forward()) * 20.0f, ForceMode::Acceleration);
    }

    Vec3 _goal = kZero;
    int _patience = 0;
};

/// A walled square, filled with resting props and pickups.
void BuildYard(Vec3 center)
{
    CollisionMesh mesh;
    // 120 / 4 gives 30 tiles a side, 900 quads in all.
    for (float x = -kHalfYard; x < kHalfYard; x += kTile) {
        for (float z = -kHalfYard; z < kHalfYard; z += kTile)
            mesh.AddQuad({x, 0, z}, {x, 0, z + kTile}, {x + kTile, 0, z + kTile}, {x + kTile, 0, z});
    }
    // Each side's end is the next side's start, a quarter turn on, so the four walls close.
    for (int side = 0; side < 4; ++side) {
        const Vec3 from = Euler(0, 90.0f * side, 0) * Vec3(kHalfYard, 0, kHalfYard);
        const Vec3 to = Euler(0, 90, 0) * from;
        mesh.AddQuad(from, to, to + kUp * 4.0f, from + kUp * 4.0f);
    }
    Object& ground = Instantiate(Node::Parse("layer: 13"));
    ground.SetPosition(center);
    ground.Add<MeshCollider>().SetMesh(mesh);

    // A grid of 20 by 20, from -52 to 52.5 both ways: object 41, a prop, stands in column 1, row
    // 2, at (-46.5, -41).
    for (int i = 0; i < 400; ++i)
        Instantiate(Node::Parse(i % 2 ? kProp : kPickup))
            .SetPosition(center + Vec3(i % 20 * 5.5f - 52, 0.5f, i / 20 * 5.5f - 52));
}

/// A game second of 16 cars ploughing through 200 props and 200 pickups. The argument is the number of such yards;
/// all but the first lie idle.
void SimulateOneSecondOfAYard(benchmark::State& state)
{
    const TemporaryFolder folder;
    Engine engine({.contentFolders = GameContentFolders(), .dataFolder = folder.Path(), .headless = true});
    // Centres are 180 apart and yards 120 wide, which leaves gaps of 60.
    for (int yard = 0; yard < state.range(0); ++yard)
        BuildYard(kRight * (3 * kHalfYard * yard));
    for (int i = 0; i < 16; ++i) {
        Object& car = Instantiate(Node::Parse(kCar));
        // Midway between two columns of the grid: the first car, at -43.75, has columns at -46.5
        // and -41 beside it.
        car.SetPosition({i * 5.5f - 43.75f, 0.5f, 0});
        car.Add<Wanderer>();
    }

    const auto runSecond = [&] {
        for (int frame = 0; frame < Time::kFramesPerSecond; ++frame)
            engine.RunFrame();
    };
    runSecond();
    for (auto _ : state)
        runSecond();

    state.counters["timesRealTime"] = {double(state.iterations()), benchmark::Counter::kIsRate};
    // Counted once, after the last timed second, over the bodies of all yards.
    state.counters["awake"] =
        double(std::ranges::count_if(Physics::Bodies(), [](auto& body) { return !body->IsSleeping(); }));
}
BENCHMARK(SimulateOneSecondOfAYard)->Arg(1)->Arg(10)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumvex
