/*
 * Plays boss fights on a small test level and counts what comes of them: defeats, deaths and the
 * minions thrown. Each scene is built from YAML, opened and then advanced by simulated seconds,
 * while a listener on the generator counts the enemies added. Progress has to be set before the
 * scene opens.
 */
#include "game/core/toolkit/PoolV2.h"
#include "game/level/Missions_Level.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/enemies/CarBossSpider.h"
#include "tests/game/level/LevelOnPlayground.h"

#include <set>

namespace brumvex {
namespace {

/// A boss stage whose mission asks for two defeats, so that the first does not end the run.
std::string BossStage(const std::string& boss)
{
    // Doubled braces come out of fmt as single ones, and the lone pair takes the boss's name. The
    // wave waits 600 seconds, so ordinary enemies stay out of the short run.
    return fmt::format(R"(Level: 2
LevelId: 2
Stages:
  - Missions:
      - {{MissionType: BossKilled, TargetCount: 2, BossType: {}, unUniqueWinRewards: [[ResourcesType.Ruby, 1]]}}
Waves:
  - {{SecToStartWave: 600, EnemyCount: 1, Enemies: [[enemy_01_01, 100]]}}
)",
                       boss);
}

constexpr const char* kPointAndShot = "position: [0, 0.6, 20]\n"
                                      "SpawnEnemyPoint: {PointIndex: 1, SpawnPoint: .}\n"
                                      "children:\n"
                                      "  DefeatShot: {active: false, Cinematic_Boss_Defeat: {}}";

TEST(Bosses, AHandedOverDefeatCountsOnceInItsLifeAndALaterOneDies)
{
    struct Case {
        const char* boss;
        int broods; ///< The spider's last brood is thrown once
        // Says whether the boss had already been defeated in the saved level, which decides
        // between the defeat shot and an ordinary death.
        bool beatenBefore;
    };
    for (auto [boss, broods, beatenBefore] : {Case{"Car_Enemy_Boss_01", 0, false}, Case{"Car_Enemy_Boss_03", 5, false},
                                              Case{"Car_Enemy_Boss_01", 0, true}}) {
        LevelOnPlayground scene(BossStage(boss), kPointAndShot);
        Progress::levels().GetCurrentLevel()->IsKilledBoss = beatenBefore;
        scene.Open();
        // Gives the boss time to appear before it is looked up.
        scene.engine.Run(2);
        const Ref<Car_Enemy> found = scene.generator->GetBoss();
        ASSERT_TRUE(found) << boss;
        Car_Enemy& car = *found;
        int thrown = 0;
        const Tracked counter;
        // Added once the boss is there and before the first hit, so only minions that come from
        // then on are counted.
        scene.generator->onAddedEnemy.Add(
            &counter, [&thrown](Car_Enemy& added) { thrown += added.CurrentActorType() == ActorType::Minion; });

        // The first hit is meant to beat the boss. The other two show that a beaten boss is
        // neither counted again nor throws a second brood: the counter stays at 1 and the spider's
        // minions at 5.
        for (int hit = 0; hit < 3; ++hit) {
            car.GetDmgByType({}, DamageType::Bomb, 10000, {});
            scene.engine.Run(0.2f);
        }
        EXPECT_EQ(scene.level->Missions->GetMission(MissionType::BossKilled)->Counter, 1) << boss;
        EXPECT_EQ(car.IsDeath(), beatenBefore) << "the shot has it the first time, not death";
        EXPECT_EQ(thrown, broods) << boss;
    }
}

TEST(Bosses, TheSpiderSpillsOneToThreeMinionsABurst)
{
    // This text is not formatted, so its braces stand single. A mission about civilians leaves the
    // spider out of the level's goal.
    LevelOnPlayground scene(R"(Level: 2
LevelId: 2
Stages:
  - Missions:
      - {MissionType: CivilKilled, TargetCount: 5, unUniqueWinRewards: [[ResourcesType.Ruby, 1]]}
Waves:
  - {SecToStartWave: 600, EnemyCount: 1, Enemies: [[enemy_01_01, 100]]}
)");
    scene.Open();
    const Ref<Car_Enemy> spider = PoolV2::Instance().Enemies.Get(Pool::Enemy::Car_Enemy_Boss_03);
    // The pooled spider is placed and switched on before the generator learns of it.
    spider->Owner().SetPose({0, 1.2f, 25}, Euler(0, 180, 0));
    spider->Owner().SetActive(true);
    scene.generator->AddEnemy(*spider, false);

    // A burst's minions come a quarter of a second apart, and bursts the spider's own pause apart.
    const auto* boss = dynamic_cast<const CarBossSpider*>(&*spider);
    ASSERT_NE(boss, nullptr);
    std::vector<int> bursts;
    // Lies far enough back that the first minion is sure to open a burst, so back() is never
    // called on an empty list.
    float lastAt = -10;
    const Tracked counter;
    scene.generator->onAddedEnemy.Add(&counter, [&](Car_Enemy& added) {
        if (added.CurrentActorType() != ActorType::Minion)
            return;
        // A gap of over a second opens a new burst: minions at 5.0 and 5.25 share one, and the
        // next at 9.0 starts another. The spider's pause therefore has to be longer than a second.
        if (Time::Now() - lastAt > 1)
            bursts.push_back(0);
        ++bursts.back();
        lastAt = Time::Now();
    });
    // Seven pauses and ten spare seconds leave room for the seven bursts required below.
    scene.engine.Run(boss->timeToGenerateEnemy * 7 + 10);
    ASSERT_GE(bursts.size(), 7u);
    for (const int size : bursts)
        EXPECT_TRUE(size >= 1 && size <= 3) << size;
    // Seven bursts of one size would mean that the size is fixed, so at least two different sizes
    // must occur.
    EXPECT_GT(std::set<int>(bursts.begin(), bursts.end()).size(), 1u) << "the size is drawn anew";
}

} // namespace
} // namespace brumvex
