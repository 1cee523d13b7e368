/*
 * Sends cars over seams, ramps and rough ground and into walls, props and each other, and checks
 * that they keep their speed, stay upright and pass through nothing. Each test builds its ground
 * and walls in a yard, gives a car a velocity, and uses the probe's step callback to drive it and
 * check limits while it moves. Final poses and contact counts are read after the run.
 */
#include "engine/base/Random.h"
#include "tests/engine/physics/Yard.h"

namespace brumvex {
namespace {

TEST(Driving, ACarSlidesOverSeamsAsOverOnePlane)
{
    for (const bool tiles : {false, true}) {
        // The smaller step meets each seam with the car in many more positions.
        for (const float step : {0.02f, 0.002f}) {
            SCOPED_TRACE(fmt::format("tiles {}, step {}", tiles, step));
            Yard yard;
            Time::SetStep(step);
            // Tiles 2 long at every 2 units touch without gaps, and their tops lie at -0.5 + 0.5 =
            // 0. With tiles off the loop does not run at all.
            for (int z = -4; tiles && z < 40; z += 2)
                yard.Spawn("{layer: 13, BoxCollider: {size: [40, 1, 2]}}").SetPosition({0, -0.5f, z});
            if (!tiles)
                yard.Ground();

            Body& car = yard.Car();
            const Vec3 heading = Normalized(Vec3(0.3f, 0, 1));
            car.SetVelocity(heading * 25.0f);
            float speed = 25;
            float worst = 0;
            ProbeOf(car).onStep = [&] {
                // Compared with a simple model of the slide: each step takes a share of the speed
                // equal to the step as drag, then 0.3 * 9.81 * step as friction. From 25, a step
                // of 0.02 leaves 24.5 - 0.059, about 24.44. A bump at a seam would show as a jump
                // in the difference.
                worst = std::max(worst, Distance(car.Velocity(), heading * speed));
                speed = speed * (1 - step) - 0.3f * 9.81f * step;
            };
            yard.Run(1.5f);
            EXPECT_LT(worst, 0.15f);
            EXPECT_NEAR(car.Position().y, Yard::kRideHeight, 0.01f);
        }
    }
}

TEST(Driving, SteeringByRotationKeepsSpeedAndContacts)
{
    Yard yard;
    yard.Ground();
    Body& car = yard.Car();
    ProbeOf(car).onStep = [&] {
        Drive(car, 10, 20);
        // 2 degrees a step are 100 degrees a second, so the car settles into a steady drift with
        // its velocity well behind its heading.
        car.Owner().Rotate({0, 2, 0});
    };
    yard.Run(6);
    EXPECT_NEAR(Length(car.Velocity()), 9, 1);
    EXPECT_NEAR(Angle(car.Velocity(), car.Owner().Forward()), 52, 6);
    EXPECT_LT(Angle(car.Owner().Up(), kUp), 0.5f);
    EXPECT_EQ(ProbeOf(car).contacts.enters, 1);
    // Writing the rotation must not break the contact with the ground and make it anew.
    EXPECT_EQ(ProbeOf(car).contacts.exits, 0);
}

TEST(Driving, ACarTakesARampAndLandsOnItsFloor)
{
    struct Case {
        float speed;
        float rise;
        float landing;
        Axes locked = Axes::None;
    };
    // Where landing equals rise the car drives on at the top of the ramp; where it is 0 it flies
    // off an edge. The last case cannot rotate and has to get up the slope without tilting.
    for (auto [speed, rise, landing, locked] :
         {Case{4, 2, 2}, Case{10, 2, 2}, Case{10, 2, 0}, Case{22, 2, 0}, Case{10, 4, 4}, Case{22, 2, 2, Axes::All}}) {
        SCOPED_TRACE(fmt::format("speed {}, rise {}, landing {}", speed, rise, landing));
        Yard yard;
        // The points are distance and height: flat up to 8, the ramp up to 16, then an almost
        // vertical edge to the landing.
        yard.Ground({{-10, 0}, {8, 0}, {16, rise}, {16.01f, landing}, {120, landing}});
        Body& car = yard.Car({0.3f, Yard::kRideHeight, 0});
        car.LockRotation(locked);
        car.SetVelocity(kForward * speed);
        float slowest = speed;
        ProbeOf(car).onStep = [&] {
            // Past the ramp the car is left to itself, so that it can slow down and fall asleep.
            if (car.Position().z > 16)
                return;
            Drive(car, speed, speed * 2 + 6);
            slowest = std::min(slowest, Length(car.Velocity()));
        };
        EXPECT_TRUE(yard.RunUntil([&] { return car.IsSleeping(); }, 12));
        // Hitting the foot of the ramp must not cost more than 30 % of the speed.
        EXPECT_GT(slowest, speed * 0.7f);
        EXPECT_GT(car.Position().z, 17);
        EXPECT_NEAR(car.Position().x, 0.3f, 0.5f);
        EXPECT_NEAR(car.Position().y, landing + Yard::kRideHeight, 0.02f);
        EXPECT_LT(Angle(car.Owner().Up(), kUp), 1);
    }
}

TEST(Driving, AWallStopsACarAndLetsItSlideAlong)
{
    for (const float yaw : {0.0f, 30.0f, 75.0f}) {
        SCOPED_TRACE(yaw);
        Yard yard;
        yard.Spawn("{layer: 13, position: [0, -1, 0], BoxCollider: {size: [200, 2, 200]}}");
        const Object& wall = yard.Wall(5);
        Body& car = yard.Car();
        car.Owner().SetEulerAngles({0, yaw, 0});
        car.SetVelocity(car.Owner().Forward() * 25.0f);
        std::optional<ContactPoint> hit;
        ProbeOf(car).onContact = [&](const Collision& collision) {
            // Skips the ground and keeps the first contact with the wall, as later ones show a car
            // that has already been stopped.
            if (&collision.other.Owner() != &wall || hit)
                return;
            hit = collision.contacts.at(0);
            // The velocity must be the one before the impact. The flattest approach, at 75
            // degrees, still has 25 * cos(75°), about 6.5, towards the wall.
            EXPECT_LT(collision.relativeVelocity.z, -4);
        };
        ProbeOf(car).onStep = [&] {
            Drive(car, 25);
            // Checked in each step, so a car that sinks into the wall and is pushed out again is
            // noticed. The wall's face is at 5.
            EXPECT_LT(car.Get<Collider>()->Bounds().max.z, 5.15f);
            EXPECT_LT(car.Position().y, 0.9f);
        };
        yard.Run(1.5f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.z, 5, 0.02f);
        EXPECT_CLOSE(hit->normal, -kForward, 0.02f);
        EXPECT_LT(Angle(car.Owner().Up(), kUp), 5);
        // At 75 degrees about 24 of the 25 runs along the wall and most of it must survive; at 30
        // degrees it is 12.5.
        EXPECT_EQ(car.Velocity().x > 18, yaw > 60) << car.Velocity().x;
    }
}

TEST(Driving, NothingIsKnockedThroughAWall)
{
    for (const char* shape : {"SphereCollider: {radius: 0.2}", "BoxCollider: {size: 0.5}"}) {
        // From clear of the wall to almost touching it, where the prop has nowhere to go when the
        // car arrives.
        for (const float z : {3.0f, 4.3f, 4.7f}) {
            Yard yard;
            yard.Ground();
            yard.Wall(5);
            Body& prop = yard.Thing(fmt::format("{{layer: 20, Body: {{}}, {}}}", shape), {0, 0.25f, z});
            yard.Run(1);
            Body& car = yard.Car();
            car.SetVelocity(kForward * 25.0f);
            ProbeOf(car).onStep = [&] { Drive(car, 25); };
            yard.Run(1);
            EXPECT_LT(prop.Position().z, 5) << shape << z;
            // A squeezed prop must not escape through the ground either.
            EXPECT_GT(prop.Position().y, 0.1f) << shape << z;
        }
    }
}

TEST(Driving, ABrawlOnRoughGroundStaysInItsPen)
{
    Yard yard;
    yard.Ground({{-20, 0}, {-12, 0}, {-6, 2}, {-2, 2}, {-1.99f, 0}, {4, 0}, {6, -0.5f}, {12, 1}, {20, 0}});
    // Four walls, a quarter turn apart, close the pen at 16 on each side.
    for (int side = 0; side < 4; ++side)
        yard.Wall(16).SetPose(-kUp, Euler(0, 90.0f * side, 0));
    yard.Spawn("{layer: 11, position: [5, 1, 5], rotation: [0, 30, 0], BoxCollider: {size: [3, 6, 2]}}");
    yard.Spawn("{layer: 11, position: [-6, 1, 8], CapsuleCollider: {height: 8}}");
    // A lid with its underside at 5, so that nothing leaves over the top.
    yard.Spawn("{layer: 11, position: [0, 6, 0], BoxCollider: {size: [40, 2, 40]}}");

    const std::array shapes{"SphereCollider: {radius: 0.3}", "BoxCollider: {size: 0.7}",
                            "CapsuleCollider: {radius: 0.3}"};
    for (int i = 0; i < 30; ++i) {
        // The integer division makes rows of six: x runs from -13 to 12 and z from -11 to 9.
        const Vec3 place(i % 6 * 5 - 13, 3.5f, i / 6 * 5 - 11);
        // Every fourth body is a car, which makes 8 cars and 22 props.
        if (i % 4 != 0) {
            yard.Thing(fmt::format("{{layer: 20, Body: {{drag: 0.5}}, {}}}", shapes[i % 3]), place);
            continue;
        }
        Body& car = yard.Car(place);
        // The turn is drawn once for each car and kept, so each one circles in its own way.
        ProbeOf(car).onStep = [&car, turn = Random::Range(-2.0f, 2.0f)] {
            Drive(car, 25);
            car.Owner().Rotate({0, turn, 0});
        };
    }

    // One minute of frames, checked after each, so a failure names the first frame that went
    // wrong.
    for (int frame = 0; frame < 3600; ++frame) {
        yard.RunFrames();
        for (const Ref<Body>& body : Physics::Bodies()) {
            const Vec3 place = body->TruePosition();
            // Called when a check fails, so the text is not built in the many frames that pass.
            const auto what = [&] {
                return fmt::format("frame {}, mass {}, at {} {} {}", frame, body->mass, place.x, place.y, place.z);
            };
            ASSERT_LT(std::max(std::abs(place.x), std::abs(place.z)), 16) << what();
            // A ray straight down must still meet the ground; a body that had sunk through would
            // find nothing below it.
            ASSERT_TRUE(Physics::Raycast({place, -kUp}, 10, {13})) << what();
            ASSERT_LT(Length(body->Velocity()), 60) << what();
        }
    }
}

TEST(Driving, CarsShareTheirMomentum)
{
    Yard yard;
    yard.Ground();
    Body& parked = yard.Car({0, Yard::kRideHeight, 4});
    // Lets the parked car settle before it is hit.
    yard.Run(1);
    Body& car = yard.Car();
    car.SetVelocity(kForward * 20.0f);
    yard.RunSteps(6);
    // Two like cars that stay together after the impact would share 20 as 10 each; drag and
    // friction account for the rest. Equal speeds show that they do not bounce apart.
    EXPECT_CLOSE(Flat(parked.Velocity()), kForward * 8.6f, 0.3f);
    EXPECT_CLOSE(Flat(car.Velocity()), kForward * 8.6f, 0.3f);
}

} // namespace
} // namespace brumvex
