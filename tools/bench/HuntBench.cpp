#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Missions_Level.h"
#include "tools/bench/Hunt.h"
#include "tools/drive/bot/Bot.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <iostream>
#include <map>

namespace brumvex {
namespace {

/// Tells on standard error the world's hash as `report` gives it: hunts that end alike in two builds ran alike.
void TellHash(Hunt& hunt)
{
    std::cerr << fmt::format("world hash {:016x}\n", hunt.Drive().Report().hash);
}

void Hunting(benchmark::State& state, Hunt::Arena arena)
{
    Hunt hunt(int(state.range(0)), 1, Hunt::Player::Stands, arena);
    for (auto _ : state)
        hunt.RunFrame();
    TellHash(hunt);
    state.counters["timesRealTime"] = {state.iterations() * Time::RealDelta(), benchmark::Counter::kIsRate};
}

/// Packs of 16 and of 64 hunters, each over the same 1200 frames, timed by the wall clock.
void PacksOfSixteenAndSixtyFour(benchmark::internal::Benchmark* runs)
{
    runs->Arg(16)->Arg(64)->Iterations(1200)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

/// In the playground.
void EnemiesHunting(benchmark::State& state)
{
    Hunting(state, Hunt::Arena::Playground);
}
BENCHMARK(EnemiesHunting)->Apply(PacksOfSixteenAndSixtyFour);

/// In the first level, among its props, for comparison.
void EnemiesHuntingInTheFirstLevel(benchmark::State& state)
{
    Hunting(state, Hunt::Arena::FirstLevel);
}
BENCHMARK(EnemiesHuntingInTheFirstLevel)->Apply(PacksOfSixteenAndSixtyFour);

constexpr int kGroundLayer = 13;
constexpr float kStuckSeconds = 10;
constexpr float kStuckReach = 1; ///< A car that has not got this far from where it was in that time is stuck
constexpr float kArrived = 8;    ///< Nearer its goal than this, it is in the scrum round what it hunts
constexpr float kBeyondGround = 5;

/// Watches every car of a fight, frame by frame, and tells of each car that leaves the world, gets a pose that is not
/// a number, or stays stuck for too long while its driver asks for throttle towards a goal that it has not reached.
class Watch {
public:
    Watch()
    {
        std::optional<Bounds> ground;
        for (const Ref<Collider>& collider : World::FindAll<Collider>()) {
            if (collider->Layer() == kGroundLayer) {
                const Bounds bounds = collider->Bounds();
                ground = ground ? Bounds{glm::min(ground->min, bounds.min), glm::max(ground->max, bounds.max)} : bounds;
            }
        }
        _world = ground.value_or(Bounds{});
        _world.min = Vec3(_world.min.x - kBeyondGround, GameConstants::MinPositionY_ToKillActor, _world.min.z - kBeyondGround);
        _world.max = Vec3(_world.max.x + kBeyondGround, GameConstants::MaxPositionY_ToKillActor, _world.max.z + kBeyondGround);
    }

    /// Takes the cars of the fight again. Only `KeepUp` brings cars into it, so once after each of its calls will do:
    /// looking for them every frame would walk every object of the level, and the fight's pickups pile up.
    void Gather() { _cars = World::FindAll<Car>(Inactive::Include); }

    void Look(float now)
    {
        for (const Ref<Car>& car : _cars) {
            // As the world's own walk would find them: in the level and active, with all above them.
            if (!car || !car->Owner().IsActive())
                continue;
            Seen& seen = _seen[car->Owner().Id()];
            if (!car->IsActive() || car->IsDeath()) {
                End(seen, *car, now);
                continue;
            }
            const Vec3 position = car->Position();
            const Quat rotation = car->Owner().Rotation();
            if (!std::isfinite(position.x + position.y + position.z) ||
                !std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) {
                Tell(seen.broken, notANumber, fmt::format("{} has a pose that is not a number at {:.1f} s", Name(*car), now));
            } else if (!_world.Contains(position)) {
                Tell(seen.broken, leftTheWorld, fmt::format("{} left the world at {:.1f} s, at ({:.1f}, {:.1f}, {:.1f})",
                                                        Name(*car), now, position.x, position.y, position.z));
            }

            const bool wantsToMove =
                car->CanGo && car->CurrentActorType() != ActorType::Player && car->DistToTarget() > kArrived;
            if (!wantsToMove || !seen.since || Distance(position, seen.anchor) > kStuckReach) {
                End(seen, *car, now);
                seen.anchor = position;
                seen.since = now;
            }
        }
    }

    /// Ends the watch, and with it every stuck spell.
    void Finish(float now)
    {
        for (const Ref<Car>& car : World::FindAll<Car>(Inactive::Include))
            End(_seen[car->Owner().Id()], *car, now);
    }

    int leftTheWorld = 0;
    int notANumber = 0;
    int stuck = 0; ///< Spells of over `kStuckSeconds`
    float longestStuck = 0;

private:
    struct Seen {
        Vec3 anchor = kZero;
        std::optional<float> since; ///< While it wants to move
        bool broken = false;
    };

    static std::string Name(const Car& car) { return fmt::format("{} {}", car.Owner().Name(), car.Owner().Id()); }

    static void Tell(bool& told, int& count, const std::string& what)
    {
        if (std::exchange(told, true))
            return;
        ++count;
        std::cerr << what << '\n';
    }

    void End(Seen& seen, const Car& car, float now)
    {
        if (!seen.since)
            return;
        const float spell = now - *std::exchange(seen.since, std::nullopt);
        if (spell <= kStuckSeconds)
            return;
        ++stuck;
        longestStuck = std::max(longestStuck, spell);
        std::cerr << fmt::format("{} was stuck for {:.1f} s from {:.1f} s at ({:.1f}, {:.1f}, {:.1f})\n", Name(car),
                                 spell, now - spell, seen.anchor.x, seen.anchor.y, seen.anchor.z);
    }

    Bounds _world;
    std::vector<Ref<Car>> _cars;
    std::map<int, Seen> _seen;
};

/// Brings the pack back to its number, with newcomers some way from the player, as the waves would.
void KeepUp(int hunters)
{
    constexpr Pool::Enemy kKinds[] = {Pool::Enemy::enemy_01_01, Pool::Enemy::enemy_01_02, Pool::Enemy::enemy_01_03,
                                      Pool::Enemy::enemy_02_01};
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const auto living = std::ranges::count_if(World::FindAll<Car_Enemy>(), [](const Ref<Car_Enemy>& car) {
        return car->IsActive() && !car->IsDeath();
    });
    for (auto missing = hunters - living; missing > 0; --missing) {
        const Quat turn = AngleAxis(Random::Range(0.0f, 360.0f), kUp);
        const Vec3 spot = level->Player->Position() + turn * Vec3(0, 0, Random::Range(20.0f, 30.0f));
        if (const std::optional<Vec3> ground = Navigation::NearestPoint(spot, Ring::kSearchRadius))
            level->Enemy_Generator->CreateEnemyByType(Random::Pick(kKinds), *ground + Ring::kLift, turn);
    }
}

/// The fight of the ten minutes below, the bot driving the player's car and each hunter that it kills replaced, for
/// packs of 16 and 64: after ten seconds of fighting, the same 1200 frames for both are timed.
void EnemiesFighting(benchmark::State& state)
{
    const int hunters = int(state.range(0));
    Hunt hunt(hunters, 1, Hunt::Player::Drives);
    Level_Controller::Instance()->Missions->onMainMissionsComplete.Clear();
    Bot bot;
    int frame = 0;
    const auto fight = [&] {
        bot.Act();
        hunt.RunFrame();
        if (++frame % Time::kFramesPerSecond == 0)
            KeepUp(hunters);
    };
    for (int warm = 0; warm < 10 * Time::kFramesPerSecond; ++warm)
        fight();
    for (auto _ : state)
        fight();
    TellHash(hunt);
    bot.LetGo();
    state.counters["timesRealTime"] = {state.iterations() * Time::RealDelta(), benchmark::Counter::kIsRate};
}
BENCHMARK(EnemiesFighting)->Apply(PacksOfSixteenAndSixtyFour);

/// Ten minutes of sixteen enemies fighting the player's car in the playground, which a bot drives and which cannot die; those that it
/// kills are replaced. The argument is the seed. Each fault is told on standard error, and counted.
void EnemiesHuntingForTenMinutes(benchmark::State& state)
{
    constexpr int kHunters = 16;
    constexpr int kFrames = 600 * Time::kFramesPerSecond;
    for (auto _ : state) {
        Hunt hunt(kHunters, std::uint64_t(state.range(0)), Hunt::Player::Drives);
        // The level never ends, so that the fight goes on.
        Level_Controller::Instance()->Missions->onMainMissionsComplete.Clear();
        Bot bot;
        Watch watch;
        for (int frame = 0; frame < kFrames; ++frame) {
            bot.Act();
            hunt.RunFrame();
            if (frame % Time::kFramesPerSecond == 0) {
                KeepUp(kHunters);
                watch.Gather();
            }
            watch.Look(float(frame) * Time::RealDelta());
        }
        watch.Finish(float(kFrames) * Time::RealDelta());
        TellHash(hunt);
        bot.LetGo();
        state.counters["leftTheWorld"] = watch.leftTheWorld;
        state.counters["notANumber"] = watch.notANumber;
        state.counters["stuckOver10s"] = watch.stuck;
        state.counters["longestStuckSeconds"] = watch.longestStuck;
    }
}
BENCHMARK(EnemiesHuntingForTenMinutes)->DenseRange(1, 10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace brumvex
