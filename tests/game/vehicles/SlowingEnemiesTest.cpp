/*
 * Parks the player and three enemies at set places and checks which enemies count as slowed. No
 * car drives, so the distances and angles hold throughout. The player's look ahead is tried first,
 * and its turbo jaws are then judged on the two enemies that the look ahead left alone.
 */
#include "game/core/toolkit/PoolV2.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/player/Car_Player_TurboBite.h"
#include "tests/game/level/LevelOnPlayground.h"

namespace brumvex {
namespace {

TEST(PlayerSlowsEnemies, ThoseJustAheadAndWhileTheTurboJawsGlowEveryOne)
{
    LevelOnPlayground scene(QuietLevel());
    scene.Open();
    Car_Player& player = scene.Player();
    player.CanGo = false;
    scene.engine.RunFrames(2);
    const Vec3 at = player.Position();
    const auto standingEnemy = [&](Vec3 position) {
        const Ref<Car_Enemy> car = PoolV2::Instance().Enemies.Get(Pool::Enemy::enemy_01_01);
        car->Owner().SetPose(position, player.Owner().Rotation());
        car->Owner().SetActive(true);
        scene.generator->AddEnemy(*car, false);
        car->SetDriveController(std::make_unique<DriveDontDoAnyThink>());
        car->CanGo = false;
        return car;
    };
    // Eight units ahead is inside both limits. Eight units to the side fails by its angle of 90
    // degrees, and 20 ahead fails by its distance.
    const Ref<Car_Enemy> ahead = standingEnemy(at + player.Forward() * 8.0f);
    const Ref<Car_Enemy> aside = standingEnemy(at + player.Owner().Right() * 8.0f);
    const Ref<Car_Enemy> far = standingEnemy(at + player.Forward() * 20.0f);

    // It looks ahead in every sixth physics step: within 14 units and 50 degrees.
    scene.engine.Run(0.2f);
    EXPECT_TRUE(ahead->IsDecelerating());
    EXPECT_FALSE(aside->IsDecelerating());
    EXPECT_FALSE(far->IsDecelerating());

    // Open turbo jaws slow every enemy, until they have faded after closing.
    Car_Player_TurboBite& jaws = *player.TurboBite;
    jaws.Show();
    // No step runs after Show, so the slowing has to begin at once.
    EXPECT_TRUE(aside->IsDecelerating());
    EXPECT_TRUE(far->IsDecelerating());
    scene.engine.Run(0.5f);
    jaws.Hide();
    scene.engine.Run(0.2f);
    EXPECT_TRUE(far->IsDecelerating()) << "while they fade";
    scene.engine.Run(1);
    EXPECT_FALSE(aside->IsDecelerating());
    EXPECT_FALSE(far->IsDecelerating());
}

} // namespace
} // namespace brumvex
