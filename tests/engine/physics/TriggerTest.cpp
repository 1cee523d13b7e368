/*
 * Checks which objects hear of trigger overlaps and contacts, and how often. Each test sets up a
 * Yard, attaches Probes, runs the engine for a while and compares the Probes' counts. The numbers
 * rest on one rule: a stay is reported in the step of entry too, so stays equal the steps spent
 * inside. A Probe counts from the moment it is added, so a test puts it in place before the run it
 * measures.
 */
#include "tests/engine/physics/Yard.h"

namespace brumvex {
namespace {

TEST(Trigger, BothSidesHearOfAPassage)
{
    const std::array bodies{"", "Body: {kinematic: true},", "Body: {gravity: false},"};
    for (const char* volumeBody : bodies) {
        for (const char* visitorBody : bodies) {
            for (const bool bothTriggers : {false, true}) {
                SCOPED_TRACE(fmt::format("{} / {} / {}", volumeBody, visitorBody, bothTriggers));
                Yard yard;
                Probe& volume = ProbeOf(yard.Spawn(fmt::format("{{{} BoxCollider: {{trigger: true}}}}", volumeBody)));
                Probe& visitor = ProbeOf(
                    yard.Spawn(fmt::format("{{{} layer: 8, position: [-2.05, 0, 0], SphereCollider: {{trigger: {}}}}}",
                                           visitorBody, bothTriggers)));
                // From -2.05 the visitor is at -0.95 after 11 moves and past the far side at 1.05
                // after 31, which leaves 20 steps with the middles nearer than 1. The extra 0.05
                // keeps a step from landing exactly on the edge, where rounding would decide the
                // count.
                visitor.onStep = [&] { visitor.Owner().Move(kRight * 0.1f); };
                yard.Run(1);

                // The first character tells whether a side was given a Body, and one on either
                // side is enough. Two bare colliders are expected to report nothing, although one
                // is moved through the other.
                const int passages = *volumeBody || *visitorBody ? 1 : 0;
                for (const Probe* side : {&volume, &visitor}) {
                    EXPECT_EQ(side->triggers.enters, passages);
                    EXPECT_EQ(side->triggers.stays, 20 * passages);
                    EXPECT_EQ(side->triggers.exits, passages);
                }
            }
        }
    }
}

TEST(Trigger, TwoThatBothMoveHearOfEachOtherOnceAStep)
{
    Yard yard;
    Probe& volume =
        ProbeOf(yard.Spawn("{Body: {kinematic: true}, position: [2.05, 0, 0], BoxCollider: {trigger: true}}"));
    Probe& visitor = ProbeOf(
        yard.Spawn("{Body: {kinematic: true}, layer: 8, position: [-2.05, 0, 0], SphereCollider: {trigger: true}}"));
    volume.onStep = [&] { volume.Owner().Move(kRight * -0.1f); };
    visitor.onStep = [&] { visitor.Owner().Move(kRight * 0.1f); };
    yard.Run(1);

    // They close by 0.2 a step, and overlap while their middles are nearer than 1.
    for (const Probe* side : {&volume, &visitor}) {
        EXPECT_EQ(side->triggers.enters, 1);
        // The distance starts at 4.1, is 0.9 after 16 steps and, past each other, 0.9 again after
        // 25, which makes 10 steps. Reporting the pair once for each moving side would double
        // that.
        EXPECT_EQ(side->triggers.stays, 10);
        EXPECT_EQ(side->triggers.exits, 1);
    }
}

TEST(Trigger, ASleepingCarFeelsTheGroundButNotItself)
{
    Yard yard;
    Object& ground = yard.Ground();
    Body& car = yard.Car();
    Probe& feeler = ProbeOf(car.Owner().Child(0));
    // Standing on the ground, the hull reaches from 0 to 0.9 in height and the feeler from -0.3 to
    // 0.4, so the two overlap. An entry for the car's own hull would fail here.
    feeler.onTrigger = [&](Collider& other) { EXPECT_EQ(&other.Owner(), &ground); };
    yard.Run(2);
    EXPECT_TRUE(car.IsSleeping());
    EXPECT_EQ(feeler.triggers.enters, 1);
    // This covers the steps in which the car slept as well: sleep may neither stop the stays nor
    // count as leaving.
    EXPECT_EQ(feeler.triggers.stays, feeler.steps);

    // The feeler reaches 0.3 into the ground and must rise by more than that to leave it. At 6
    // upwards for 0.3 seconds the car gets up to 1.8 minus what gravity and drag take.
    car.AddVelocity(kUp * 6.0f);
    yard.Run(0.3f);
    EXPECT_EQ(feeler.triggers.exits, 1);
}

TEST(Trigger, SwitchingOnOrChangingLayerIsAnEntry)
{
    Yard yard;
    yard.Ground();
    Probe& car = ProbeOf(yard.Car());
    Object& volume = yard.Spawn("{layer: 18, position: [0, 1, 0], SphereCollider: {trigger: true}}");
    // Each row holds a change and the entries the car has counted in total after it, so the order
    // of the rows matters. The first changes nothing and expects 0: layer 18 does not meet the
    // car, and the feeler's touch of the ground is not counted by the car's own Probe. As a child
    // of the car the volume adds no entry, and letting it go again counts as a new one.
    const std::vector<std::pair<Action, int>> changes{{[] {}, 0},
                                                      {[&] { volume.SetLayer(0); }, 1},
                                                      {[&] { volume.SetActive(false); }, 1},
                                                      {[&] { volume.SetActive(true); }, 2},
                                                      {[&] { volume.SetLayer(14); }, 3},
                                                      {[&] { volume.SetParent(car.Owner()); }, 3},
                                                      {[&] { volume.SetParent({}); }, 4}};
    for (const auto& [change, enters] : changes) {
        change();
        yard.Run(0.7f);
        EXPECT_EQ(car.triggers.enters, enters);
    }
}

TEST(Trigger, ACallbackMayTakeAwayWhatItMet)
{
    const std::vector<std::function<void(Object&)>> takings{
        [](Object& pickup) { pickup.SetActive(false); },
        [](Object& pickup) { pickup.SetLayer(23); },
        [](Object& pickup) { DestroyNow(pickup); },
    };
    for (const auto& take : takings) {
        Yard yard;
        yard.Ground();
        Body& car = yard.Car();
        Object& pickup = yard.Spawn("{position: [0, 0.3, 0], SphereCollider: {trigger: true}}");
        int taken = 0;
        ProbeOf(pickup).onTrigger = [&](Collider&) {
            ++taken;
            take(pickup);
            car.SetKinematic(true);
            // This car stands 10 to the side, out of the pickup's reach, so it adds a body in the
            // middle of the reports without causing a second taking.
            yard.Car({10, 1, 0});
            // The result is dropped; what counts is that a query can be made from within a
            // callback, just after colliders have changed.
            Physics::OverlapSphere(kZero, 20);
        };
        yard.Run(0.5f);
        EXPECT_EQ(taken, 1) << "although both the hull and the feeler reach it";
    }
}

/// Listens to nothing.
class Deaf : public Component {};

TEST(Trigger, ComponentsThatComeLateHearEveryReportFromThen)
{
    // A crate slides over the ground inside a volume, its collider on a child of its body. At first nothing of the
    // three listens, so their objects learn that their components ignore what they are told.
    Yard yard;
    yard.Ground();
    Object& crate = yard.Spawn(
        "{layer: 20, position: [0, 0.6, 0], Body: {mass: 1}, children: {Box: {layer: 20, BoxCollider: {}}}}");
    Object& box = crate.Child(0);
    // The crate must stay inside for the whole test. Pushed at 4 for about 1.5 seconds, it gets no
    // further than 4.5 even without friction, well within the radius of 20.
    Object& volume = yard.Spawn("{layer: 21, SphereCollider: {radius: 20, trigger: true}}");
    Probe& pusher = Object::Create("Pusher").Add<Probe>();
    pusher.onStep = [&] { crate.Get<Body>()->AddForce(kForward * 4.0f, ForceMode::Acceleration); };
    yard.Run(0.5f);

    // The body's object hears its collider's contacts though the collider's own object does not; each listener is
    // followed by a component that ignores everything and is told so first then.
    Probe& onBody = ProbeOf(crate);
    crate.Add<Deaf>();
    yard.Run(0.3f);
    // Without this, a Probe that was never told anything would pass the next check with 0 equal to
    // 0.
    ASSERT_GT(onBody.steps, 10);
    EXPECT_EQ(onBody.contacts.stays, onBody.steps) << "with the ground, on the body";

    Probe& onBox = ProbeOf(box);
    box.Add<Deaf>();
    Probe& onVolume = ProbeOf(volume);
    volume.Add<Deaf>();
    yard.Run(0.3f);
    EXPECT_EQ(onBox.contacts.stays, onBox.steps) << "with the ground, on the collider";
    EXPECT_EQ(onBox.triggers.stays, onBox.steps) << "in the volume";
    EXPECT_EQ(onVolume.triggers.stays, onVolume.steps) << "round the crate";

    // And one that comes after the only one that listened has gone.
    DestroyComponent(Ref<Component>(&onVolume));
    // The volume now has only a Deaf left, and these steps give its object the chance to learn
    // again that nothing listens. The old Probe must be gone by the next line, because ProbeOf
    // hands back one that is still there.
    yard.Run(0.1f);
    Probe& again = ProbeOf(volume);
    yard.Run(0.3f);
    EXPECT_EQ(again.triggers.stays, again.steps);
}

} // namespace
} // namespace brumvex
