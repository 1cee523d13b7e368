/*
 * Sets off one trap at a time in a small scene and measures what it does to bodies: the way they
 * are thrown, whether they are frozen, how high and how far they move. Most tests call the trap's
 * own entry point with a contact, car or blast they have chosen, then run the engine so that the
 * effect shows in the body. Traps come either from inline scene text, where the test picks the
 * numbers, or from the templates the levels use. The teeth need a PlaygroundCar because they hold
 * whole cars, while the other tests manage with a bare TestEngine.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/core/toolkit/GameStates.h"
#include "game/level/objects/MoveRightleftObj.h"
#include "game/weapons/OnCollisionDamage.h"
#include "game/weapons/bombs/Bomb.h"
#include "game/weapons/traps/MovingTraps.h"
#include "game/weapons/traps/Trap_BuildingDestroyer.h"
#include "game/weapons/traps/Trap_ExplosionDamage.h"
#include "tests/game/vehicles/PlaygroundCar.h"

namespace brumvex {
namespace {

TEST(OnCollisionDamage, ThrowsTheBodyBackAlongTheContactOnBothAxes)
{
    struct Case {
        Vec3 normal;
        Vec3 thrown; ///< Direction on the ground
    };
    TestEngine engine;
    for (const auto [normal, thrown] :
         {Case{{0, 0, 1}, {0, 0, -1}}, Case{{0, 0, -1}, {0, 0, 1}}, Case{{1, 0, 0}, {-1, 0, 0}}}) {
        // YForce is 0 and the crate has no gravity, so any speed it gains comes from the push
        // along the contact.
        Object& blade = engine.Spawn("BoxCollider: {}\nOnCollisionDamage: {AddForce: true, ForcePower: 10, YForce: 0}");
        Object& crate = engine.Spawn("Body: {gravity: false, mass: 1}\nBoxCollider: {}");
        crate.SetPosition({0, 20, 0});
        // The contact is made by hand, with the blade as the first party and the crate as the
        // second. The crate hangs 20 up, clear of the blade, so no real collision adds a push of
        // its own.
        const Collision collision{*blade.Get<Collider>(), *crate.Get<Collider>(), {{kZero, normal}}, kZero};
        blade.Get<OnCollisionDamage>()->DmgByCollision(collision);
        engine.RunFrames(2);

        const Vec3 velocity = crate.Get<Body>()->Velocity();
        // Only the direction is checked, not the strength: a dot product above 0.99 allows about 8
        // degrees of error. For the normal {0, 0, 1} the crate must fly along {0, 0, -1}, against
        // the normal.
        EXPECT_GT(glm::dot(Normalized(Vec3{velocity.x, 0, velocity.z}), thrown), 0.99f) << normal.x << normal.z;
        // The engine is shared by all three cases, so both objects go before the next pair is
        // spawned in the same places.
        Destroy(Ref<Object>(blade));
        Destroy(Ref<Object>(crate));
    }
}

TEST(Trap_BuildingDestroyer, KnocksTheSameWayWhereverItStands)
{
    TestEngine engine;
    Object& trap = engine.Spawn(R"(
        Trap_BuildingDestroyer: {DynamicTranform: Arm, SphereTransform: Arm/Ball, ForcePower: 100, YForce: 50}
        children: {Arm: {children: {Ball: {position: [0, -3, 0]}}}})");
    const Trap_BuildingDestroyer& ball = *trap.Get<Trap_BuildingDestroyer>();
    const Vec3 nearOrigin = ball.KnockVector();
    trap.SetPosition({400, 0, -300});
    const Vec3 far = ball.KnockVector();

    EXPECT_NEAR(far.x, nearOrigin.x, 1e-3f);
    EXPECT_NEAR(far.z, nearOrigin.z, 1e-3f);
    // The two ground components share ForcePower by their plain sum, not by the length of the
    // vector: 100 and 0 would pass, and so would 60 and 40.
    EXPECT_NEAR(std::abs(nearOrigin.x) + std::abs(nearOrigin.z), 100, 1e-3f);
    // The upward part is the ball's world height plus YForce. Here the ball hangs 3 below a trap
    // at height 0, which gives -3 + 50 = 47. The trap was moved only along x and z, so this part
    // stays the same too.
    EXPECT_NEAR(far.y, ball.SphereTransform->Position().y + 50, 1e-3f);
}

TEST(Trap_BuildingDestroyer, TheLevelsBallThrowsACarClearOfItsSwing)
{
    // The knock is an acceleration for a single physics step, so it must be large to be seen at all.
    constexpr float kSidewaysSpeed = 6; ///< Units/s
    constexpr float kLiftSpeed = 3;     ///< Units/s
    TestEngine engine;
    const Trap_BuildingDestroyer& ball = *engine.Spawn("extends: traps/wrecking-ball").Get<Trap_BuildingDestroyer>();
    engine.RunFrames(1);
    ASSERT_TRUE(ball.SphereTransform);

    // Acceleration times one step is the speed the car gains. If a step lasts 1/60 s, the knock
    // must exceed 360 sideways and 180 upwards to pass.
    const Vec3 speed = ball.KnockVector() * Time::Step();
    EXPECT_GT(Length(Vec3{speed.x, 0, speed.z}), kSidewaysSpeed);
    EXPECT_GT(speed.y, kLiftSpeed);
}

TEST(Trap_ExplosionDamage, GoesOffOnceAndNotAgainForLaterBlasts)
{
    TestEngine engine;
    Object& station =
        engine.Spawn("Trap_ExplosionDamage: {Damage: 100, ContainerToDestroy: Tank}\nchildren: {Tank: {}}");
    Trap_ExplosionDamage& trap = *station.Get<Trap_ExplosionDamage>();
    Object& neighbour = engine.Spawn("layer: 20\nBody: {gravity: false, mass: 1}\nSphereCollider: {}");
    neighbour.SetPosition({2, 0, 0});

    trap.Destruct();
    EXPECT_TRUE(trap.IsSpent());
    engine.RunFrames(2);
    // The first blast must be seen to move the neighbour, or its stillness after the second call
    // would prove nothing.
    ASSERT_GT(Length(neighbour.Get<Body>()->Velocity()), 0.1f);
    // Stopped by hand and free of gravity, the body keeps a velocity of exactly zero unless
    // something pushes it, which is why the last check can compare for equality.
    neighbour.Get<Body>()->SetVelocity(kZero);

    trap.Destruct();
    engine.RunFrames(2);
    EXPECT_EQ(neighbour.Get<Body>()->Velocity(), kZero) << "a spent station threw it again";
}

TEST(Trap_Teeths, HoldsAndLetsGoOfEachCarOnItsOwn)
{
    PlaygroundCar playground({0, 0.6f, 40});
    Object& trap = playground.engine.Spawn(R"(
        Trap_Teeths: {TimeToShow: 0, TimeToHide: 1, SpeedShowing: 90, SpeedHidding: 90, Damage: 5})");
    Trap_Teeths& teeth = *trap.Get<Trap_Teeths>();
    const Ref<Car_Player> first = playground.Add("extends: cars/beetle", {-4, 0.6f, 0});
    const Ref<Car_Player> second = playground.Add("extends: cars/beetle", {4, 0.6f, 0});
    playground.engine.RunFrames(2);
    // One collider serves for both bites; the car passed beside it is what tells them apart.
    Collider& volume = *first->Owner().Get<Collider>();

    teeth.OnTriggerEnter_TrapAction(volume, *first, "Damage");
    playground.engine.Run(0.6f);
    teeth.OnTriggerEnter_TrapAction(volume, *second, "Damage");
    EXPECT_EQ(teeth.HeldCount(), 2);
    EXPECT_TRUE(first->Body_RB->IsKinematic());

    // The first goes 1.25 s after its bite, the second 0.6 s later.
    playground.engine.Run(0.8f);
    // It is now 1.4 s since the first bite, past the 1.25 s hold, but only 0.8 s since the second.
    // After another 0.6 s the second car stands at 1.4 s and must be free as well. A single timer
    // for both cars would fail one of these checks.
    EXPECT_EQ(teeth.HeldCount(), 1);
    EXPECT_FALSE(first->Body_RB->IsKinematic());
    EXPECT_TRUE(second->Body_RB->IsKinematic());
    playground.engine.Run(0.6f);
    EXPECT_EQ(teeth.HeldCount(), 0);
    EXPECT_FALSE(second->Body_RB->IsKinematic());
}

TEST(Trap_Teeths, ShutOnACarPressingIntoThemAndHoldItWhereItStands)
{
    struct Case {
        float x;   ///< Across the jaws, from their middle
        float yaw; ///< Degrees off their length
    };
    // The cases go from the middle of the jaws to 1.2 off it, each offset both straight and turned
    // by 20 degrees.
    for (const auto [x, yaw] : {Case{0, 0}, Case{0, 20}, Case{-0.5f, 0}, Case{-0.5f, -20}, Case{-0.9f, 0},
                                Case{-0.9f, 20}, Case{-1.2f, 0}, Case{-1.2f, -20}}) {
        // The car drives by itself, so a wall past the jaws keeps it in them.
        PlaygroundCar playground({x, 0.6f, 23}, {0, yaw, 0});
        Trap_Teeths& teeth = *playground.engine.Spawn("extends: traps/teeth\nposition: [0, 0, 24]").Get<Trap_Teeths>();
        playground.engine.Spawn("BoxCollider: {size: [8, 3, 1]}\nposition: [0, 1.5, 26.8]");
        playground.engine.Run(1);
        // Taken after a second of running, so that the drop from the spawn height and the drive up
        // to the jaws don't count as movement caused by the teeth.
        const Vec3 start = playground.car->Owner().Position();

        // Without arguments the call starts the teeth closing; the call with a car, in the loop
        // below, makes them bite that car.
        teeth.OnTriggerEnter_TrapAction();
        float highest = start.y;
        float farthest = 0;
        bool bitten = false;
        for (int frame = 0; frame < 240; ++frame) {
            playground.engine.RunFrames(1);
            // The bite is delivered once, on the first frame the teeth are shut; `bitten` keeps
            // later frames from repeating it.
            if (teeth.IsShut() && !bitten) {
                bitten = true;
                teeth.OnTriggerEnter_TrapAction(*playground.car->Owner().Get<Collider>(), *playground.car, "Damage");
            }
            const Vec3 at = playground.car->Owner().Position();
            highest = std::max(highest, at.y);
            // Distance over the ground only, since height has a tighter limit of its own.
            farthest = std::max(farthest, Length(Vec3{at.x - start.x, 0, at.z - start.z}));
        }
        EXPECT_TRUE(bitten) << "at " << x << " turned " << yaw;
        EXPECT_LT(highest - start.y, 0.3f) << "at " << x << " turned " << yaw;
        EXPECT_LT(farthest, 1.5f) << "at " << x << " turned " << yaw;
        EXPECT_TRUE(playground.Upright()) << "at " << x << " turned " << yaw;
    }
}

TEST(Trap_ExplosionDamage, ABombsBlastSetsItOff)
{
    TestEngine engine;
    GameStates::Instance().Add(GameState::Level);
    const Trap_ExplosionDamage& station = *engine.Spawn("extends: traps/station").Get<Trap_ExplosionDamage>();
    Object& bomb = engine.Spawn("Bomb: {Dmg: 50, RadiusCheck: 4}");
    // About 2.53 from the origin, well within the bomb's RadiusCheck of 4.
    bomb.SetPosition({2.5f, 0.4f, 0});
    engine.RunFrames(1);

    bomb.Get<Bomb>()->Boom(false);
    EXPECT_TRUE(station.IsSpent());
    // The station keeps the place of the blast that set it off, not its own position.
    EXPECT_EQ(station.explosionPosition, bomb.Position());
}

TEST(Slider, ShuttlesAcrossItsTrackUntilABombBreaksItForGood)
{
    TestEngine engine;
    GameStates::Instance().Add(GameState::Level);
    Object& slider = engine.Spawn("extends: traps/slider");
    Object& block = *slider.FindDescendant("Block");
    const MoveRightleftObj& box = *block.Get<MoveRightleftObj>();
    float least = block.LocalPosition().x;
    float most = least;
    // Long enough for the block to reach both ends of its track. Positions are local, so the
    // result doesn't depend on where the slider stands.
    for (int frame = 0; frame < 400; ++frame) {
        engine.RunFrames(1);
        least = std::min(least, block.LocalPosition().x);
        most = std::max(most, block.LocalPosition().x);
    }
    EXPECT_NEAR(least, -3.2f, 0.1f);
    EXPECT_NEAR(most, 3.2f, 0.1f);

    Object& bomb = engine.Spawn("Bomb: {Dmg: 100, RadiusCheck: 4}");
    // Placed from the block's world position at this moment, as the block may be anywhere on its
    // track.
    bomb.SetPosition(block.Position() + Vec3(0, 0.4f, 0));
    engine.RunFrames(1);
    bomb.Get<Bomb>()->Boom(false);
    EXPECT_TRUE(box.GetDustructedStatus());
    // Breaking swaps the looks: the whole block is switched off and its scraps are switched on.
    EXPECT_FALSE(block.FindDescendant("Art")->IsActiveSelf());
    EXPECT_TRUE(block.FindDescendant("Scraps")->IsActiveSelf());

    // It finishes the stroke it was on, then stays where it is.
    engine.Run(4);
    const float stopped = block.LocalPosition().x;
    engine.Run(2);
    // Exact equality is meant: a block that still crept along would fail.
    EXPECT_EQ(block.LocalPosition().x, stopped);
}

} // namespace
} // namespace brumvex
