/*
 * Takes the train boss from the enemy pool, hands it to the level's generator and lets it ride a
 * looped way. The first half checks its speed and the spacing of its wagons. The second half
 * destroys one wagon and reads the loss off the shared health bar.
 */
#include "game/core/toolkit/PoolV2.h"
#include "game/vehicles/train/AbstractWagon.h"
#include "game/vehicles/train/CarBossTrain.h"
#include "tests/game/level/LevelOnPlayground.h"

namespace brumvex {
namespace {

// A looped way round the playground's square, at the height of the train's middle.
constexpr const char* kWay = R"(children:
  Way:
    SmoothWayMono: {_wayPointsTransforms: [P1, P2, P3, P4], _isLooping: true, _countPointsPerUnit: 20}
    CarBossTrainDriveHandler: {_smoothWayMono: .}
    children:
      P1: {position: [-28, 0.9, -20]}
      P2: {position: [28, 0.9, -20]}
      P3: {position: [28, 0.9, 20]}
      P4: {position: [-28, 0.9, 20]})";

TEST(CarBossTrain, RidesItsWayWithItsWagonsBehindAndOneBarForAll)
{
    LevelOnPlayground scene(QuietLevel(), kWay);
    scene.Open();
    const Ref<CarBossTrain> train = PoolV2::Instance().Enemies.Get(Pool::Enemy::Car_Enemy_Boss_05).As<CarBossTrain>();
    ASSERT_TRUE(train);
    train->Owner().SetActive(true);
    scene.generator->AddEnemy(*train, false);
    ASSERT_EQ(train->Wagons().size(), 3u);

    scene.engine.Run(0.5f);
    const Vec3 start = train->Position();
    scene.engine.Run(2);
    // Eight units a second, along the way.
    EXPECT_NEAR(Distance(start, train->Position()), 16, 2);
    // Each wagon is measured from the one before it, not from the engine, so ahead moves back
    // along the train.
    Vec3 ahead = train->Position();
    for (const Ref<AbstractWagon>& wagon : train->Wagons()) {
        EXPECT_FALSE(wagon->Owner().Parent()) << "each wagon moves by itself";
        EXPECT_NEAR(Distance(ahead, wagon->Position()), train->offsetBeetwenWagons, 0.3f);
        ahead = wagon->Position();
    }

    // Its bar counts the wagons' health with the engine's.
    Object& fill = *train->Owner().FindDescendant("Bar/Frame/Fill");
    EXPECT_FLOAT_EQ(fill.LocalScale().x, 1);
    const Ref<AbstractWagon> last = train->Wagons().back();
    last->TakeDamage({}, DamageType::Bomb, last->hp.Max());
    EXPECT_TRUE(last->IsDeath());
    // This takes all three wagons to have the same maximum. With 100 for the engine and 50 a
    // wagon, full is 250, and losing one wagon leaves the bar at 200 / 250 = 0.8.
    const float full = train->HP_StartPoints + 3 * last->hp.Max();
    EXPECT_NEAR(fill.LocalScale().x, (full - last->hp.Max()) / full, 1e-4f);
}

} // namespace
} // namespace brumvex
