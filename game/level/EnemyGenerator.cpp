/*
 * Registers enemies, sends them into the level and hears of their deaths. `Init` registers the
 * placed cars and starts `RunWaves`, which waits for open play, brings in the boss and then sends
 * the waves. Each car passes through `AddEnemy`, which gives it its callbacks and counts it toward
 * the kill target, and leaves through `EnemyDeath`. The register's version number grows with its
 * changes, and the actor list that the cars share is rebuilt when that number moves.
 */
#include "game/level/EnemyGenerator.h"

#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/core/config/EnemiesConfig.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/level/CivilGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Missions_Level.h"
#include "game/level/actors/SpawnEnemyPoint.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/LibrarySection.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"

#include <limits>

namespace brumvex {

REGISTER_COMPONENT(EnemyGenerator)

namespace {

constexpr float kRetryWhenCrowdedSec = 1;

/// The tutorial's own kinds are no entries of the library.
bool IsCountedInLibrary(Pool::Enemy type)
{
    return type != Pool::Enemy::enemy_00_01 && type != Pool::Enemy::enemy_00_02;
}

void CountInLibrary(Pool::Enemy type)
{
    if (!IsCountedInLibrary(type))
        return;
    if (const EnemiesConfig::EnemyData* data = EnemiesConfig::Instance().GetEnemyByType(type))
        Progress::libraryProgressManager().AddEnemy(data->id);
}

/// The first entry whose running weight reaches the roll; null if there is none.
const WaveDesign::Enemy* ChooseEntry(const std::vector<WaveDesign::Enemy>& entries)
{
    int total = 0;
    for (const WaveDesign::Enemy& entry : entries)
        total += entry.Percent;
    // With weights 30 and 70, a roll of 30 still takes the first entry (0 + 30 >= 30) and 31 takes
    // the second. If the weights add up to 0, the roll is 0 too and the first entry is taken.
    const int roll = total > 0 ? Random::Range(0, total) : 0;
    int sum = 0;
    for (const WaveDesign::Enemy& entry : entries) {
        if (sum + entry.Percent >= roll)
            return &entry;
        sum += entry.Percent;
    }
    return nullptr;
}

} // namespace

void EnemyGenerator::Init(Ref<Car_Player> player, std::function<void(Car&)> enemyDeadAction,
                          std::function<std::vector<Ref<IActor>>()> funcGetActors)
{
    _player = std::move(player);
    EnemyDeadAction = std::move(enemyDeadAction);
    _funcGetActors = std::move(funcGetActors);

    // The placed enemies use up part of a kill target: with a target of 10 and 3 placed,
    // `GetIsCanGenerate` lets 7 more come.
    ReScanEnemies();
    onInitedEnemies.Raise();

    const Ref<Level_Controller> level = Level_Controller::Instance();
    // The cars registered above already hold their actor source. It looks up `_civils` at each
    // call, so they follow the civils' register from here on.
    if (level)
        _civils = level->Civil_Generator;
    if (!level || !level->LevelInfo)
        return;
    const LevelDesign& design = *level->LevelInfo;
    _wavesCounter = 0;

    // The stage as designed, even while the map's gift box is hunted here.
    const StageDesign& stage = level->DesignedStage();
    if (stage.MainMission().MissionType == MissionType::EnemyKilled) {
        _targetEnemiesSpawn = int(stage.MainMission().TargetCount);
        _generateInfinity = false;
    } else {
        _generateInfinity = true;
    }

    if ((!design.Waves.empty() && Progress::game().Tutorial_Cocoon_Cinematic_Compleate) || level->isTutorialLevel)
        StartSequence(RunWaves());
}

ActorSource EnemyGenerator::CarActorSource() const
{
    // The sources share one snapshot through its `shared_ptr`, so the first car to ask in a frame
    // pays for the listing and the others reuse it. Once the generator is gone, the list is built
    // anew at every call, since no version is left to compare.
    return [generator = Ref<const EnemyGenerator>(*this), snapshot = _actorsSnapshot, source = _funcGetActors] {
        if (!source)
            return ActorList();
        const std::int64_t frame = Time::FrameCount();
        const int enemies = generator ? generator->_registerVersion : -1;
        const int civils = generator && generator->_civils ? generator->_civils->RegisterVersion() : -1;
        // Nothing is destroyed before the frame ends, so the list holds until then, unless someone came or went.
        if (!generator || snapshot->frame != frame || snapshot->enemiesVersion != enemies ||
            snapshot->civilsVersion != civils) {
            snapshot->actors.clear();
            for (const Ref<IActor>& actor : source())
                if (actor)
                    snapshot->actors.push_back(actor.Get());
            snapshot->frame = generator ? frame : -1;
            snapshot->enemiesVersion = enemies;
            snapshot->civilsVersion = civils;
        }
        return snapshot->actors;
    };
}

void EnemyGenerator::ReScanEnemies()
{
    // The placed enemies are counted again below: counted twice, a stage that ends on kills would run short.
    _allEnemies.clear();
    _cachedInstanceManager.Clear();
    ++_registerVersion;
    _spawnedEnemies = 0;
    std::vector<Ref<Car_Enemy>> placed = World::FindAll<Car_Enemy>();
    AddEnemiesToListAndInit(placed);
}

void EnemyGenerator::AddEnemiesToListAndInit(const std::vector<Ref<Car_Enemy>>& cars)
{
    for (const Ref<Car_Enemy>& car : cars)
        if (car)
            AddEnemy(*car, false);
}

void EnemyGenerator::AddEnemy(Car_Enemy& enemy, bool isHaveGun)
{
    const Ref<Car_Enemy> car(enemy);
    const auto onDeath = [generator = Ref<EnemyGenerator>(*this)](Car& dead) {
        if (generator)
            generator->EnemyDeath(dead);
    };
    const ActorSource actors = CarActorSource();

    enemy.TargetToMove = Ref<IActor>(_player);
    enemy.Init(onDeath, actors);
    enemy.SetDriveController(enemy.CreateDriveController());
    enemy.RunDrive();
    enemy.Init(onDeath, isHaveGun, actors);

    // A car whose object id is already registered is not listed a second time.
    if (_cachedInstanceManager.TryAdd(enemy.Owner().Id(), car)) {
        _allEnemies.push_back(car);
        ++_registerVersion;
    }
    // The placed cars, the boss, the waves and the cars made by `CreateEnemyByType` all come
    // through here, so all of them count against the target in `GetIsCanGenerate`.
    ++_spawnedEnemies;
    onAddedEnemy.Raise(enemy);
}

Ref<Car_Enemy> EnemyGenerator::CreateEnemyByType(Pool::Enemy type, Vec3 position, Quat rotation)
{
    const Ref<Car_Enemy> car = PoolV2::Instance().Enemies.Get(type);
    if (!car)
        return {};
    car->Owner().SetActive(true);
    CountInLibrary(type);
    AddEnemy(*car, false);
    car->Owner().SetPose(position, rotation);
    return car;
}

// Takes the car out of the register first and reports the kill afterwards, so whoever hears of it
// finds the register without the dead car. A minion does not count for the kill mission, but the
// level is still told of its death.
void EnemyGenerator::EnemyDeath(Car& car)
{
    if (const std::optional<int> index = _cachedInstanceManager.TryGetIndex(car.Owner().Id()))
        _cachedInstanceManager.RemoveAt(*index);
    std::erase_if(_allEnemies, [&](const Ref<Car_Enemy>& enemy) { return !enemy || enemy.Get() == &car; });
    // Makes the shared actor list go stale at once, even within the same frame.
    ++_registerVersion;

    if (car.CurrentActorType() != ActorType::Minion)
        if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Missions)
            level->Missions->AddMissionCounter(MissionType::EnemyKilled, 1);
    if (EnemyDeadAction)
        EnemyDeadAction(car);
}

// The waves.

const WaveDesign* EnemyGenerator::GetCurrentWave() const
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->LevelInfo)
        return nullptr;
    const std::vector<WaveDesign>& waves = level->LevelInfo->Waves;
    return _wavesCounter >= 0 && _wavesCounter < std::ssize(waves) ? &waves[_wavesCounter] : nullptr;
}

// One sequence for the whole level: the countdown, the cars one by one, then the next wave. It
// ends for good when the player is gone or dead, when the kill target has been spawned, when
// generation is stopped or when there is no wave at all. Only `Init` starts it.
Sequence EnemyGenerator::RunWaves()
{
    while (!Level_Controller::IsGamePlay())
        co_await NextFrame();

    _gnrPoints = World::FindAll<SpawnEnemyPoint>();
    SpawnBoss();

    bool isWaveBegun = false;
    for (;; co_await NextFrame()) {
        // Each pass yields: a wave with no wait and no cars, or with the generation off, would spin for good.
        if (_wavesCounter < 0)
            _wavesCounter = 0;
        const WaveDesign* wave = GetCurrentWave();
        if (!wave) {
            LogWarning("EnemyGenerator: the level has no wave to send");
            co_return;
        }
        const float inWaveDelay = wave->SecToNextCar_inWave;

        // Counted in physics steps once a frame, whatever the frame rate, and held in the pause; after the first wave
        // it ends as soon as nobody is left.
        for (float countdown = float(wave->SecToStartWave); countdown > 0;) {
            // With a `SecToStartWave` of 10 and a step of 0.02 the countdown takes about 500
            // frames. The first wave waits it out in full, since `isWaveBegun` is still false.
            if (isWaveBegun && GetEnemyCount() <= 0)
                break;
            co_await NextFrame();
            if (!Game::IsPause())
                countdown -= Time::Step();
        }
        if (!_player || _player->IsDeath() || !GetIsCanGenerate())
            co_return;
        // Passes through the loop's `co_await`, and the countdown starts over on the next pass.
        if (!GenerateEnemy)
            continue;

        isWaveBegun = true;
        const int pointIndex = wave->PointIndex;
        for (int left = wave->EnemyCount; left > 0; --left) {
            // Real time runs on during a pause, so the pause is waited out separately below.
            co_await RealSeconds(inWaveDelay);
            while (Game::IsPause())
                co_await NextFrame();
            // Without level data the maximum is 0, and the wave is held here until
            // `StopALLgeneration` is set.
            while (GetEnemyCount() >= MaxEnemyOnLevel() && !StopALLgeneration)
                co_await Seconds(kRetryWhenCrowdedSec);
            // Asked again for each car, because the level may end, or the target be reached,
            // during the waits above.
            if (IsSpawningOver()) {
                SetEndSpawnAllSpawnPoints();
                co_return;
            }
            Gnr(pointIndex);
        }

        // After the last wave, the last one comes again and again.
        ++_wavesCounter;
        SetEndSpawnAllSpawnPoints();
        if (const Ref<Level_Controller> level = Level_Controller::Instance();
            level && level->LevelInfo && _wavesCounter >= std::ssize(level->LevelInfo->Waves))
            _wavesCounter = int(level->LevelInfo->Waves.size()) - 1;
    }
}

int EnemyGenerator::MaxEnemyOnLevel() const
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    return level && level->LevelInfo ? level->LevelInfo->MaxEnemyOnLevel : 0;
}

// Only the stage's first mission decides whether a boss comes. `_gnrPoints` must be filled before
// this call, as `RunWaves` does, or the boss is left where the generator stands.
void EnemyGenerator::SpawnBoss()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->LevelInfo || level->CurrentStage().Missions.empty())
        return;
    const MissionDesign& first = level->CurrentStage().GetMission(0);
    if (first.MissionType != MissionType::BossKilled)
        return;
    const Ref<Car_Enemy> boss = PoolV2::Instance().Enemies.Get(first.BossType);
    if (!boss)
        return;
    _car_EnemyBoss = boss;
    CountInLibrary(first.BossType);
    AddEnemy(*boss, false);
    if (const Ref<SpawnEnemyPoint> point = GetRandomSpawnPoint()) {
        point->StartSpawn(boss->Owner());
        return;
    }
    // As any car without a point to come in at, it waits where the generator stands.
    LogError("EnemyGenerator _gnrPoints = 0! Need ADD points on level!");
    boss->Owner().SetPosition(Position());
}

// If the wave has no entries, or the pool has no car of the chosen kind, nothing is spawned, yet
// `RunWaves` still counts the car as sent.
void EnemyGenerator::Gnr(int pointIndex)
{
    const WaveDesign* wave = GetCurrentWave();
    if (!wave)
        return;
    const WaveDesign::Enemy* entry = ChooseEntry(wave->Enemies);
    if (!entry)
        return;
    const Ref<Car_Enemy> car = PoolV2::Instance().Enemies.Get(entry->Type);
    if (!car)
        return;
    CountInLibrary(entry->Type);
    AddEnemy(*car, entry->IsHaveGun);

    if (_gnrPoints.empty()) {
        LogError("EnemyGenerator _gnrPoints = 0! Need ADD points on level!");
        car->Owner().SetPosition(Position());
        return;
    }
    SendToPoint(car->Owner(), pointIndex);
}

void EnemyGenerator::SendToPoint(Object& car, int pointIndex)
{
    if (pointIndex == -1) {
        StartSpawnToNearPoint(car, _player ? _player->Position() : Position());
        return;
    }
    // For number 3 the car goes to point 3. If no point has that number, a random one takes it, as
    // for 0.
    if (pointIndex > 0 && SetToCurrentPoint(pointIndex, car))
        return;
    if (pointIndex >= 0)
        if (const Ref<SpawnEnemyPoint> point = GetRandomSpawnPoint())
            point->StartSpawn(car);
}

// The spawn points.

Ref<SpawnEnemyPoint> EnemyGenerator::GetRandomSpawnPoint() const
{
    // The point picked may have been destroyed since the list was made, so the result has to be
    // tested even when there are points.
    return _gnrPoints.empty() ? Ref<SpawnEnemyPoint>() : Random::Pick(_gnrPoints);
}

void EnemyGenerator::StartSpawnToNearPoint(Object& car, Vec3 position)
{
    Ref<SpawnEnemyPoint> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<SpawnEnemyPoint>& point : _gnrPoints) {
        if (!point)
            continue;
        const float distance = Distance(point->Position(), position);
        // Of two points at the same distance, the one listed first is kept.
        if (distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    if (nearest)
        nearest->StartSpawn(car);
}

bool EnemyGenerator::SetToCurrentPoint(int index, Object& car)
{
    for (const Ref<SpawnEnemyPoint>& point : _gnrPoints) {
        if (point && point->PointIndex == index) {
            point->StartSpawn(car);
            return true;
        }
    }
    return false;
}

void EnemyGenerator::SetEndSpawnAllSpawnPoints()
{
    for (const Ref<SpawnEnemyPoint>& point : _gnrPoints)
        if (point)
            point->EndSpawn();
}

// The register.

const std::vector<Ref<Car_Enemy>>& EnemyGenerator::GetAllEnemies()
{
    // Drops cars that were destroyed without reporting a death. The version grows with it, so the
    // shared actor list is rebuilt as well.
    if (std::erase_if(_allEnemies, [](const Ref<Car_Enemy>& enemy) { return !enemy; }) > 0)
        ++_registerVersion;
    return _allEnemies;
}

int EnemyGenerator::GetCountEnemiesWithoutMinions() const
{
    // This method is const and cannot purge the list, so destroyed cars are passed over by the
    // test.
    return int(std::ranges::count_if(_allEnemies, [](const Ref<Car_Enemy>& enemy) {
        return enemy && enemy->CurrentActorType() != ActorType::Minion;
    }));
}

Ref<Car_Enemy> EnemyGenerator::GetEnemyWithCardKey()
{
    for (const Ref<Car_Enemy>& enemy : GetAllEnemies())
        if (enemy->Drop_CardKey_AfterDead)
            return enemy;
    return {};
}

void EnemyGenerator::SetDecelerating(bool on, float deltaSpeed)
{
    // `GetAllEnemies` has just purged the list, so its entries need no test here.
    for (const Ref<Car_Enemy>& enemy : GetAllEnemies()) {
        if (on)
            enemy->DoDeceleration(deltaSpeed);
        else
            enemy->DisableDeceleration();
    }
}

void EnemyGenerator::DoDecelerationByPerc(float percent)
{
    for (const Ref<Car_Enemy>& enemy : GetAllEnemies())
        enemy->DoDecelerationByPerc(percent);
}

void EnemyGenerator::OffAllEnemy()
{
    // A copy, so that the loop survives a change of the register while cars are being switched
    // off.
    const std::vector<Ref<Car_Enemy>> enemies = GetAllEnemies();
    for (const Ref<Car_Enemy>& enemy : enemies)
        if (enemy)
            enemy->Owner().SetActive(false);
}

} // namespace brumvex
