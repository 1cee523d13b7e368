/*
 * Tests the animator on a small door whose graph moves it, colours a lamp, switches a child and
 * rings a bell. The fixture spawns the door afresh for each of its tests, which set parameters,
 * run the engine for a given time and check the result. The last test instead spawns faulty graphs
 * and expects them to be refused.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "tests/support/TestEngine.h"

namespace brumvex {
namespace {

// Gives the graph a field to drive and a method to call by name; `rings` only counts the calls.
class Lamp : public Component {
public:
    Color color;
    int rings = 0;

    FIELDS(Lamp, color)
    METHODS(Lamp, Ring)

    void Ring() { ++rings; }
};
REGISTER_COMPONENT(Lamp)

constexpr auto kDoor = R"(
position: [1, 0, 0]
Lamp: {}
children: {Spark: {active: false}}
Animator:
  graph:
    bools: [open]
    triggers: [ring]
    numbers: {rate: 1}
    states:
      shut: {}
      opening: {ease: linear, tracks: {move.y: {0: 0, 1: 4}, Lamp.color: "#ff0000", "Spark:active": {0: false, 0.5: true}}}
      ringing: {loop: true, length: 0.5, speedBy: rate, events: {0: Ring}}
    transitions:
      - {from: shut, to: opening, when: open}
      - {from: opening, to: ringing, when: ring, after: 1}
      - {to: shut, when: not open, fade: 0.5}
)";

class Door : public testing::Test {
protected:
    // Must stay the first member, because the references below are initialised from what it
    // spawns.
    TestEngine engine;
    Object& door = engine.Spawn(kDoor);
    Animator& animator = *door.Get<Animator>();
    Lamp& lamp = *door.Get<Lamp>();
};

TEST_F(Door, DrivesPosesFieldsAndSwitchesAndFadesBackToRest)
{
    // A parameter that the graph does not have must be ignored without an error.
    animator.SetBool("unknown", true);
    animator.SetBool("open", true);
    engine.Run(0.25f);
    // A quarter of the way from 0 to 4 is 1, added to the door's own position of (1, 0, 0).
    EXPECT_LT(Distance(door.Position(), {1, 1, 0}), 1e-4f);
    EXPECT_EQ(lamp.color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(door.Child(0).IsActive());
    engine.Run(1);
    EXPECT_TRUE(door.Child(0).IsActive());

    animator.SetBool("open", false);
    engine.Run(0.25f);
    // Halfway through the fade of 0.5 seconds, the height is halfway from 4 back to 0.
    EXPECT_NEAR(door.Position().y, 2, 1e-3f);
    engine.Run(0.3f);
    // The fade is over after 0.55 seconds, and what `shut` does not animate is back at its
    // starting value.
    EXPECT_EQ(door.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(lamp.color, kWhite);
    EXPECT_FALSE(door.Child(0).IsActive());
}

TEST_F(Door, ATriggerWaitsUntilItIsUsedAndEventsComeOnceALap)
{
    std::string notices;
    animator.stateEntered.Add(nullptr, [&](const std::string& state) { notices += "+" + state; });
    animator.stateExited.Add(nullptr, [&](const std::string& state) { notices += "-" + state; });
    animator.SetBool("open", true);
    animator.SetTrigger("ring");
    engine.Run(0.9f);
    // The transition waits for a full second in `opening`, so at 0.9 the trigger is still pending.
    EXPECT_TRUE(animator.GetBool("ring"));
    engine.Run(1.2f);
    EXPECT_FALSE(animator.GetBool("ring"));
    // Ringing starts at about 1 second with laps of 0.5, so by 2.1 the bell has rung near 1, 1.5
    // and 2.
    EXPECT_EQ(lamp.rings, 3);
    EXPECT_EQ(notices, "+shut-shut+opening-opening+ringing");

    animator.SetFloat("rate", 60);
    engine.RunFrames();
    // At sixty times the speed this run passes two more lap starts, and neither may be lost: 3 + 2
    // = 5.
    EXPECT_EQ(lamp.rings, 5);
}

TEST_F(Door, ResetsOnDeactivationUnlessToldToKeepItsState)
{
    for (const bool keep : {false, true}) {
        animator.keepState = keep;
        animator.SetBool("open", true);
        // Longer than the one-second move, so the door stands at 4 before it is switched off.
        engine.Run(2);
        door.SetActive(false);
        door.SetActive(true);
        engine.RunFrames();
        EXPECT_EQ(door.Position().y, keep ? 4 : 0);
    }
}

TEST_F(Door, KeepsWhatIsSetWhileInactiveAndStandsStillInThePauseUnlessUnscaled)
{
    door.SetActive(false);
    animator.SetBool("open", true);
    door.SetActive(true);
    Time::SetScale(0);
    engine.Run(1);
    // With time stopped the transition is still taken, but the new state does not advance.
    EXPECT_EQ(std::pair(animator.StateName(), door.Position().y), std::pair(std::string("opening"), 0.0f));

    animator.Play("opening", 0.5f);
    animator.unscaled = true;
    engine.Run(0.25f);
    // Play starts at 0.5 and unscaled time adds 0.25, so the height is 0.75 * 4 = 3 although the
    // scale is still 0.
    EXPECT_NEAR(door.Position().y, 3, 1e-3f);
}

TEST(Animator, RefusesAGraphThatNamesWhatIsNotThere)
{
    TestEngine engine;
    // In turn: a missing child, field, vector component, method, target state and parameter, then
    // a graph without states.
    for (const char* graph : {"states: {a: {tracks: {'Nobody:scale': 1}}}", "states: {a: {tracks: {Lamp.glow: 1}}}",
                              "states: {a: {tracks: {scale.w: 1}}}", "states: {a: {events: {0: Knock}}}",
                              "states: {a: {}}, transitions: [{to: b, after: 1}]",
                              "states: {a: {}}, transitions: [{to: a, when: open}]", "states: {}"})
        EXPECT_THROW(engine.Spawn(fmt::format("{{Lamp: {{}}, Animator: {{graph: {{{}}}}}}}", graph)), ContentError)
            << graph;
    // A leading question mark marks the target as optional, so its absence is accepted.
    EXPECT_NO_THROW(engine.Spawn("Animator: {graph: {states: {a: {tracks: {'?Nobody:scale': 1}}}}}"));
}

} // namespace
} // namespace brumvex
