/*
 * Checks how enemies enter a level: the generator sends waves through spawn points, limited by the
 * level's ceiling and by the kills its stage still needs, and keeps the list of actors that cars
 * look at. Levels are written as short YAML texts, so one test can vary the wave, the goal or the
 * points alone. The spawn point is also tested by itself, where StartSpawn places a car and opens
 * the gate and EndSpawn shuts it. Most checks depend on elapsed time, so the run lengths are
 * chosen just before or after a known delay.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "game/level/actors/SpawnEnemyPoint.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "tests/game/level/LevelOnPlayground.h"

namespace brumvex {
namespace {

/// One stage whose goal is `kills` kills, and one wave of rats.
std::string KillsStage(int kills, const std::string& wave)
{
    // The doubled braces come out of fmt::format as single ones; the two plain pairs take the kill
    // target and the wave. MaxEnemyOnLevel is the ceiling of three that the wave test counts on.
    return fmt::format(R"(Level: 2
LevelId: 2
MaxEnemyOnLevel: 3
Stages:
  - Missions:
      - {{MissionType: EnemyKilled, TargetCount: {}, unUniqueWinRewards: [[ResourcesType.Ruby, 1]]}}
Waves:
  - {}
)",
                       kills, wave);
}

// The dot makes the point's own object the place where cars appear, 20 units along z.
constexpr const char* kPoint = "position: [0, 0.6, 20]\nSpawnEnemyPoint: {PointIndex: 1, SpawnPoint: .}";

TEST(EnemyGenerator, SendsItsWaveUpToTheCeilingAndHuntsThePlayer)
{
    LevelOnPlayground scene(KillsStage(20, "{SecToStartWave: 1, SecToNextCar_inWave: 0.5, EnemyCount: 5, "
                                           "Enemies: [[enemy_01_01, 100]]}"),
                            kPoint);
    ASSERT_TRUE(scene.level->Player);
    scene.Open();
    // The wave starts after 1 s and sends a car every 0.5 s, so three are out at about 2 s. The
    // remaining 4 s give them time to reach the player, and would let a fourth come if the ceiling
    // did not hold.
    scene.engine.Run(6);
    const std::vector<Ref<Car_Enemy>>& enemies = scene.generator->GetAllEnemies();
    ASSERT_EQ(enemies.size(), 3u) << "no more than the level's ceiling";
    for (const Ref<Car_Enemy>& enemy : enemies) {
        EXPECT_TRUE(enemy->IsActive());
        EXPECT_LT(Distance(enemy->Position(), scene.Player().Position()), 10) << "they drive at the player";
    }
}

TEST(EnemyGenerator, ARescanCountsThePlacedEnemiesOnce)
{
    // Two rats stand in the scene, and the stage ends after three kills: one more may come.
    LevelOnPlayground scene(KillsStage(3, "{SecToStartWave: 1, SecToNextCar_inWave: 0.2, EnemyCount: 5, "
                                          "Enemies: [[enemy_01_01, 100]]}"),
                            kPoint);
    for (const float x : {-8.0f, 8.0f}) {
        Object& rat = Instantiate(Template("enemies/rat"), Vec3(x, 0.6f, 14));
        rat.SetActive(true);
    }
    scene.generator->ReScanEnemies();
    scene.generator->ReScanEnemies();
    scene.Open();
    scene.engine.Run(4);
    // Two placed rats and one from the wave make three. Had the two scans entered each rat twice,
    // the count would already stand at four.
    EXPECT_EQ(scene.generator->GetEnemyCount(), 3);
}

TEST(EnemyGenerator, AnEmptyWaveNeitherHangsNorSpawns)
{
    struct Case {
        const char* wave;
        bool generate;
    };
    // Three separate reasons for sending nothing: a wave of no cars, a generator that is switched
    // off, and a wave with no enemy type to draw.
    for (auto [wave, generate] : {Case{"{SecToStartWave: 0, EnemyCount: 0, Enemies: [[enemy_01_01, 100]]}", true},
                                  Case{"{SecToStartWave: 0, EnemyCount: 2, Enemies: [[enemy_01_01, 100]]}", false},
                                  Case{"{SecToStartWave: 0, EnemyCount: 2, Enemies: []}", true}}) {
        LevelOnPlayground scene(KillsStage(5, wave), kPoint);
        // Set before the level opens, because these waves start at 0 s.
        scene.generator->GenerateEnemy = generate;
        scene.Open();
        scene.engine.Run(1);
        EXPECT_EQ(scene.generator->GetEnemyCount(), 0) << wave;
    }
}

TEST(EnemyGenerator, HoldsTheWaveCountdownInThePause)
{
    LevelOnPlayground scene(KillsStage(5, "{SecToStartWave: 2, SecToNextCar_inWave: 0, EnemyCount: 1, "
                                          "Enemies: [[enemy_01_01, 100]]}"),
                            kPoint);
    scene.Open();
    Game::SetIsPause(true);
    // The pause outlasts the whole 2 s countdown, so a countdown that ran on would already have
    // sent its car.
    scene.engine.Run(3);
    EXPECT_EQ(scene.generator->GetEnemyCount(), 0);
    Game::SetIsPause(false);
    // Long enough for the full 2 s even if nothing was counted before the pause.
    scene.engine.Run(2.5f);
    EXPECT_EQ(scene.generator->GetEnemyCount(), 1);
}

TEST(EnemyGenerator, TheCarsListOfActorsFollowsEveryArrivalAndDeathAtOnce)
{
    // The list is kept through a frame; whoever comes or dies in it must still show at once.
    LevelOnPlayground scene(KillsStage(20, "{SecToStartWave: 600, EnemyCount: 1, Enemies: [[enemy_01_01, 100]]}"),
                            "children:\n  Civil: {extends: civils/duckling, position: [3, 0.6, 3]}");
    scene.Open();
    const ActorSource actors = scene.generator->CarActorSource();
    // The source is called anew for each question, and a count of exactly one also catches an
    // actor listed twice.
    const auto lists = [&](const IActor& actor) { return std::ranges::count(actors(), &actor) == 1; };
    ASSERT_EQ(scene.civils->GetAllCivils().size(), 1u);
    Car_Civil& civil = *scene.civils->GetAllCivils()[0];
    EXPECT_TRUE(lists(scene.Player()));
    EXPECT_TRUE(lists(civil));

    // The stage's own wave is 600 s away, so the only newcomer is the one made here.
    const Ref<Car_Enemy> rat =
        scene.generator->CreateEnemyByType(Pool::Enemy::enemy_01_01, Vec3(0, 0.6f, 12), kNoRotation);
    ASSERT_TRUE(rat);
    EXPECT_TRUE(lists(*rat)) << "the newcomer";
    rat->GetDmgByType({}, DamageType::Bomb, 1000, {});
    // No frame passes between the blow and the question, so the death itself has to make the kept
    // list out of date.
    EXPECT_FALSE(lists(*rat)) << "the dead enemy";
    civil.GetDmgByType({}, DamageType::Bomb, 1000, {});
    EXPECT_FALSE(lists(civil)) << "the dead civil";
    EXPECT_TRUE(lists(scene.Player()));
}

// Only the car that starts the opening waits for it: one that comes while the gate opens, or stands open, goes out at
// once, and lets out the one before it.
TEST(SpawnEnemyPoint, AClosedGateHoldsTheCarThatOpensItAndLetsEveryLaterOneOutAtOnce)
{
    TestEngine engine;
    SpawnEnemyPoint& point =
        *engine.Spawn("position: [0, 0.6, 20]\nSpawnEnemyPoint: {SpawnPoint: .}").Get<SpawnEnemyPoint>();
    // Cars are handed over switched off, because switching them on is how the point lets them out.
    const auto car = [] {
        Object& made = Object::Create("car");
        made.SetActive(false);
        return Ref<Object>(made);
    };
    const Ref<Object> first = car();
    const Ref<Object> second = car();
    point.StartSpawn(*first);
    // The car is moved to the point at once; only its release waits for the gate.
    EXPECT_EQ(first->Position(), Vec3(0, 0.6f, 20));
    engine.Run(1);
    EXPECT_FALSE(first->IsActive()) << "the gate is still opening";
    point.StartSpawn(*second);
    EXPECT_TRUE(first->IsActive()) << "the newcomer makes room";
    EXPECT_TRUE(second->IsActive()) << "a second car at an opening gate";
    // Together with the second above this makes 1.6 s, past the opening of about 1.5 s, so the
    // gate now stands open.
    engine.Run(0.6f);

    // Open, a car goes out at once; closed again, the gate holds the next for the whole opening.
    const Ref<Object> third = car();
    point.StartSpawn(*third);
    EXPECT_TRUE(third->IsActive());
    point.EndSpawn();
    engine.Run(0.5f);
    const Ref<Object> fourth = car();
    // A full opening is due again: at 1.4 s the car is still held, and at 1.6 s it is out.
    point.StartSpawn(*fourth);
    engine.Run(1.4f);
    EXPECT_FALSE(fourth->IsActive());
    engine.Run(0.2f);
    EXPECT_TRUE(fourth->IsActive());
}

// The gate of a level swings its doors open while it releases a wave, and shuts them once the wave is out.
TEST(SpawnEnemyPoint, OpensTheDoorsOfItsGateAndShutsThemAgain)
{
    TestEngine engine;
    Object& spawn = engine.Spawn(R"(SpawnEnemyPoint: {SpawnPoint: Exit, StartSpawn_Animator: Gate}
children:
  Gate: {extends: gate}
  Exit: {position: [0, 0.6, 3]})");
    SpawnEnemyPoint& point = *spawn.Get<SpawnEnemyPoint>();
    const Ref<Object> gate = spawn.FindChild("Gate");
    ASSERT_TRUE(gate && gate->Get<Animator>());
    // Reads a door's turn relative to the gate, in degrees, so the gate's own place in the level
    // does not matter.
    const auto turn = [&](const char* door) { return gate->FindDescendant(door)->LocalEulerAngles().y; };
    const float shutRight = turn("DoorRight");
    const float shutLeft = turn("DoorLeft");

    Object& car = Object::Create("car");
    car.SetActive(false);
    point.StartSpawn(car);
    // The same 1.6 s as in the test above, so the car must be out and the doors open together.
    engine.Run(1.6f);
    EXPECT_TRUE(car.IsActive());
    EXPECT_TRUE(gate->Get<Animator>()->GetBool("is_ON"));
    // The absolute difference lets each door swing to either side.
    EXPECT_GT(std::abs(turn("DoorRight") - shutRight), 60) << "the doors stand open as the car goes out";
    EXPECT_GT(std::abs(turn("DoorLeft") - shutLeft), 60);

    point.EndSpawn();
    // The doors need time to swing back, so their angles are compared only after 1.5 s, with one
    // degree allowed.
    engine.Run(1.5f);
    EXPECT_FALSE(gate->Get<Animator>()->GetBool("is_ON"));
    EXPECT_NEAR(turn("DoorRight"), shutRight, 1);
    EXPECT_NEAR(turn("DoorLeft"), shutLeft, 1);
}

TEST(EnemyGenerator, ABossWithoutSpawnPointsWaitsAtTheGenerator)
{
    // No scene text is passed, so the level has no spawn point at all.
    LevelOnPlayground scene(R"(Level: 2
LevelId: 2
Stages:
  - Missions:
      - {MissionType: BossKilled, TargetCount: 1, BossType: Car_Enemy_Boss_01, unUniqueWinRewards: [[ResourcesType.Ruby, 1]]}
Waves:
  - {SecToStartWave: 30, EnemyCount: 1, Enemies: [[enemy_01_01, 100]]}
)");
    scene.Open();
    scene.engine.Run(0.5f);
    // The lack of points is reported once as an error, yet the boss must still be made.
    const std::vector<std::string> errors = scene.engine.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("_gnrPoints = 0"), std::string::npos);
    ASSERT_TRUE(scene.generator->GetBoss());
    // The wave is due only after 30 s, so the one enemy counted is the boss.
    EXPECT_EQ(scene.generator->GetEnemyCount(), 1);
}

} // namespace
} // namespace brumvex
