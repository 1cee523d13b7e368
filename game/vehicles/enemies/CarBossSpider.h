#pragma once

#include "game/vehicles/enemies/AbstractCarBoss.h"

namespace brumvex {

/// A boss that spills minions in bursts, and throws out a last brood when it is beaten.
class CarBossSpider : public AbstractCarBoss {
public:
    Pool::Enemy generateEnemyType = Pool::Enemy::none;
    Ref<Object> pointGenerateEnemy;
    float timeToGenerateEnemy = 3;             ///< Seconds before each burst
    float timeToGenerateEnemyPerSpawn = 0.25f; ///< Seconds between the minions of a burst
    int minEnemyPerSpawn = 1;
    int maxEnemyPerSpawn = 3;

    int countEnemiesSpawnAfterDeadBoss = 5;
    float timeToGenerateEnemyPerSpawn_AfterDeadBoss = 0.01f;
    float MinAngleX = 10; ///< They are thrown up at between these angles,
    float MaxAngleX = 30;
    float ExplosionEnemiesForce = 30; ///< with this impulse

    FIELDS(CarBossSpider, generateEnemyType, pointGenerateEnemy, timeToGenerateEnemy, timeToGenerateEnemyPerSpawn,
           minEnemyPerSpawn, maxEnemyPerSpawn, countEnemiesSpawnAfterDeadBoss,
           timeToGenerateEnemyPerSpawn_AfterDeadBoss, MinAngleX, MaxAngleX, ExplosionEnemiesForce)

    Car_Enemy& SpawnEnemy();

private:
    void OnEnable() override;
    void OnDefeated() override;
    Sequence SpillBursts();
    Sequence ThrowLastBrood();

    SequenceHandle _generateEnemy_Cor;
};

} // namespace brumvex
