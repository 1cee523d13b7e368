/*
 * Drives rigid bodies through a test yard and compares their motion with values worked out by
 * hand. Most tests spawn a body from a short YAML text, push or move it, advance by steps, frames
 * or seconds, and read back its pose, velocity and contact counts. A step is 0.02 s and a frame
 * 1/60 s, so the two rarely coincide. Callbacks on a body's probe act inside a step or a frame.
 * The last two tests replay a pile of bodies and demand identical results.
 */
#include "engine/base/Random.h"
#include "engine/physics/simulation/Simulation.h"
#include "tests/engine/physics/Yard.h"

namespace brumvex {
namespace {

// Without gravity and angular drag the body keeps whatever motion a test gives it. The mass of 2
// tells the modes that divide by mass from those that don't.
constexpr char kFloater[] = "{layer: 20, Body: {mass: 2, gravity: false, angularDrag: 0}, SphereCollider: {}}";

TEST(Body, ForcesAddUpAndLastOneStep)
{
    struct Case {
        ForceMode mode;
        float speed;
    };
    // Both pushes add up to 10 along the right. Force gives 10 / 2 * 0.02 = 0.1, Acceleration 10 *
    // 0.02 = 0.2, Impulse 10 / 2 = 5 and VelocityChange 10.
    for (auto [mode, speed] : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                               Case{ForceMode::Impulse, 5}, Case{ForceMode::VelocityChange, 10}}) {
        Yard yard;
        Body& body = yard.Thing(kFloater);
        // After this yaw the body's forward is the world's right, so the local push joins the
        // other one.
        body.Owner().SetEulerAngles({0, 90, 0});
        body.AddForce(kRight * 4.0f, mode);
        body.AddLocalForce(kForward * 6.0f, mode);
        // Pushes are gathered and take effect in the next step.
        EXPECT_EQ(body.Velocity(), kZero);
        // Pushes that outlived the first step would give three times the speed.
        yard.RunSteps(3);
        EXPECT_CLOSE(body.Velocity(), kRight * speed, 1e-4f) << int(mode);
    }
}

TEST(Body, DragIsPerStepAndSpinIsCapped)
{
    Yard yard;
    Body& body = yard.Thing(kFloater);
    body.drag = 5;
    body.SetVelocity(kRight * 10.0f);
    // Would reach 1000 * 0.02 = 20 rad/s in one step; the cap holds it at 7.
    body.AddTorque(kUp * 1000.0f, ForceMode::Acceleration);
    yard.RunSteps(10);
    // A drag of 5 takes 5 * 0.02 = 0.1 of the speed in each step, leaving 0.9 to the tenth, about
    // 3.49.
    EXPECT_NEAR(body.Velocity().x, 10 * std::pow(0.9f, 10.0f), 1e-3f);
    EXPECT_CLOSE(body.AngularVelocity(), kUp * 7.0f, 1e-3f);
    // 7 rad/s over 10 steps, or 0.2 s, is 1.4 rad.
    EXPECT_NEAR(EulerAngles(body.TrueRotation()).y, 1.4f * kRadToDeg, 0.1f);
}

TEST(Body, AnExplosionFallsLinearly)
{
    // The distance counts to the nearest point of the sphere, 0.5 short of its centre. At 3 that
    // is 2.5 of the radius of 10, so 0.75 of 1000 acts: 750 / 2 * 0.02 = 7.5. At 11 the sphere
    // lies wholly outside.
    for (auto [distance, speed] : {std::pair(3.0f, 7.5f), {8.0f, 2.5f}, {11.0f, 0.0f}}) {
        Yard yard;
        Body& body = yard.Thing(kFloater, kRight * distance);
        body.AddExplosionForce(1000, kZero, 10);
        yard.RunSteps(3);
        EXPECT_CLOSE(body.Velocity(), kRight * speed, 0.01f) << distance;
    }
}

TEST(Body, GoingKinematicOrInactiveClearsItsMotion)
{
    for (const bool kinematic : {true, false}) {
        Yard yard;
        Body& body = yard.Thing(kFloater);
        body.SetVelocity(kUp);
        body.AddForce(kUp, ForceMode::Impulse);
        // Switches the body off and on again, with a push after each. The upward motion, the
        // pending impulse and the push given while off must be gone; the push after the return
        // alone gives 2 / 2 = 1 to the right.
        for (const bool off : {true, false}) {
            kinematic ? body.SetKinematic(off) : body.Owner().SetActive(!off);
            body.AddForce(kRight * 2.0f, ForceMode::Impulse);
        }
        yard.RunSteps(2);
        EXPECT_CLOSE(body.Velocity(), kRight, 1e-5f) << kinematic;
    }
}

TEST(Body, LocksBlockTheSimulationButNotWrites)
{
    Yard yard;
    // The body has no collider, and the locked Y keeps it at height 0.
    Body& body = yard.Thing("{Body: {lockPosition: Y}}");
    body.SetAngularVelocity(kOne);
    body.LockRotation(Axes::All);
    // The push acts above the centre and would tip the body over, were its rotation not locked.
    // What remains is 1 m/s for 0.2 s.
    body.AddForceAt(kRight, kUp, ForceMode::Impulse);
    // Rotation written by hand passes the lock: 10 steps of 2 degrees make 20.
    ProbeOf(body).onStep = [&] { body.Owner().Rotate({0, 2, 0}); };
    yard.RunSteps(10);
    EXPECT_CLOSE(body.TruePosition(), kRight * 0.2f, 1e-4f);
    EXPECT_LT(Angle(body.TrueRotation(), Euler(0, 20, 0)), 0.1f);
}

TEST(Body, StepsSeeTheTruePoseAndFramesAnEvenMotion)
{
    for (const bool kinematic : {false, true}) {
        Yard yard;
        Body& body = yard.Thing(kFloater);
        body.SetKinematic(kinematic);
        body.SetVelocity(kRight * 6.0f);
        Probe& probe = ProbeOf(body);
        probe.onStep = [&] {
            // steps already includes the current step, so the first one must find the body at 0. A
            // step has to see the simulated pose, not the smoothed one that frames show.
            EXPECT_NEAR(body.Position().x, (probe.steps - 1) * 0.12f, 1e-3f);
            // A kinematic body is moved by hand to match the 6 m/s * 0.02 s = 0.12 of the dynamic
            // one.
            if (kinematic)
                body.Owner().Move(kRight * 0.12f);
            body.Owner().Rotate({0, 1.2f, 0});
        };
        // Lets the smoothing settle before frames are compared.
        yard.RunFrames(5);
        for (int frame = 0; frame < 20; ++frame) {
            const Vec3 before = body.Position();
            const float yawBefore = body.Owner().EulerAngles().y;
            yard.RunFrames();
            // 6 m/s makes 0.1 a frame, and 1.2 degrees a step make 1 degree a frame. Showing the
            // raw steps would give frames of 0 or 0.12 instead.
            EXPECT_NEAR(body.Position().x - before.x, 0.1f, 1e-3f) << kinematic;
            EXPECT_NEAR(body.Owner().EulerAngles().y - yawBefore, 1, 0.01f) << kinematic;
        }
    }
}

TEST(Body, WritesInAFrameReachItWithoutHoldingItBack)
{
    Yard yard;
    Body& body = yard.Thing(kFloater);
    body.SetVelocity(kRight * 5.0f);
    // Turning the owner in each frame must not reset its position to the smoothed one, which would
    // cost the body part of its way.
    ProbeOf(body).onFrame = [&] { body.Owner().Rotate({0, 1, 0}); };
    yard.RunFrames(60);
    EXPECT_NEAR(body.TruePosition().x, ProbeOf(body).steps * 0.1f, 1e-3f);
    EXPECT_NEAR(EulerAngles(body.TrueRotation()).y, 60, 0.1f);

    // A jump must show at once. Smoothing from the old place would leave the body far below 50 two
    // frames later.
    body.Owner().SetPosition({0, 50, 0});
    yard.RunFrames(2);
    EXPECT_CLOSE(body.Position(), Vec3(0.1f, 50, 0), 0.11f);
}

TEST(Body, CarriesKinematicChildrenButNotDynamicOnes)
{
    Yard yard;
    Body& carrier = yard.Thing(kFloater);
    Body& cargo = yard.Thing(kFloater, kUp * 2.0f);
    cargo.Owner().SetParent(carrier.Owner());
    carrier.SetVelocity(kRight * 5.0f);
    yard.Run(1);
    // The carrier has gone 5 to the right, but the dynamic child keeps its own place.
    EXPECT_CLOSE(cargo.Position(), kUp * 2.0f, 1e-3f);

    // From here on the child follows its parent, 5 more in the second that comes.
    cargo.SetKinematic(true);
    yard.Run(1);
    EXPECT_CLOSE(cargo.Position(), Vec3(5, 2, 0), 0.01f);
    // The collider must have come along, so that a search at the new place finds it.
    EXPECT_EQ(Physics::OverlapSphere(cargo.Position(), 0.1f).size(), 1u);
}

TEST(Body, ADynamicChildGoesWhereItsOwnMotionTakesItWhateverItsParentDoes)
{
    // The child may come before its parent among the bodies that move or after it, and may turn fast or not at all. A
    // twin that stands alone moves as it does.
    for (const bool childFirst : {false, true}) {
        for (const float spin : {0.0f, 3.0f}) {
            Yard yard;
            Body* child = childFirst ? &yard.Thing(kFloater, kUp * 2.0f) : nullptr;
            Body& parent = yard.Thing(kFloater);
            if (!child)
                child = &yard.Thing(kFloater, kUp * 2.0f);
            // Far enough from the pair for the twin never to touch them.
            const Vec3 apart{0, 0, 20};
            Body& twin = yard.Thing(kFloater, kUp * 2.0f + apart);
            child->Owner().SetParent(parent.Owner());
            parent.SetVelocity(kRight * 5.0f);
            parent.SetAngularVelocity(kUp * 2.0f);
            // Set after the parenting, and the same for both, so that any difference comes from
            // the parent.
            for (Body* body : {child, &twin}) {
                body->SetVelocity(kForward);
                body->SetAngularVelocity(kRight * spin);
            }
            const auto alike = [&](const char* when) {
                EXPECT_CLOSE(child->Owner().Position(), twin.Owner().Position() - apart, 1e-3f)
                    << when << ", first " << childFirst << ", spin " << spin;
                EXPECT_LE(Angle(child->Owner().Rotation(), twin.Owner().Rotation()), 0.05f)
                    << when << ", first " << childFirst << ", spin " << spin;
            };
            // The comparison has to hold in the middle of a step as well as between frames.
            ProbeOf(twin).onStep = [&] { alike("in a step"); };
            for (int frame = 0; frame < 40; ++frame) {
                yard.RunFrames();
                alike("in a frame");
            }
            // Makes sure the parent really moved; otherwise the child would pass without being
            // tested.
            EXPECT_GT(Distance(parent.Position(), kZero), 2);
            EXPECT_CLOSE(child->TruePosition(), twin.TruePosition() - apart, 1e-3f);
        }
    }
}

TEST(Body, ShapesComeToRestAndFallWhenTheirSupportGoes)
{
    // The height is how far the body's origin rests above its support. The capsule lies on its
    // side, so its radius counts. The last shape is a child box at -1 with a half size of 0.5,
    // both doubled by the scale: 2 + 1 = 3.
    for (auto [shape, height] : {std::pair("BoxCollider: {}", 0.5f),
                                 {"SphereCollider: {radius: 0.3}", 0.3f},
                                 {"CapsuleCollider: {axis: X, radius: 0.4}", 0.4f},
                                 {"scale: 2, children: {Foot: {position: [0, -1, 0], BoxCollider: {}}}", 3.0f}}) {
        Yard yard;
        yard.Ground();
        // The top of the crate is at 1, which is where the other body comes to rest first.
        Body& crate = yard.Thing("{layer: 20, Body: {}, BoxCollider: {size: [3, 1, 3]}}", {0, 0.5f, 0});
        Body& body = yard.Thing(fmt::format("{{layer: 20, Body: {{angularDrag: 1}}, {}}}", shape), {0.1f, 5, 0});
        yard.Run(3);
        EXPECT_TRUE(body.IsSleeping() && crate.IsSleeping()) << shape;
        EXPECT_CLOSE(body.Position(), Vec3(0.1f, 1 + height, 0), 0.05f) << shape;
        // Landing must count as one contact, without flickering as the body settles.
        EXPECT_EQ(ProbeOf(body).contacts.enters, 1) << shape;

        // The body is asleep by now and has to be woken by the loss of its support, or it would
        // hang in the air.
        Destroy(crate.Owner());
        yard.Run(2);
        EXPECT_NEAR(body.Position().y, height, 0.02f) << shape;
    }
}

TEST(Body, BouncesByTheHigherOfTheTwo)
{
    Yard yard;
    yard.Ground();
    // Without gravity the speed after the bounce stays as it is until it is read: 10 in, 10 * 0.5
    // = 5 out.
    Body& ball = yard.Thing("{layer: 20, Body: {gravity: false}, SphereCollider: {bounce: 0.5}}", kUp * 3.0f);
    ball.SetVelocity(kUp * -10.0f);
    yard.Run(0.5f);
    EXPECT_CLOSE(ball.Velocity(), kUp * 5.0f, 0.01f);
    EXPECT_EQ(ProbeOf(ball).contacts.enters, 1);
    EXPECT_EQ(ProbeOf(ball).contacts.exits, 1);
}

TEST(Body, AKinematicOnePushesASleeper)
{
    Yard yard;
    yard.Ground();
    Body& car = yard.Car();
    // Gives the car time to fall asleep before the wagon arrives.
    yard.Run(1);
    Body& wagon = yard.Thing("{layer: 9, Body: {kinematic: true}, BoxCollider: {size: 2}}", {0, 1, -5});
    // 8 m/s for 2 s takes the wagon from -5 to 11, whatever it pushes.
    ProbeOf(wagon).onFrame = [&] { wagon.Owner().Move(kForward * 8.0f * Time::Delta()); };
    yard.Run(2);
    EXPECT_NEAR(wagon.Position().z, 11, 0.2f);
    EXPECT_GT(car.Position().z, wagon.Position().z + 1.5f);
    EXPECT_GT(ProbeOf(wagon).contacts.enters, 0);
}

TEST(Body, APileUpEndsTheSameEveryTime)
{
    const auto play = [] {
        Yard yard;
        yard.Ground();
        // The random offsets make the pile topple. Both runs can match only if each new yard
        // starts the random stream from the same state.
        for (int i = 0; i < 20; ++i)
            yard.Car(kUp * (1.0f + i) + Flat(Random::Stream().InsideSphere())).SetAngularVelocity(kOne);
        yard.Run(2);
        std::vector<Vec3> positions;
        for (const Ref<Body>& body : Physics::Bodies()) {
            positions.push_back(body->TruePosition());
            // No car may have sunk into the ground.
            EXPECT_GT(positions.back().y, 0.4f);
        }
        return positions;
    };
    // Compared exactly, since a tiny difference would grow with each collision.
    EXPECT_EQ(play(), play());
}

TEST(Body, APileEndsTheSameOnAllCoresAsOnOne)
{
    // Every search and test of a pair handed out on its own, so that the workers share the ground and the cars. On a
    // turned ramp, each thread also turns the facets it finds, and balls are placed in the world as they move.
    const auto play = [](const physics::Simulation::Sharing& sharing, bool onARamp) {
        Yard yard;
        // Set before anything is spawned, so the whole run uses it.
        Service<physics::Simulation>().SetSharing(sharing);
        Object& ground = yard.Ground();
        if (onARamp)
            ground.SetEulerAngles({-12, 20, 0});
        for (int i = 0; i < 24; ++i) {
            const Vec3 start = kUp * (1.0f + 0.8f * float(i)) + 2.0f * Flat(Random::Stream().InsideSphere());
            if (onARamp && i % 2 == 1)
                yard.Thing("{layer: 9, Body: {mass: 4}, SphereCollider: {radius: 0.5}}", start + kUp * 4.0f);
            else
                yard.Car(start + (onARamp ? kUp * 4.0f : kZero)).SetAngularVelocity(kOne);
        }
        yard.Run(2);
        std::vector<std::tuple<Vec3, Quat, int, int, int, int>> ends;
        for (const Ref<Body>& body : Physics::Bodies()) {
            const Probe& probe = ProbeOf(*body);
            // A body that touched nothing would prove little about how pairs are shared out.
            EXPECT_GT(probe.contacts.stays, 0) << onARamp;
            ends.emplace_back(body->TruePosition(), body->TrueRotation(), probe.contacts.enters, probe.contacts.stays,
                              probe.triggers.enters, probe.triggers.stays);
        }
        return ends;
    };
    // A share this large is never filled, so the work stays in one piece. This run is the measure
    // for the divided one.
    constexpr physics::Simulation::Share kAlone{std::numeric_limits<std::size_t>::max(), 1};
    for (const bool onARamp : {false, true}) {
        const auto alone = play({.searches = kAlone, .tests = kAlone}, onARamp);
        // Also keeps two empty lists from passing as equal.
        ASSERT_EQ(alone.size(), 24u);
        EXPECT_EQ(play({.searches = {1, 1}, .tests = {1, 1}}, onARamp), alone) << onARamp;
    }
}

} // namespace
} // namespace brumvex
