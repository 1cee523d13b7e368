/*
 * Checks the visible side of a car: its health bar, the scraps of its wreck, its skid marks and
 * its wheels. The bar and the scraps are tested on whole cars in a PlaygroundCar scene, where time
 * has to pass before an animation shows its result. Skid marks are tested by feeding travel
 * directions to a SkidWatch by hand, and the wheels on a small object that carries just their
 * controller.
 */
#include "game/vehicles/CarParts.h"
#include "tests/game/vehicles/PlaygroundCar.h"

#include <map>

namespace brumvex {
namespace {

TEST(PlayerHpBar, AHardHitSwellsTheBarAndTheTrailCatchesUpLater)
{
    struct Case {
        float lost; ///< Share of the full health
        float swell;
    };
    // A loss of 4% leaves the container at its normal size, 20% swells it to twice that and 50% to
    // two and a half times.
    for (const auto [lost, swell] : {Case{0.04f, 1}, Case{0.2f, 2}, Case{0.5f, 2.5f}}) {
        PlaygroundCar scene;
        PlayerHpBar& bar = *scene.car->hpBar;
        // The arguments are the full and the remaining health: a loss of 0.2 passes 100 and 80,
        // and the bar is scaled to 0.8 at once.
        bar.GetDmgForBar(100, 100 * (1 - lost));
        EXPECT_NEAR(bar.HPbar->LocalScale().x, 1 - lost, 1e-4f) << lost;

        // The swelling comes and goes within these frames, so its peak has to be gathered frame by
        // frame.
        float largest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            scene.engine.RunFrames(1);
            largest = std::max(largest, bar.HPbarContainer->LocalScale().x);
        }
        EXPECT_NEAR(largest, swell, 0.02f) << lost;
        // The trailing bar waits 1.2 s of real time, and then takes 30 frames.
        scene.engine.Run(0.6f);
        // At 60 frames a second the loop above took 0.5 s, so this is 1.1 s after the hit, just
        // short of the wait. The next 0.7 s lead to 1.8 s, past the 1.7 s at which the trail has
        // arrived.
        EXPECT_NEAR(bar.HPbar_White->LocalScale().x, 1, 1e-4f) << lost;
        scene.engine.Run(0.7f);
        EXPECT_NEAR(bar.HPbar_White->LocalScale().x, 1 - lost, 1e-3f) << lost;
        EXPECT_NEAR(bar.HPbarContainer->LocalScale().x, 1, 0.01f) << "shrunk back";
    }
}

TEST(PlayerHpBar, EveryHitPutsOffTheTrail)
{
    PlaygroundCar scene;
    PlayerHpBar& bar = *scene.car->hpBar;
    bar.GetDmgForBar(100, 90);
    scene.engine.Run(1);
    bar.GetDmgForBar(100, 80);
    scene.engine.Run(1);
    // Two seconds after the first hit but only one after the second. Had the second hit not
    // restarted the 1.2 s wait, the trail would have moved by now.
    EXPECT_NEAR(bar.HPbar_White->LocalScale().x, 1, 1e-4f);
    scene.engine.Run(0.8f);
    EXPECT_NEAR(bar.HPbar_White->LocalScale().x, 0.8f, 1e-3f);
}

/// A scrap's art is at full size or has shrunk away.
std::vector<float> ScrapSizes(const Car& car)
{
    std::vector<float> sizes;
    for (const Ref<Car_Scrap>& scrap : car.Scraps)
        sizes.push_back(scrap->Art->LocalScale().x);
    return sizes;
}

TEST(CarScraps, ThePlayersStayWhereTheyFallAndOthersShrinkAway)
{
    PlaygroundCar scene;
    Car_Player& player = *scene.car;
    player.CanGo = false;
    const Ref<Car_Player> civil =
        scene.Add("extends: cars/gator\nCar_Player: {_currentActorType: Civil}", {0, 0.6f, 6});
    const Ref<Car_Player> burnt = scene.Add("extends: cars/owl\nCar_Player: {_currentActorType: Civil}", {8, 0.6f, 6});
    for (const Ref<Car_Player>& car : {civil, burnt}) {
        car->CanGo = false;
        car->Init({}, {});
    }
    scene.engine.Run(0.5f);

    // Must be cleared before the fatal hit, because the test needs the player to be dead at once
    // and not waiting for a revive.
    player.ReviveCan = false;
    player.TakeDamage({}, DamageType::Bullet, 1000);
    civil->TakeDamage(scene.car, DamageType::Eat, 1000);
    // The kind of the fatal damage decides how the scraps leave the car: Flame lets them drop,
    // while the Bullet and Eat above throw them.
    burnt->TakeDamage({}, DamageType::Flame, 1000);
    ASSERT_TRUE(player.IsDeath() && civil->IsDeath() && burnt->IsDeath());
    // Blown apart, or dropped where the car stood.
    std::map<const Car*, float> fastest;
    // The highest speed of any scrap is kept for each car, since one look could miss the burst. A
    // car's entry in the map starts at 0.
    for (int frame = 0; frame < 10; ++frame) {
        scene.engine.RunFrames(1);
        for (const Car* car : {&player, civil.Get(), burnt.Get()}) {
            for (const Ref<Car_Scrap>& scrap : car->Scraps)
                fastest[car] = std::max(fastest[car], glm::length(scrap->RB->Velocity()));
        }
    }
    EXPECT_TRUE(player.Scraps_Container->IsActiveSelf());
    EXPECT_FALSE(player.Scraps_ListOff.front()->IsActiveSelf());
    EXPECT_GT(fastest[&player], 4.0f);
    EXPECT_GT(fastest[civil.Get()], 4.0f);
    EXPECT_LT(fastest[burnt.Get()], 2.5f) << "they only fall";

    scene.engine.Run(3);
    for (float size : ScrapSizes(player))
        EXPECT_FLOAT_EQ(size, 1);
    for (const Ref<Car_Player>& car : {civil, burnt}) {
        for (float size : ScrapSizes(*car))
            EXPECT_FLOAT_EQ(size, 0);
    }

    // Taken again from a pool, a car is whole.
    civil->Owner().SetActive(false);
    // Switching the object on again, without another Init, has to undo the whole death: the dead
    // state, the shown scraps, the hidden body parts and the shrunken sizes.
    civil->Owner().SetActive(true);
    EXPECT_FALSE(civil->IsDeath());
    EXPECT_FALSE(civil->Scraps_Container->IsActiveSelf());
    EXPECT_TRUE(civil->Scraps_ListOff.front()->IsActiveSelf());
    for (float size : ScrapSizes(*civil))
        EXPECT_FLOAT_EQ(size, 1);
}

/// Travel at so many degrees off the heading, +z.
Vec3 Travel(float degrees, float speed = 5)
{
    // 0 degrees gives (0, 0, 5) and 90 degrees gives (5, 0, 0), so the angle is measured from
    // straight ahead.
    return Vec3{std::sin(degrees * kDegToRad), 0, std::cos(degrees * kDegToRad)} * speed;
}

/// Whether it marks after a look at that travel.
bool MarksAfterALook(SkidWatch& watch, Vec3 velocity, bool onGround = true)
{
    // Step returns true on the step that takes a look, so the loop passes over the steps in
    // between and the answer is always fresh.
    while (!watch.Step(kForward, velocity, onGround)) {
    }
    return watch.IsMarking();
}

TEST(SkidMarks, ComeWithASideSlideFastEnoughAndLastThirtyLooks)
{
    struct Case {
        float angle;
        float speed;
        bool marks;
    };
    // Marks need an angle above 20 degrees and below its mirror image of 160, so driving straight
    // backwards leaves none. For the speed, 3.1 squared is 9.61 and 3.2 squared is 10.24, either
    // side of the 10 given to the watch.
    for (const auto [angle, speed, marks] : {Case{20, 5, false}, Case{21, 5, true}, Case{159, 5, true},
                                             Case{160.1f, 5, false}, Case{90, 3.1f, false}, Case{90, 3.2f, true}}) {
        SkidWatch watch({20, 30, 10});
        EXPECT_EQ(MarksAfterALook(watch, Travel(angle, speed)), marks) << angle << " " << speed;
    }

    SkidWatch watch({20, 30, 10});
    ASSERT_TRUE(MarksAfterALook(watch, Travel(40)));
    int looks = 0;
    while (MarksAfterALook(watch, Travel(0)))
        ++looks;
    EXPECT_EQ(looks, 29) << "30 looks in all, the drifting one included";

    // Off the ground they stop at once, and landing does not bring them back.
    ASSERT_TRUE(MarksAfterALook(watch, Travel(40)));
    EXPECT_FALSE(MarksAfterALook(watch, Travel(40), false));
    // The looks still left from the slide must have been dropped in the air, or this one would
    // mark.
    EXPECT_FALSE(MarksAfterALook(watch, Travel(0)));
    EXPECT_TRUE(MarksAfterALook(watch, Travel(40)));
}

TEST(CarWheels, RollBySpeedAndSteerTowardsTheirTarget)
{
    TestEngine engine;
    Object& car = engine.Spawn(R"(
        Car_WheelsArt_Controller: {Wheel1: Front, Wheel3: Back, invertTurn: true, speedRotateTurn: 20}
        children: {Front: {}, Back: {}})");
    const Ref<Car_WheelsArt_Controller> wheels = car.Get<Car_WheelsArt_Controller>();
    engine.RunFrames(1);
    wheels->SetRotate(0.5f, true);
    // Euler angles may be read back as 356.5; DeltaAngle from 0 turns that into -3.5.
    for (const char* wheel : {"Front", "Back"})
        EXPECT_NEAR(DeltaAngle(0, car.FindChild(wheel)->LocalEulerAngles().x), -3.5f, 1e-3f) << wheel;

    wheels->SetTargetRotateTurn(10);
    engine.Run(0.25f);
    // At 20 degrees a second a quarter of a second turns the wheel by 5, and invertTurn makes it
    // -5. The following second would be enough for 20 more, but the wheel stops at its target of
    // 10.
    EXPECT_NEAR(DeltaAngle(0, car.FindChild("Front")->LocalEulerAngles().y), -5, 0.5f);
    engine.Run(1);
    EXPECT_NEAR(DeltaAngle(0, car.FindChild("Front")->LocalEulerAngles().y), -10, 1e-3f);
    EXPECT_NEAR(DeltaAngle(0, car.FindChild("Back")->LocalEulerAngles().y), 0, 1e-3f) << "only the first two steer";
}

} // namespace
} // namespace brumvex
