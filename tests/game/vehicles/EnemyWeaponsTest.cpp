#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/vehicles/enemies/CarBossChafer.h"
#include "game/vehicles/enemies/CarBossScorpion.h"
#include "game/vehicles/enemies/WeaponCars.h"
#include "tests/game/level/LevelOnPlayground.h"

namespace brumvex {
namespace {

/// An enemy of that kind at the middle of the playground, facing +z, and the player's car standing where it is put.
template <class T>
struct StandOff {
    LevelOnPlayground scene{QuietLevel()};
    Ref<T> car;

    explicit StandOff(Pool::Enemy kind)
    {
        scene.Open();
        scene.Player().MaxSpeed = 0.01f;
        car = PoolV2::Instance().Enemies.Get(kind).template As<T>();
        // It stays where it is, and as it is turned.
        car->MaxSpeed = 0.01f;
        car->CanTurn = false;
        car->Owner().SetPose({0, 0.6f, 0}, Quat());
        car->Owner().SetActive(true);
        scene.generator->AddEnemy(*car, false);
    }

    void PutPlayer(Vec3 at, float heading = 0)
    {
        scene.Player().Owner().SetPose(at + Vec3(0, 0.6f, 0), Euler(0, heading, 0));
        scene.engine.RunFrames(12);
    }
};

TEST(CarCatapult, ThrowsOnlyAtWhatIsInReachAndInItsSector)
{
    struct Case {
        Vec3 player;
        bool target;
    };
    // Its reach is 18, its sector 40 degrees to either side.
    for (auto [player, target] : {Case{{0, 0, 10}, true}, Case{{5, 0, 10}, true}, Case{{0, 0, -10}, false},
                                  Case{{10, 0, 10}, false}, Case{{0, 0, 18}, false}}) {
        StandOff<CarCatapult> scene(Pool::Enemy::Car_Enemy_Catapult_01);
        scene.PutPlayer(player);
        EXPECT_EQ(bool(scene.car->TryFindTargetInRadiusThrow()), target) << player.x << "," << player.z;
    }
}

TEST(CarBossChafer, LungesOnlyWithAClearRunAtMiddleDistance)
{
    struct Case {
        Vec3 player;
        bool wall;
        bool clear;
    };
    for (auto [player, wall, clear] :
         {Case{{0, 0, 10}, false, true}, Case{{0, 0, 10}, true, false}, Case{{0, 0, 5.5f}, false, true},
          Case{{0, 0, 4}, false, false}, Case{{0, 0, 16}, false, false}, Case{{4, 0, 10}, false, false}}) {
        StandOff<CarBossChafer> scene(Pool::Enemy::Car_Enemy_Boss_04);
        if (wall)
            scene.scene.engine.Spawn(
                "position: [0, 1, 7.5]\ntag: SaticObject\nlayer: 11\nBoxCollider: {size: [6, 2, 0.4]}");
        scene.PutPlayer(player);
        EXPECT_EQ(scene.car->HasClearRun(), clear) << player.x << "," << player.z << (wall ? " behind a wall" : "");
    }
}

TEST(CarBossChafer, ItsJawsSwellDimTheLightToTheirOwnFloorAndCloseAtOnce)
{
    StandOff<CarBossChafer> scene(Pool::Enemy::Car_Enemy_Boss_04);
    scene.PutPlayer({0, 0, 30});
    CarBoss_TurboBite& jaws = *scene.car->turboBiteSystem;
    Level_Controller& level = *scene.scene.level;
    const float daylight = level.GetLightStart();
    const float closed = jaws.jawLeft_Transform->LocalScale().x;

    jaws.Show();
    scene.scene.engine.Run(2);
    ASSERT_TRUE(jaws.IsBiting());
    EXPECT_NEAR(level.GetLightStart(), 0.35f, 0.01f) << "the chafer's floor, not the player's 0.25";
    EXPECT_GT(jaws.jawLeft_Transform->LocalScale().x, closed + 1.5f);
    EXPECT_NEAR(jaws.jawRight_Transform->LocalScale().x, jaws.jawLeft_Transform->LocalScale().x, 1e-4f);
    EXPECT_NEAR(jaws.jawMaterial->color.a, 1, 0.01f);
    EXPECT_TRUE(jaws.biteAnimator->GetBool("is_ON"));

    // Unlike the player's, the chafer's jaws are drawn in the moment they close, while their glow still fades.
    jaws.Hide();
    EXPECT_FALSE(jaws.biteAnimator->GetBool("is_ON"));
    scene.scene.engine.RunFrames(2);
    EXPECT_GT(jaws.jawMaterial->color.a, 0.5f);
    scene.scene.engine.Run(1);
    EXPECT_NEAR(level.GetLightStart(), daylight, 1e-4f);
    EXPECT_NEAR(jaws.jawLeft_Transform->LocalScale().x, closed, 1e-4f);
    EXPECT_NEAR(jaws.jawMaterial->color.a, 0, 0.01f);
}

TEST(CarBossScorpion, AimsAheadOfAFarTargetInItsConeAndStraightOnOutsideIt)
{
    struct Case {
        float bearing; ///< Of the player, degrees from the scorpion's heading
        float distance;
        Vec3 aim; ///< Relative to the player, who heads along +x; or, outside the cone, to the scorpion
        bool ahead;
    };
    for (auto [bearing, distance, aim, ahead] : {Case{0, 12, {10, 0, 0}, false}, Case{0, 9, kZero, false},
                                                 Case{44, 12, {10, 0, 0}, false}, Case{46, 12, {0, 0, 12}, true}}) {
        StandOff<CarBossScorpion> scene(Pool::Enemy::Car_Enemy_Boss_02);
        scene.PutPlayer(AngleAxis(bearing, kUp) * Vec3(0, 0, distance), 90);
        const Vec3 expected = (ahead ? scene.car->Position() : scene.scene.Player().Position()) + aim;
        const Vec3 point = scene.car->AimPoint();
        EXPECT_NEAR(Distance(Flat(point), Flat(expected)), 0, 0.05f) << bearing << " at " << distance;
    }
}

TEST(CarBossScorpion, StingsACarAtItsJawsAndNeverItself)
{
    // The sting strikes down from above its head: a shot at a car it is biting must not meet its own shell, nor
    // its poison hurt it.
    for (const Vec3 player : {Vec3(0, 0, 4.2f), Vec3(1.6f, 0, 4.2f), Vec3(0, 0, 9)}) {
        StandOff<CarBossScorpion> scene(Pool::Enemy::Car_Enemy_Boss_02);
        scene.PutPlayer(player);
        const float playerHealth = scene.scene.Player().HP_CurrentPoints;
        scene.scene.engine.RunFrames(6 * Time::kFramesPerSecond);
        EXPECT_EQ(scene.car->HP_CurrentPoints, scene.car->HP_StartPoints) << player.x << "," << player.z;
        EXPECT_LT(scene.scene.Player().HP_CurrentPoints, playerHealth) << player.x << "," << player.z;
    }
}

} // namespace
} // namespace brumvex
