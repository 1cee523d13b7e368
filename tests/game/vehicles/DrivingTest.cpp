#include "engine/render/Trail.h"
#include "tests/game/vehicles/PlaygroundCar.h"

namespace brumvex {
namespace {

TEST(PlayerDriving, PicksUpSpeedAndHoldsItsTopSpeed)
{
    PlaygroundCar scene;
    scene.engine.Run(0.9f);
    EXPECT_GT(scene.Speed(), 8.0f);
    scene.engine.Run(1.5f);
    // A top speed of 100 is squared: 10 units/s.
    EXPECT_NEAR(scene.Speed(), 10, 1);
    EXPECT_TRUE(scene.car->OnGround());
    EXPECT_TRUE(scene.Upright());
}

TEST(PlayerDriving, ACarAskedToBackUpReversesAndGoesOnWhenLetGo)
{
    PlaygroundCar scene;
    scene.car->SetBackUp(true);
    scene.engine.Run(0.5f);
    EXPECT_LT(Dot(scene.RB().Velocity(), scene.car->Forward()), -5);
    scene.car->SetBackUp(false);
    scene.engine.Run(1.5f);
    EXPECT_GT(Dot(scene.RB().Velocity(), scene.car->Forward()), 8);
}

TEST(PlayerDriving, DriftsWithSkidsTiltAndSteeredWheels)
{
    PlaygroundCar scene;
    scene.engine.Run(1.5f);
    const float before = scene.Heading();
    PlaygroundCar::Press(Key::Right);

    float largestSlide = 0;
    bool skids = false;
    float largestTilt = 0;
    float largestSteer = 0;
    Object& car = scene.car->Owner();
    for (int frame = 0; frame < 60; ++frame) {
        scene.engine.RunFrames(1);
        largestSlide = std::max(largestSlide, Angle(scene.car->Forward(), scene.RB().Velocity()));
        skids = skids || car.FindDescendant("Skids/Left")->Get<Trail>()->emitting;
        largestTilt =
            std::max(largestTilt, std::abs(DeltaAngle(0, car.FindChild("Visual/Body")->LocalEulerAngles().z)));
        largestSteer = std::max(largestSteer, DeltaAngle(0, car.FindChild("Visual/Wheel_FL")->LocalEulerAngles().y));
    }
    EXPECT_NEAR(DeltaAngle(before, scene.Heading()), 100, 10) << "about 100 degrees a second";
    EXPECT_GT(largestSlide, 20.0f);
    EXPECT_TRUE(skids);
    EXPECT_GT(largestTilt, 5.0f);
    EXPECT_GT(largestSteer, 20.0f);

    // Let go, and it straightens out: the skids stop and the tilt and steering come back.
    PlaygroundCar::Press(Key::Right, false);
    scene.engine.Run(4);
    EXPECT_LT(Angle(scene.car->Forward(), scene.RB().Velocity()), 5.0f);
    EXPECT_FALSE(car.FindDescendant("Skids/Left")->Get<Trail>()->emitting);
    EXPECT_NEAR(DeltaAngle(0, car.FindChild("Visual/Body")->LocalEulerAngles().z), 0, 0.01f);
}

// A car with a top speed of 0 still steers its front wheels; a speed share of 0 / 0 would spoil their pose for good,
// and the pose falls back to straight ahead.
TEST(PlayerDriving, ACarWithATopSpeedOfNothingStillSteersItsWheels)
{
    PlaygroundCar scene;
    scene.car->MaxSpeed = 0;
    scene.car->SetCurrentMaxSpeed(0);
    scene.RB().SetVelocity({0, 0, 3});
    PlaygroundCar::Press(Key::Right);
    scene.engine.Run(0.5f);
    const Object& wheel = *scene.car->Owner().FindChild("Visual/Wheel_FL");
    EXPECT_GT(DeltaAngle(0, wheel.LocalEulerAngles().y), 10.0f);
    PlaygroundCar::Press(Key::Right, false);
}

TEST(PlayerDriving, TakesTheJumpAndLandsOnItsWheels)
{
    // Down the far straight, onto the jump.
    PlaygroundCar scene({-34, 0.6f, 32}, {0, 90, 0});
    bool flew = false;
    float highest = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        scene.engine.RunFrames(1);
        highest = std::max(highest, scene.car->Position().y);
        flew = flew || (!scene.car->OnGround() && scene.car->Position().x > -15);
    }
    EXPECT_TRUE(flew);
    EXPECT_GT(highest, 2.0f);
    EXPECT_TRUE(scene.car->OnGround());
    EXPECT_TRUE(scene.Upright());
    EXPECT_GT(scene.car->Position().x, -8.0f);
}

TEST(PlayerDriving, BothTurnKeysSpinItRound)
{
    PlaygroundCar scene;
    scene.engine.Run(1.5f);
    // Left alone first, so it spins to the left.
    PlaygroundCar::Press(Key::Left);
    scene.engine.RunFrames(2);
    PlaygroundCar::Press(Key::Right);
    float turned = 0;
    float heading = scene.Heading();
    for (int frame = 0; frame < 120; ++frame) {
        scene.engine.RunFrames(1);
        turned += DeltaAngle(heading, scene.Heading());
        heading = scene.Heading();
    }
    EXPECT_LT(turned, -180.0f);
    EXPECT_LT(scene.Speed(), 3.5f) << "it spins at a crawl";
    EXPECT_TRUE(scene.Upright());
}

TEST(PlayerDriving, BothTurnKeysBackItOffAWall)
{
    PlaygroundCar scene({0, 0.6f, -6});
    scene.engine.Spawn("position: [0, 1, -1.5]\nlayer: 11\ntag: SaticObject\nBoxCollider: {size: [8, 2, 1]}");
    scene.engine.Run(1.5f);
    ASSERT_LT(scene.Speed(), 1.0f) << "it stands against the wall";
    PlaygroundCar::Press(Key::Left);
    PlaygroundCar::Press(Key::Right);
    scene.engine.Run(1.5f);
    EXPECT_LT(glm::dot(scene.RB().Velocity(), scene.car->Forward()), -2.0f);
    EXPECT_LT(scene.car->Position().z, -4.5f);

    PlaygroundCar::Press(Key::Left, false);
    PlaygroundCar::Press(Key::Right, false);
    scene.engine.Run(1);
    EXPECT_GT(glm::dot(scene.RB().Velocity(), scene.car->Forward()), 0.0f) << "forward again";
}

TEST(PlayerDriving, HopsBackOntoItsWheelsAfterTwoSecondsOnItsRoof)
{
    PlaygroundCar scene({0, 0.6f, -6}, {0, 0, 180});
    scene.car->CanGo = false;
    scene.engine.Run(1.5f);
    EXPECT_FALSE(scene.Upright());
    scene.engine.Run(3);
    EXPECT_TRUE(scene.Upright());
    EXPECT_LT(scene.car->Position().y, 3.0f);
    EXPECT_FALSE(scene.car->IsDeath());
}

TEST(PlayerDriving, TheStabiliserLevelsARollWithinItsBandOnly)
{
    struct Case {
        float roll;
        float divisor;
        float levelled;
    };
    // The band is 5 to 50 degrees to either side, the ends of the near side left out.
    for (auto [roll, divisor, levelled] :
         {Case{20, 1, 0}, Case{20, 10, 18}, Case{5, 1, 5}, Case{50, 1, 50}, Case{70, 1, 70}, Case{310, 1, 360},
          Case{340, 10, 342}, Case{355, 1, 355}, Case{300, 1, 300}}) {
        EXPECT_FLOAT_EQ(StabilizedAngle(roll, 5, 50, divisor), levelled) << roll << " / " << divisor;
    }
}

// The stabiliser passes by a car that rolls clearly short of its band without reading its angles. Wherever it does,
// the stabiliser must have left the roll as it was, and it must do so for nearly every small roll, whatever the car's
// heading and pitch, and whether it leans left or right.
TEST(PlayerDriving, TheStabiliserPassesByOnlyRollsItWouldLeaveAlone)
{
    int passedBy = 0;
    int small = 0;
    for (float pitch = -80; pitch <= 80; pitch += 7.3f) {
        for (float yaw = 0; yaw < 360; yaw += 37) {
            for (const float roll : {0.0f,  1.0f,  3.9f,  4.4f,   4.6f,  4.9f,  5.0f,  5.1f,   6.0f,   20.0f,
                                     49.9f, 50.0f, 80.0f, 179.0f, -4.4f, -4.6f, -5.1f, -20.0f, -50.0f, -120.0f}) {
                const Quat rotation = Euler(pitch, yaw, roll);
                const float read = EulerAngles(rotation).z;
                const bool isPassedBy = RollsShortOfLevelling(rotation, 5, 50);
                if (isPassedBy) {
                    EXPECT_EQ(StabilizedAngle(read, 5, 50, 4), read) << pitch << ' ' << yaw << ' ' << roll;
                }
                passedBy += isPassedBy;
                small += std::abs(roll) < 4;
            }
        }
    }
    EXPECT_GE(passedBy, small);
    EXPECT_FALSE(RollsShortOfLevelling(Euler(0, 0, 2), 0.5f, 50)) << "a band that starts at hardly any roll";
}

TEST(PlayerDriving, BelowOrAboveTheWorldItDiesOnceAndWithoutARevive)
{
    for (const float height : {-101.0f, 151.0f}) {
        PlaygroundCar scene({0, height, -6});
        scene.car->Body_RB->SetKinematic(true);
        scene.engine.RunFrames(3);
        EXPECT_TRUE(scene.car->IsDeath()) << height;
        EXPECT_FALSE(scene.car->IsAwaitingRevive()) << height;
        EXPECT_EQ(scene.deaths, 1) << height;
    }
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST(PlayerDriving, OnTopOfAnEnemyItStandsOnACarAndGripsBadly)
{
    PlaygroundCar scene({0, 2.0f, -6});
    const Ref<Car_Player> below = scene.Add(
        "extends: cars/tortoise\nlayer: 9\ntag: Enemy\nCar_Player: {_currentActorType: Enemy}", {0, 0.6f, -6});
    below->CanGo = false;
    below->Init({}, {});
    scene.car->CanGo = false;
    scene.engine.Run(1);
    EXPECT_TRUE(scene.car->OnGround());
    EXPECT_TRUE(scene.car->OnGroundOnCar());

    // It pushes a fifth as hard up there, and slides off onto the ground.
    scene.car->CanGo = true;
    scene.engine.Run(0.5f);
    EXPECT_LT(scene.Speed(), 3.0f);
    scene.engine.Run(3);
    EXPECT_TRUE(scene.car->OnGround());
    EXPECT_FALSE(scene.car->OnGroundOnCar());
    EXPECT_TRUE(scene.Upright());
}

} // namespace
} // namespace brumvex
