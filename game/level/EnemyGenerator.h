#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/CachedInstanceManager.h"
#include "game/core/toolkit/Pool.h"
#include "game/vehicles/IActor.h"

namespace brumvex {

class Car;
class Car_Enemy;
class Car_Player;
class CivilGenerator;
class IActor;
class SpawnEnemyPoint;
struct WaveDesign;

/// Brings the enemies into play, the placed ones, the boss and then the waves, and keeps the register of those alive.
class EnemyGenerator : public Component {
public:
    bool GenerateEnemy = true; ///< While it is off, no wave begins

    FIELDS(EnemyGenerator, GenerateEnemy)

    bool StopALLgeneration = false; ///< The level has ended

    Event<> onInitedEnemies; ///< The placed enemies are registered
    Event<Car_Enemy&> onAddedEnemy;
    std::function<void(Car&)> EnemyDeadAction; ///< The level's, given to `Init`

    void Init(Ref<Car_Player> player, std::function<void(Car&)> enemyDeadAction,
              std::function<std::vector<Ref<IActor>>()> funcGetActors);
    /// Starts the register anew with the active enemies of the scene.
    void ReScanEnemies();
    void SetEndGame() { StopALLgeneration = true; }

    /// Readies a car, gives it the AI of its drive type, and registers it.
    void AddEnemy(Car_Enemy& enemy, bool isHaveGun);
    void AddEnemiesToListAndInit(const std::vector<Ref<Car_Enemy>>& cars);
    /// Empty if the pool has no such kind.
    Ref<Car_Enemy> CreateEnemyByType(Pool::Enemy type, Vec3 position, Quat rotation);
    /// Every enemy's death callback.
    void EnemyDeath(Car& car);

    /// Null past the last.
    const WaveDesign* GetCurrentWave() const;
    /// False once a stage whose goal is a number of kills has had that many enemies.
    bool GetIsCanGenerate() const { return _generateInfinity || _spawnedEnemies < _targetEnemiesSpawn; }
    /// Spawns one car of the current wave at the point of that number; 0 is any, and -1 the nearest to the player.
    void Gnr(int pointIndex);

    Ref<SpawnEnemyPoint> GetRandomSpawnPoint() const;
    void StartSpawnToNearPoint(Object& car, Vec3 position);
    /// False if no point has that number.
    bool SetToCurrentPoint(int index, Object& car);
    void SetEndSpawnAllSpawnPoints();

    /// Without those that were destroyed. Copy it if the loop may kill or add one.
    const std::vector<Ref<Car_Enemy>>& GetAllEnemies();
    const std::vector<Ref<Car_Enemy>>& GetEnurableAllEnemies() const { return _allEnemies; }
    int GetEnemyCount() const { return int(_allEnemies.size()); }
    int GetCountEnemiesWithoutMinions() const;
    Ref<Car_Enemy> GetBoss() const { return _car_EnemyBoss; }
    Ref<Car_Enemy> GetEnemyWithCardKey();
    Ref<Car_Enemy> TryGetCarEnemyByInstanceID(int id) const { return _cachedInstanceManager.TryGetByInstanceId(id); }
    /// The level's actors as the cars take them: listed once a frame, and again whenever an enemy or a civil comes or
    /// goes, since every jaw asks for them at every step that it touches something.
    ActorSource CarActorSource() const;

    // These act on every enemy.
    void SetDecelerating(bool on, float deltaSpeed);
    void DoDecelerationByPerc(float percent);
    void OffAllEnemy();

private:
    /// The level's actors, as last listed.
    struct ActorsSnapshot {
        std::int64_t frame = -1;
        int enemiesVersion = -1;
        int civilsVersion = -1;
        ActorList actors;
    };

    Sequence RunWaves();
    int MaxEnemyOnLevel() const;
    bool IsSpawningOver() const { return StopALLgeneration || !GetIsCanGenerate(); }
    void SpawnBoss();
    void SendToPoint(Object& car, int pointIndex);

    Ref<Car_Player> _player;
    std::function<std::vector<Ref<IActor>>()> _funcGetActors;
    std::vector<Ref<Car_Enemy>> _allEnemies;
    CachedInstanceManager<Car_Enemy> _cachedInstanceManager;
    int _registerVersion = 0; ///< Grows whenever the register changes
    Ref<CivilGenerator> _civils;
    std::shared_ptr<ActorsSnapshot> _actorsSnapshot = std::make_shared<ActorsSnapshot>();
    Ref<Car_Enemy> _car_EnemyBoss;
    std::vector<Ref<SpawnEnemyPoint>> _gnrPoints;
    int _wavesCounter = 0;
    int _targetEnemiesSpawn = 0;
    int _spawnedEnemies = 0;
    bool _generateInfinity = false;
};

} // namespace brumvex
