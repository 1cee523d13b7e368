#include "engine/scene/Time.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "tools/drive/Driver.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace brumvex {
namespace {

/// The kinds of the first levels' waves, taken in turn.
constexpr Pool::Enemy kHunters[] = {Pool::Enemy::enemy_01_01, Pool::Enemy::enemy_01_02, Pool::Enemy::enemy_01_03,
                                    Pool::Enemy::enemy_02_01};

/// A pack of enemies hunting the player's car in the first level, with the waves stopped. The player's car stands and
/// cannot die, so that the pack keeps chasing, biting and jostling round it.
class Hunt {
public:
    explicit Hunt(int hunters) : _driver(DriverOptions{}, _output)
    {
        _driver.Execute("level 1_1");
        _driver.Execute("wait 5");
        const Ref<Level_Controller> level = Level_Controller::Instance();
        level->Enemy_Generator->SetEndGame();
        _player = level->Player;
        const Vec3 centre = _player->Position();
        for (int hunter = 0; hunter < hunters; ++hunter) {
            const float radius = 10.0f + float(hunter % 4) * 4;
            const Quat turn = AngleAxis(360.0f * float(hunter) / float(hunters), kUp);
            level->Enemy_Generator->CreateEnemyByType(kHunters[hunter % std::size(kHunters)],
                                                      centre + turn * Vec3(0, 0.6f, radius), turn);
        }
        for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame)
            RunFrame();
    }

    void RunFrame()
    {
        if (_player)
            _player->HP_CurrentPoints = _player->HP_StartPoints;
        _driver.RunFrame();
    }

private:
    std::ostringstream _output;
    Driver _driver;
    Ref<Car_Player> _player;
};

void EnemiesHunting(benchmark::State& state)
{
    Hunt hunt(int(state.range(0)));
    for (auto _ : state)
        hunt.RunFrame();
    state.counters["timesRealTime"] = {state.iterations() * Time::RealDelta(), benchmark::Counter::kIsRate};
}
BENCHMARK(EnemiesHunting)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
} // namespace brumvex
