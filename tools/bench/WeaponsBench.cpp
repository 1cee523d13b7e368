#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/guns/Bullet.h"
#include "game/weapons/guns/Gun_Controller.h"
#include "tools/drive/Driver.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <sstream>

namespace brumvex {
namespace {

constexpr int kEnemies = 16;
constexpr int kBulletsInTheAir = 200;
constexpr int kFramesBetweenCounts = 10;
constexpr int kBoar = 3; ///< The car with the most slots: two drones and two gadgets

/// What the car carries, each at its highest tier: every slot of the boar is busy.
constexpr EquipmentData kArms[] = {
    {EquipmentType::Turret, 8, 5}, {EquipmentType::Drone, 3, 5},  {EquipmentType::Drone, 6, 5},
    {EquipmentType::Gadget, 2, 5}, {EquipmentType::Gadget, 5, 5}, {EquipmentType::Ram, 4, 5},
    {EquipmentType::Bomb, 1, 5},
};

/// The first levels' kinds, with a catapult among them, taken in turn.
constexpr Pool::Enemy kEnemyKinds[] = {Pool::Enemy::enemy_01_01, Pool::Enemy::enemy_01_02, Pool::Enemy::enemy_01_03,
                                       Pool::Enemy::Car_Enemy_Catapult_01};

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void ArmTheBoar()
{
    Progress::game().CurrentCarId = kBoar;
    Progress::Cars::Car& car = *Progress::cars().ReturnCar(kBoar);
    car.Buyed = true;
    std::map<EquipmentType, int> mounted;
    for (const EquipmentData& arm : kArms) {
        const OwnedEquipment& item = Progress::equipments().Add(arm.type, arm.id, arm.tier);
        Progress::Cars::Car::SlotData* slot = car.GetSlotsBy(arm.type).Seek(mounted[arm.type]++);
        if (!slot)
            throw Error(fmt::format("the boar has no slot for the {} {}", EnumName(arm.type), arm.id));
        slot->isUnlocked = true;
        slot->Equip(item);
    }
}

/// The boar with every slot busy, standing in the first level among a pack of enemies, with the waves stopped. Neither
/// side can die, so the fight goes on; beside the car's own guns, its turret sends bullets at the pack until 200 are
/// in the air.
class Battle {
public:
    Battle() : _driver(DriverOptions{}, _output)
    {
        _driver.Execute("level 1_1");
        ArmTheBoar();
        _driver.Execute("level 1_1");
        _driver.Execute("wait 5");
        const Ref<Level_Controller> level = Level_Controller::Instance();
        level->Enemy_Generator->SetEndGame();
        _player = level->Player;
        const Vec3 centre = _player->Position();
        for (int enemy = 0; enemy < kEnemies; ++enemy) {
            const float radius = 8.0f + float(enemy % 4) * 3;
            const Quat turn = AngleAxis(360.0f * float(enemy) / float(kEnemies), kUp);
            _enemies.push_back(level->Enemy_Generator->CreateEnemyByType(kEnemyKinds[enemy % std::size(kEnemyKinds)],
                                                                          centre + turn * Vec3(0, 0.6f, radius), turn));
        }
        _turret = _player->Owner().GetInChildren<Gun_Controller>();
        if (!_turret)
            throw Error("the boar has no turret");
        for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame)
            RunFrame();
    }

    void RunFrame()
    {
        _player->HP_CurrentPoints = _player->HP_StartPoints;
        for (const Ref<Car_Enemy>& enemy : _enemies) {
            if (enemy)
                enemy->HP_CurrentPoints = enemy->HP_StartPoints;
        }
        TopUpBullets();
        _driver.RunFrame();
    }

    /// Every bullet in flight, the car's own and the rig's; slow, so it is taken now and then.
    int CountBulletsInTheAir()
    {
        _inTheAir = int(std::ranges::count_if(World::FindAll<Bullet>(), &Bullet::IsUsing));
        _own = int(std::ranges::count_if(_fired, [](const Ref<Bullet>& bullet) { return bullet && bullet->IsUsing(); }));
        return _inTheAir;
    }

    bool IsCountDue() const { return Time::FrameCount() % kFramesBetweenCounts == 0; }

private:
    void TopUpBullets()
    {
        std::erase_if(_fired, [](const Ref<Bullet>& bullet) { return !bullet || !bullet->IsUsing(); });
        const int wanted = kBulletsInTheAir - (_inTheAir - _own);
        const Object& muzzle = _turret->GNRpoint ? *_turret->GNRpoint : _turret->Owner();
        while (std::ssize(_fired) < wanted) {
            const Ref<Car_Enemy>& enemy = _enemies[_fired.size() % _enemies.size()];
            const Quat aim = LookRotation(Flat(enemy->Position() - muzzle.Position())) *
                             AngleAxis(Random::Range(-20.0f, 20.0f), kUp);
            const Ref<Bullet> bullet = Bullet::Fire(_turret->BulletType, muzzle.Position(), aim);
            if (!bullet)
                throw Error("the turret's bullets have no pool");
            bullet->Init(Ref<IActor>(enemy), _turret->Damage, false, {});
            bullet->BulletFromCar = _player;
            _fired.push_back(bullet);
        }
    }

    std::ostringstream _output;
    Driver _driver;
    Ref<Car_Player> _player;
    Ref<Gun_Controller> _turret;
    std::vector<Ref<Car_Enemy>> _enemies;
    std::vector<Ref<Bullet>> _fired;
    int _inTheAir = 0; ///< At the last count
    int _own = 0;      ///< Of those, the rig's
};

void ArmedCarAmongEnemies(benchmark::State& state)
{
    Battle battle;
    double bullets = 0;
    int counts = 0;
    for (auto _ : state) {
        battle.RunFrame();
        if (battle.IsCountDue()) {
            state.PauseTiming();
            bullets += battle.CountBulletsInTheAir();
            ++counts;
            state.ResumeTiming();
        }
    }
    state.counters["timesRealTime"] = {double(state.iterations()) * Time::RealDelta(), benchmark::Counter::kIsRate};
    state.counters["bulletsInTheAir"] = counts > 0 ? bullets / counts : 0;
}
BENCHMARK(ArmedCarAmongEnemies)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

/// Ten minutes of the same fight once its pools are warm: what it adds to the objects and to the peak memory.
void ArmedCarTenMinutes(benchmark::State& state)
{
    constexpr int kWarmUp = 60 * Time::kFramesPerSecond;
    constexpr int kTenMinutes = 600 * Time::kFramesPerSecond;
    for (auto _ : state) {
        state.PauseTiming();
        Battle battle;
        for (int frame = 0; frame < kWarmUp; ++frame)
            battle.RunFrame();
        const int objects = World::ObjectCount();
        const double megabytes = PeakMegabytes();
        state.ResumeTiming();
        for (int frame = 0; frame < kTenMinutes; ++frame)
            battle.RunFrame();
        state.PauseTiming();
        state.counters["objectsAdded"] = World::ObjectCount() - objects;
        state.counters["peakMBAdded"] = PeakMegabytes() - megabytes;
        state.counters["peakMB"] = PeakMegabytes();
        state.counters["bulletsInTheAir"] = battle.CountBulletsInTheAir();
        state.counters["timesRealTime"] = {double(kTenMinutes) * Time::RealDelta(), benchmark::Counter::kIsRate};
        state.ResumeTiming();
    }
}
BENCHMARK(ArmedCarTenMinutes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace brumvex
