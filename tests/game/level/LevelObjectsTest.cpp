/*
 * Plays level objects in a running game and checks where they end up: the camera rig, a cocoon,
 * flying cargo, things that break, copies left behind on a switch-off, and a cut boss shot. A test
 * spawns its objects from short YAML texts, calls a component's methods to start something, then
 * lets frames or seconds pass before it checks. The fixtures start the action in their
 * constructors, so a test's clock begins there. Where an object is expected to disappear, a `Ref`
 * is taken first, because it turns false with the object while a plain reference would dangle.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/level/CameraController.h"
#include "game/level/Level_Controller.h"
#include "game/level/cinematics/BossCinematics.h"
#include "game/level/objects/Cocoon.h"
#include "game/level/missions/Cargo.h"
#include "game/level/objects/DestructObject.h"
#include "game/level/objects/MoveRightleftObj.h"
#include "tests/game/GameFixture.h"
#include "tests/game/vehicles/PlaygroundCar.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

TEST(CameraController, ABlastShakesTheRigAboutTheFollowedCar)
{
    StartedGame game;
    Object& car = game.Spawn("position: [3, 0, 5]");
    Object& rig = game.Spawn(R"(
        CameraController: {Cam: Cam, ShakeX: 1, SpeedShake: 1}
        children: {Cam: {Camera: {}, MotionBlur: {}}}
    )");
    CameraController& camera = *rig.Get<CameraController>();
    camera.SetTrackObject(Ref<Object>(&car));
    camera.ShakeCamera(2, 0.5f);
    // A second blast while the first shakes adds nothing.
    camera.ShakeCamera(50, 5);

    // A rig that simply sat on the car would also keep within the bounds below, so the flag
    // demands at least one visible offset. The bound of 2 is the first blast's strength; the
    // second blast's 50 would break it.
    bool shook = false;
    for (int frame = 0; frame < 20; ++frame) {
        car.Move({0.5f, 0, 0});
        game.RunFrames(1);
        const Vec3 off = rig.Position() - car.Position();
        EXPECT_LE(std::abs(off.x), 2.0f) << frame;
        EXPECT_LE(std::abs(off.z), 2.0f) << frame;
        EXPECT_FLOAT_EQ(off.y, 0) << frame;
        shook = shook || Length(off) > 0.01f;
    }
    EXPECT_TRUE(shook);

    game.Run(1);
    EXPECT_LT(Distance(rig.Position(), car.Position()), 1e-4f);
}

TEST(CameraController, TheTurboWidensTheViewInASecondAndNarrowsItBackInAnother)
{
    StartedGame game;
    Object& car = game.Spawn("position: [0, 0, 0]");
    Object& rig = game.Spawn(R"(
        CameraController: {Cam: Cam, UseFOV: true, CamFOV_Turbo: 100}
        children: {Cam: {Camera: {fieldOfView: 60}, MotionBlur: {}}}
    )");
    CameraController& camera = *rig.Get<CameraController>();
    const Camera& lens = *rig.FindDescendant("Cam")->Get<Camera>();
    camera.SetTrackObject(Ref<Object>(&car));

    // `after` is the time since the previous row, not since the start. The widening rows therefore
    // look at 0.5, 1 and 2 seconds: 60 + 40 / 2 = 80 half way, then 100, then still 100 because
    // the view must hold.
    struct Case {
        float after;
        float fieldOfView;
    };
    camera.CameraTurbo();
    for (const auto [after, fieldOfView] : {Case{0.5f, 80}, Case{0.5f, 100}, Case{1, 100}}) {
        game.Run(after);
        EXPECT_NEAR(lens.fieldOfView, fieldOfView, 1.5f) << after;
    }
    camera.ReturnCameraToDefaultPos();
    // These rows add up to 1.1 seconds, a little past the full second, so that the view is back at
    // 60 and the timer checked below has run out.
    for (const auto [after, fieldOfView] : {Case{0.5f, 80}, Case{0.6f, 60}}) {
        game.Run(after);
        EXPECT_NEAR(lens.fieldOfView, fieldOfView, 1.5f) << after;
    }
    EXPECT_FLOAT_EQ(camera.CurrentTimeDuring(), 0);
}

TEST(CameraController, FollowsThePlayersCarAlsoWithoutItsMotionBlur)
{
    PlaygroundCar playground;
    Object& rig = playground.engine.Spawn(R"(
        position: [0, 10, -20]
        CameraController: {Cam: Cam}
        children: {Cam: {Camera: {}}}
    )");
    rig.Get<CameraController>()->SetTrackObject(*playground.car);
    EXPECT_EQ(playground.engine.TakeErrors().size(), 1U) << "the missing blur is told";
    // Taken after the tracking starts, so that whatever `SetTrackObject` does to the rig is no
    // part of the comparison.
    const Vec3 offset = rig.Position() - playground.car->Position();

    playground.car->Owner().Move({4, 0, 0});
    playground.engine.RunFrames(1);
    EXPECT_LT(Distance(rig.Position() - playground.car->Position(), offset), 1e-3f);
}

/// A civil car's cocoon, left where no generator can bring in what it hatches.
struct CocoonAlone {
    // The members are built in this order and depend on it: the object needs the game, and the
    // cocoon is looked up on the object. Both references are good only while the object lives.
    StartedGame game;
    Object& object = game.Spawn("extends: Cocoon");
    Cocoon& cocoon = *object.Get<Cocoon>();

    CocoonAlone() { cocoon.StartTransformToEnemy(Pool::Enemy::enemy_01_01); }
    // Asks for the part's own switch, whatever its parents are set to. The part must exist, since
    // the result of the search is used unchecked.
    bool Shown(const char* part) const { return object.FindDescendant(part)->IsActiveSelf(); }
    float BarFill() const { return object.FindDescendant("Bar/Frame/Fill")->LocalScale().x; }
};

TEST(Cocoon, GrowsFillsItsBarAndWithoutRoomForAnEnemyLeavesOnlyItsShell)
{
    CocoonAlone fixture;
    const SphereCollider& body = *fixture.object.Get<SphereCollider>();
    fixture.game.Run(0.6f);
    EXPECT_FLOAT_EQ(fixture.object.FindDescendant("Art")->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(body.Radius(), 1);

    // The clock now stands at 3.1 seconds with the bar half full; the next step brings it to 5.7,
    // when the growth must be over.
    fixture.game.Run(2.5f);
    EXPECT_NEAR(fixture.BarFill(), 0.5f, 0.05f);
    fixture.game.Run(2.6f);
    EXPECT_FALSE(fixture.Shown("Art"));
    EXPECT_FALSE(fixture.Shown("Bar"));
    EXPECT_TRUE(fixture.Shown("Bottom"));
    EXPECT_TRUE(fixture.Shown("Hatch"));
    EXPECT_FALSE(body.IsEnabled());

    // The shell has to outlast these 4.5 seconds and then go within the 2 that follow.
    const Ref<Object> object(&fixture.object);
    fixture.game.Run(4.5f);
    EXPECT_TRUE(object);
    ASSERT_TRUE(fixture.game.RunUntil([&] { return !object; }, 2));
}

TEST(Cocoon, BrokenWhileItGrowsItBurstsOnceAndHatchesNothing)
{
    CocoonAlone fixture;
    const Ref<Object> object(&fixture.object);
    fixture.game.Run(0.3f);
    fixture.cocoon.DestroyCocoon();
    // The components go while the object stays to show its scraps, so they are looked up anew
    // through the `Ref` instead of through the fixture's `cocoon`.
    fixture.game.RunFrames(1);
    EXPECT_FALSE(object->Get<Cocoon>());
    EXPECT_FALSE(object->Get<SphereCollider>());
    EXPECT_TRUE(object->FindDescendant("Scraps")->IsActiveSelf());

    fixture.game.Run(6);
    EXPECT_FALSE(object);
}

/// Cargo whose flights a test can start.
struct Crate : Cargo {
    using Cargo::Deliver;
    using Cargo::StartMoveToBasket;
};

// The crate and the flag are held by reference across the wait, so both must outlive the sequence.
// The target is taken by value and moves into the coroutine's own frame.
Sequence DeliverAndTell(Crate& crate, Ref<Object> target, bool& delivered)
{
    co_await crate.Deliver(std::move(target));
    delivered = true;
}

struct CrateOnItsWay {
    StartedGame game;
    Object& basket = game.Spawn("position: [0, 2, 0]");
    Object& goal = game.Spawn("position: [8, 0, 0]");
    Object& object = game.Spawn("position: [4, 0, 4]");
    Crate& crate = object.Add<Crate>();
    bool delivered = false;

    CrateOnItsWay()
    {
        crate.StartMoveToBasket(Ref<Object>(&basket));
        // The flight into the basket has to be under way before the hand-over is asked for; that
        // overlap is what the tests are about.
        game.RunFrames(2);
        crate.StartSequence(DeliverAndTell(crate, Ref<Object>(&goal), delivered));
    }
};

TEST(Cargo, AHandOverWaitsForTheFlightIntoTheBasket)
{
    CrateOnItsWay fixture;
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(fixture.object.Parent());

    // Half way to the basket the hand-over has not begun.
    fixture.game.Run(0.6f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // The crate starts 6 from the basket (offsets 4, 2, 4) and about 5.7 from the goal, so being
    // nearer than 4 to the basket alone proves that it is on the first flight.
    EXPECT_LT(Distance(fixture.object.Position(), fixture.basket.Position()), 4);
    EXPECT_GT(Distance(fixture.object.Position(), fixture.goal.Position()), 4);
    ASSERT_TRUE(fixture.game.RunUntil([&] { return fixture.delivered; }, 10));
    EXPECT_EQ(fixture.object.Parent(), Ref<Object>(&fixture.goal));
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST(Cargo, TheSlowMotionGoesDownToATenthAndNoFurther)
{
    CrateOnItsWay fixture;
    float slowest = 1;
    int slowedFrames = 0;
    ASSERT_TRUE(fixture.game.RunUntil(
        [&] {
            // The condition doubles as a probe: it records the time scale whenever it is polled,
            // and ends the wait on delivery.
            slowest = std::min(slowest, Time::Scale());
            slowedFrames += Time::Scale() < 1 ? 1 : 0;
            return fixture.delivered;
        },
        10));
    EXPECT_NEAR(slowest, 0.1f, 1e-4f);
    EXPECT_NEAR(Time::Step(), Time::kDefaultStep, 1e-6f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_GT(slowedFrames, 80);
}

TEST(Cargo, TheSlowMotionHoldsStillInThePause)
{
    CrateOnItsWay fixture;
    ASSERT_TRUE(fixture.game.RunUntil([] { return Time::Scale() < 0.5f; }, 5));

    Game::SetIsPause(true);
    // Read after the pause is set, so the test asks just that the value stays put. A hand-over
    // still running would change it, or deliver, within the three seconds.
    const float paused = Time::Scale();
    fixture.game.Run(3);
    EXPECT_FLOAT_EQ(Time::Scale(), paused);
    EXPECT_FALSE(fixture.delivered);

    Game::SetIsPause(false);
    ASSERT_TRUE(fixture.game.RunUntil([&] { return fixture.delivered; }, 10));
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST(DestructObject, BreaksIntoItsPartsAlsoBeforeItsFirstFrame)
{
    StartedGame game;
    const Ref<Object> prop(&game.Spawn(R"(
        active: false
        DestructObject: {Parts: [Scraps/Lid, Scraps/Side], IsDestructOnEnable: true}
        children: {Scraps: {active: false, children: {Lid: {}, Side: {}}}}
    )"));
    // Held before the break, because the lid leaves its parent and the path would no longer lead
    // to it. It can be active afterwards only by leaving `Scraps`, which is switched off.
    const Ref<Object> lid = prop->FindDescendant("Scraps/Lid");
    prop->SetActive(true);
    game.RunFrames(2);

    ASSERT_TRUE(lid);
    EXPECT_TRUE(lid->IsActive());
    EXPECT_FALSE(lid->Parent());
}

TEST(DestructObject, WithoutPartsItIsGoneAllTheSame)
{
    StartedGame game;
    const Ref<Object> prop(&game.Spawn("DestructObject: {}"));
    prop->Get<DestructObject>()->Destruct();
    game.RunFrames(2);
    EXPECT_FALSE(prop);
    // Takes the errors without checking them, so the test passes whether or not the empty list of
    // parts is reported.
    game.TakeErrors();
}

// With 10 hit points, one hit of 20 breaks the box. The dot makes the object its own collider.
constexpr const char* kSlidingBox = R"(
    MoveRightleftObj: {mainMeshGO: Box, collider: ., maxHP: 10, scraps: [Scraps/A]}
    BoxCollider: {size: [1, 1, 1]}
    children:
      Box: {}
      Scraps: {active: false, children: {A: {Body: {}, SphereCollider: {radius: 0.2}}}}
)";

TEST(MoveRightleftObj, BreaksOnceAndReInitMakesItWholeForGood)
{
    StartedGame game;
    Object& object = game.Spawn(kSlidingBox);
    MoveRightleftObj& box = *object.Get<MoveRightleftObj>();
    int deaths = 0;
    box.ReInit([&] { ++deaths; });

    box.GetDmg(20);
    game.Run(4);
    // The scraps are hit too: a second break must not start a second switch-off.
    box.GetDmg(20);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(box.IsDeath());

    box.ReInit([&] { ++deaths; });
    EXPECT_FALSE(box.IsDeath());
    EXPECT_FALSE(box.GetDustructedStatus());
    EXPECT_TRUE(object.FindDescendant("Box")->IsActiveSelf());
    // Twelve seconds exceed the 11 in which a broken box is switched off at the end of this test,
    // so a switch-off left over from either earlier hit would show here.
    game.Run(12);
    EXPECT_TRUE(object.IsActive());

    box.GetDmg(20);
    EXPECT_EQ(deaths, 2);
    game.Run(11);
    EXPECT_FALSE(object.IsActiveSelf());
}

/// Counts the copies ever made of it, also those that never came to life.
struct Leftover : Component {
    inline static int made = 0;
    Leftover() { ++made; }
};

} // namespace
// Registration lets the template text below use the component by name. The unnamed namespace is
// closed around the macro, yet `Leftover` stays visible in this source.
REGISTER_COMPONENT(Leftover)
namespace {

TEST(GenerateOnDisable, LeavesACopyInPlayButNotWhenTheSceneUnloads)
{
    // The counter is static and outlives a test, so it starts from zero here.
    Leftover::made = 0;
    StartedGame game;
    game.WriteContent("templates/leftover.yaml", "Leftover: {}");
    game.WriteContent("scenes/yard.yaml", R"(
        children:
          Gate: {GenerateOnDisable: {InstanceToGnt: leftover}}
          Fence: {GenerateOnDisable: {InstanceToGnt: leftover}}
    )");
    game.WriteContent("scenes/empty.yaml", "children: {}");
    game.LoadScene("yard");
    // The fence stays active on purpose: the unload is then the first thing to disable it, which
    // is the case that must leave no copy.
    World::FindObject("Gate")->SetActive(false);
    const int inPlay = Leftover::made;
    EXPECT_GT(inPlay, 0);

    game.LoadScene("empty");
    game.RunFrames(2);
    EXPECT_EQ(Leftover::made, inPlay);
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST(CinematicBoss, ASkippedShotGivesTheLevelItsListenerBack)
{
    StartedGame game;
    game.Spawn("PlayerStartPoint: {}");
    Object& level = game.Spawn(R"(
        Level_Controller: {enabled: false, studioListener: Car/Ears}
        children: {Car: {children: {Ears: {SoundListener: {}}}}}
    )");
    Object& shot = game.Spawn(R"(
        Cinematic_Boss_Defeat: {cameraCinematic: Camera}
        children: {Camera: {Camera: {}}}
    )");
    // Found before the shot starts, since `Activate` moves the listener out of the car and this
    // path stops leading to it.
    const Ref<Object> ears = level.FindDescendant("Car/Ears");
    shot.Get<Cinematic_Boss_Defeat>()->Activate();
    ASSERT_TRUE(ears->IsInside(shot));

    // Destroying the shot takes along everything still inside it, so the listener survives only if
    // it is handed back first.
    DestroyNow(shot);
    ASSERT_TRUE(ears);
    EXPECT_EQ(ears->Parent(), level.FindDescendant("Car"));
}

} // namespace
} // namespace brumvex
