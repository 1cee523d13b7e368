/*
 * Drives enemies through a live playground level, frame by frame, and checks what they do rather
 * than how they are built. Most tests take a car from the shared pool, give it a pose, switch it
 * on, hand it to the level's generator and then run the engine. Switching a car off is what puts
 * it back in the pool, so the reuse tests rely on getting the same object again. The last test
 * instantiates a turret from a template instead and lets the player's car drive into it.
 */
#include "engine/animation/Animator.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/drive/AbstractDrive.h"
#include "game/vehicles/enemies/AlienTurret.h"
#include "game/vehicles/enemies/WeaponCars.h"
#include "tests/game/level/LevelOnPlayground.h"

namespace brumvex {
namespace {

// Each kind gets a level of its own, so no enemy meets one left over from the case before. A kind
// the pool cannot supply ends the whole test at the ASSERT, while the other checks only record a
// failure and let the remaining kinds run.
TEST(Enemies, EveryKindComesFromItsPoolAndHunts)
{
    struct Case {
        Pool::Enemy kind;
        ActorType type;
        bool hunts; ///< It closes on the player by itself
    };
    using E = Pool::Enemy;
    using A = ActorType;
    for (auto [kind, type, hunts] : {
             Case{E::enemy_00_01, A::Enemy, true},
             Case{E::enemy_00_02, A::Enemy, true},
             Case{E::enemy_01_01, A::Enemy, true},
             Case{E::enemy_01_02, A::Enemy, true},
             Case{E::enemy_01_03, A::Enemy, true},
             Case{E::enemy_02_01, A::Enemy, true},
             Case{E::enemy_02_02, A::Enemy, true},
             Case{E::enemy_02_03, A::Enemy, true},
             Case{E::enemy_03_01, A::Enemy, true},
             Case{E::enemy_03_02, A::Enemy, true},
             Case{E::enemy_03_03, A::Enemy, true},
             Case{E::enemy_01_01_minion, A::Minion, true},
             Case{E::Car_Enemy_Accelerator, A::Enemy, false},
             Case{E::Car_Enemy_Acid, A::Enemy, true},
             Case{E::Car_Enemy_Alternator, A::Enemy, true},
             Case{E::Car_Enemy_Ash, A::Enemy, true},
             Case{E::Car_Enemy_Catapult_01, A::Enemy, true},
             Case{E::Car_Enemy_Catapult_02, A::Enemy, true},
             Case{E::Car_Enemy_Catapult_03, A::Enemy, true},
             Case{E::Car_Enemy_Boss_01, A::Boss, true},
             Case{E::Car_Enemy_Boss_02, A::Boss, true},
             Case{E::Car_Enemy_Boss_03, A::Boss, true},
             Case{E::Car_Enemy_Boss_04, A::Boss, true},
             Case{E::Car_Enemy_Boss_05, A::Boss, false},
         }) {
        LevelOnPlayground scene(QuietLevel());
        scene.Open();
        const Ref<Car_Enemy> car = PoolV2::Instance().Enemies.Get(kind);
        ASSERT_TRUE(car) << EnumName(kind);
        EXPECT_EQ(car->CurrentActorType(), type) << EnumName(kind);
        // The pose is set while the car is still off, so that it is already in place when it
        // wakes.
        car->Owner().SetPose({14, 1.2f, 10}, Euler(0, -90, 0));
        car->Owner().SetActive(true);
        scene.generator->AddEnemy(*car, false);

        const float start = Distance(car->Position(), scene.Player().Position());
        float nearest = start;
        for (int frame = 0; frame < 6 * 60 && car && car->IsActive(); ++frame) {
            scene.engine.RunFrames(1);
            // The reference is tested again because the car may be gone after the step. Distances
            // count only while it lives, so a wreck sliding towards the player proves nothing.
            if (car && !car->IsDeath())
                nearest = std::min(nearest, Distance(car->Position(), scene.Player().Position()));
        }
        // The nearest distance begins at the starting one, so a hunter that never moves fails
        // here. For the kinds that do not hunt, only the actor type and the logged errors are
        // checked.
        if (hunts) {
            EXPECT_LT(nearest, 7) << EnumName(kind) << " from " << start;
        }
        // Their weapons fire from pools that may not hold every kind yet, and the train has no way to ride here.
        for (const std::string& error : scene.engine.TakeErrors()) {
            if (error.find("Undefined Type") == std::string::npos && error.find("no way to drive") == std::string::npos)
                ADD_FAILURE() << EnumName(kind) << ": " << error;
        }
    }
}

TEST(Enemies, EveryKindReturnsToItsPoolWhenSwitchedOff)
{
    LevelOnPlayground scene(QuietLevel());
    for (const Pool::Enemy kind : {Pool::Enemy::enemy_01_01, Pool::Enemy::Car_Enemy_Boss_02}) {
        const Ref<Car_Enemy> first = PoolV2::Instance().Enemies.Get(kind);
        first->Owner().SetActive(true);
        scene.engine.RunFrames(2);
        first->Owner().SetActive(false);
        EXPECT_FALSE(first->IsUsing()) << EnumName(kind);
        // Asking again for the same kind must yield the very same object, which shows that the car
        // was reused and no second one made.
        EXPECT_EQ(PoolV2::Instance().Enemies.Get(kind), first) << EnumName(kind);
    }
}

TEST(Enemies, ALifeFromThePoolStartsWholeAndUnslowed)
{
    LevelOnPlayground scene(QuietLevel());
    scene.Open();
    const Ref<Car_Enemy> rat = PoolV2::Instance().Enemies.Get(Pool::Enemy::enemy_01_01);
    // Read before any damage, as the measure for the reused car further down.
    const float templateHp = rat->HP_StartPoints;
    rat->Owner().SetPose({20, 0.6f, 20}, Quat());
    rat->Owner().SetActive(true);
    scene.generator->AddEnemy(*rat, false);
    scene.engine.RunFrames(2);

    // Slowed by a turbo bite and eaten in this life,
    rat->DoDeceleration(0.5f);
    // Twice the starting health, so that one bite is sure to kill.
    rat->GetDmgByType({}, DamageType::Eat, templateHp * 2, {});
    ASSERT_TRUE(rat->IsDeath());
    // The dead car stays active for its death delay and is then switched off, which returns it to
    // the pool; the extra 0.2 s steps past that moment.
    scene.engine.Run(rat->DeathDelay_Sec + 0.2f);
    ASSERT_FALSE(rat->Owner().IsActive());

    // it comes back from the pool whole and at its own pace.
    const Ref<Car_Enemy> again = PoolV2::Instance().Enemies.Get(Pool::Enemy::enemy_01_01);
    // The checks below mean something only if this is the car that was slowed and killed.
    ASSERT_EQ(again, rat);
    again->Owner().SetActive(true);
    scene.generator->AddEnemy(*again, false);
    EXPECT_FALSE(again->IsDeath());
    EXPECT_EQ(again->HP_CurrentPoints, templateHp);
    EXPECT_FALSE(again->IsDecelerating());
}

/// A controller that only reports a distance.
struct DistanceOnly : DriveDontDoAnyThink {
    explicit DistanceOnly(float distance) { DistToTarget = distance; }
};

TEST(Enemies, EaseOffOnlyWhenNearerThanTheirLimitToTheTarget)
{
    LevelOnPlayground scene(QuietLevel());
    scene.Open();
    const Ref<Car_Enemy> rat = PoolV2::Instance().Enemies.Get(Pool::Enemy::enemy_01_01);
    rat->Owner().SetPose({20, 0.6f, 20}, Quat());
    rat->Owner().SetActive(true);
    scene.generator->AddEnemy(*rat, false);
    scene.engine.RunFrames(2);
    const float normal = rat->SpeedAcseleration;

    struct Case {
        float distance;
        float share; ///< Of its normal acceleration
    };
    // The order matters, since one car runs through all the cases. At 2 it drops to 0.3 of its
    // normal acceleration and at 2.7 it has all of it, so its limit lies between them. A distance
    // of -1 changes nothing: after 2.7 the share stays 1, and after the second 2 it stays 0.3.
    for (auto [distance, share] : {Case{2, 0.3f}, Case{2.7f, 1}, Case{-1, 1}, Case{2, 0.3f}, Case{-1, 0.3f}}) {
        rat->SetDriveController(std::make_unique<DistanceOnly>(distance));
        scene.engine.Run(0.1f);
        EXPECT_FLOAT_EQ(rat->SpeedAcseleration, normal * share) << distance << " keeps what it had when unmeasured";
    }
}

TEST(Enemies, TheEelsJawsAreChargedWhileItsShockerIsReady)
{
    LevelOnPlayground scene(QuietLevel());
    scene.Open();
    const Ref<CarAlternator> eel =
        PoolV2::Instance().Enemies.Get(Pool::Enemy::Car_Enemy_Alternator).As<CarAlternator>();
    ASSERT_TRUE(eel);
    eel->Owner().SetPose({0, 1.2f, 20}, Euler(0, 180, 0));
    eel->Owner().SetActive(true);
    scene.generator->AddEnemy(*eel, false);
    scene.engine.RunFrames(2);
    EXPECT_TRUE(eel->EatAnimator->GetBool("is_ACTIVE")) << "it starts charged";

    // It strikes the first car in reach and recharges.
    bool struck = false;
    const Tracked listener;
    eel->GetShocker()->onUse.Add(&listener, [&struck](Car&) { struck = true; });
    // The loop ends on the frame of the strike, so the flag is read before the shocker has had
    // time to recharge.
    for (int frame = 0; frame < 6 * 60 && !struck; ++frame)
        scene.engine.RunFrames(1);
    ASSERT_TRUE(struck);
    EXPECT_FALSE(eel->EatAnimator->GetBool("is_ACTIVE"));
}

// The two cases differ only in whether the level was opened before the minion was switched on and
// added, or after.
TEST(Enemies, AMinionGoesOffAtTheEndOfItsFuseOnlyIfItWasLitInPlay)
{
    for (const bool litInPlay : {true, false}) {
        LevelOnPlayground scene(QuietLevel());
        if (litInPlay)
            scene.Open();
        const Ref<Car_Enemy> tick = PoolV2::Instance().Enemies.Get(Pool::Enemy::enemy_01_01_minion);
        tick->MaxSpeed = 0; // It waits far from everyone.
        tick->Owner().SetPose({30, 0.6f, 30}, Quat());
        tick->Owner().SetActive(true);
        scene.generator->AddEnemy(*tick, false);
        scene.Open();
        // Stops half a second short of the fuse's end, and the next run goes half a second past
        // it: with a fuse of 3 s, the checks would fall at 2.5 s and 3.5 s.
        scene.engine.Run(tick->timeToBoom - 0.5f);
        EXPECT_FALSE(tick->IsDeath()) << litInPlay;
        scene.engine.Run(1);
        EXPECT_EQ(tick->IsDeath(), litInPlay) << "its own blast ends it";
    }
}

TEST(AlienTurret, BreaksWhenACarRunsIntoItWhateverItsHealth)
{
    // The player's car sets off along +z, straight at it.
    LevelOnPlayground scene(QuietLevel());
    scene.Open();
    const Ref<AlienTurret> turret = Instantiate(Template("enemies/alien-turret"), Vec3(0, 0, 6)).Get<AlienTurret>();
    ASSERT_TRUE(turret);
    float healthBeforeTheBreak = 0;
    for (int frame = 0; frame < 3 * 60 && turret && !turret->IsDeath(); ++frame) {
        // Sampled before each step, so it ends up holding the health from just before the step
        // that broke the turret. The turret may be gone afterwards and could not be asked then.
        healthBeforeTheBreak = turret->hp.Current();
        scene.engine.RunFrames(1);
    }
    EXPECT_TRUE(!turret || turret->IsDeath()) << "it broke, and went";
    // Health still at 150 shows that the collision broke it, not damage that had worn it down. If
    // the loop never ran, the initial 0 would fail here.
    EXPECT_FLOAT_EQ(healthBeforeTheBreak, 150);
}

} // namespace
} // namespace brumvex
