/*
 * Spawns pooled minions in bursts while the boss fights, and a last batch once it is beaten.
 * Enabling starts the endless burst sequence; defeat stops it before the last brood begins, so the
 * two do not mix. Both sequences go through SpawnEnemy, which readies a minion, places it and
 * enters it in the level's list.
 */
#include "game/vehicles/enemies/CarBossSpider.h"

#include "engine/base/Random.h"
#include "game/core/config/EnemiesConfig.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/progress/LibrarySection.h"
#include "game/vehicles/enemies/EnemyCarParts.h"

namespace brumvex {

REGISTER_COMPONENT(CarBossSpider)

void CarBossSpider::OnEnable()
{
    AbstractCarBoss::OnEnable();
    _generateEnemy_Cor.Stop();
    _generateEnemy_Cor = StartSequence(SpillBursts());
}

Sequence CarBossSpider::SpillBursts()
{
    for (;;) {
        // Holds back new bursts while the boss is dead or play is halted; it is tested once a
        // round, before the wait.
        while (IsDeath() || !Level_Controller::IsGamePlay())
            co_await NextFrame();
        co_await Seconds(timeToGenerateEnemy);
        // With the defaults this is Range(1, 4), for bursts of 1, 2 or 3: the + 1 lets the maximum
        // itself come up.
        const int count = Random::Range(minEnemyPerSpawn, maxEnemyPerSpawn + 1);
        for (int minion = 0; minion < count; ++minion) {
            SpawnEnemy();
            co_await Seconds(timeToGenerateEnemyPerSpawn);
        }
        // Gives up a frame even when the burst was empty.
        co_await NextFrame();
    }
}

Car_Enemy& CarBossSpider::SpawnEnemy()
{
    // A kind without a pool is a fault of the content, and ends the spawn here.
    Car_Enemy& minion = *PoolV2::Instance().Enemies.Get(generateEnemyType);
    if (const EnemiesConfig::EnemyData* data = EnemiesConfig::Instance().GetEnemyByType(generateEnemyType))
        Progress::libraryProgressManager().AddEnemy(data->id);
    minion.Owner().SetActive(true);
    minion.Init({}, FuncGetActors());
    // Without a spawn point the minion appears at the boss itself.
    const Ref<Object> point = pointGenerateEnemy ? pointGenerateEnemy : Ref<Object>(Owner());
    minion.Owner().SetPose(point->Position(), point->Rotation());
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Enemy_Generator)
        level->Enemy_Generator->AddEnemiesToListAndInit({Ref<Car_Enemy>(minion)});
    return minion;
}

void CarBossSpider::OnDefeated()
{
    _generateEnemy_Cor.Stop();
    StartSequence(ThrowLastBrood());
}

Sequence CarBossSpider::ThrowLastBrood()
{
    for (int count = 0; count < countEnemiesSpawnAfterDeadBoss; ++count) {
        Car_Enemy& minion = SpawnEnemy();
        Object& thrown = minion.Owner();
        // The minus sign tips the heading upwards: the defaults give a pitch between -10 and -30
        // degrees.
        const float pitch = -Random::Range(MinAngleX, MaxAngleX);
        thrown.SetRotation(Euler(pitch, Random::Range(0.0f, 360.0f), 0));
        if (const Ref<Body> body = minion.Rigidbody()) {
            // Clears any speed left on the pooled body, so that the throw depends on the impulse
            // alone.
            body->SetVelocity(kZero);
            body->SetKinematic(true);
            body->SetKinematic(false);
            // The impulse follows the heading set above, so the rotation must come first. It is
            // divided by mass: 30 on a body of mass 2 adds 15 units per second.
            body->AddForce(thrown.Forward() * ExplosionEnemiesForce, ForceMode::Impulse);
        }
        co_await Seconds(timeToGenerateEnemyPerSpawn_AfterDeadBoss);
    }
}

} // namespace brumvex
