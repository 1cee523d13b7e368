/*
 * Checks when coroutines started on a component resume and what ends them. Each test starts
 * sequences on a probe, advances the engine by frames or seconds, and reads from the diary which
 * parts ran and in which order.
 */
#include "tests/engine/scene/Probe.h"

namespace brumvex {
namespace {

class Sequences : public testing::Test {
protected:
    // The members are built before this body runs, so the entries of the probe's creation and
    // first frame are thrown away here and each test begins with an empty diary.
    Sequences() { engine.RunFrames(), Diary::Take(); }

    static Sequence Around(Wait wait)
    {
        Diary::Write("before");
        co_await wait;
        Diary::Write("after");
    }

    TestEngine engine;
    Probe& probe = engine.Spawn("{name: a}").Add<Probe>();
};

TEST_F(Sequences, RunAtOnceUpToTheirFirstWaitAndThenWaitThatLong)
{
    struct Case {
        Wait wait;
        float scale;
        int frames;
    };
    // Half a second takes 30 frames at scale 1 and 60 at scale 0.5. Real seconds pass even at
    // scale 0.
    for (auto [wait, scale, frames] :
         {Case{NextFrame(), 0, 1}, Case{Frames(3), 1, 3}, Case{Seconds(0), 1, 1}, Case{Seconds(0.5f), 1, 30},
          Case{Seconds(0.5f), 0.5f, 60}, Case{RealSeconds(0.5f), 0, 30}, Case{NextStep(), 2, 1}}) {
        Time::SetScale(scale);
        const SequenceHandle handle = probe.StartSequence(Around(wait));
        // One frame short of the wait nothing may have resumed; the single frame after it must
        // finish the sequence.
        engine.RunFrames(frames - 1);
        EXPECT_EQ(Diary::Take(), "before ") << frames;
        engine.RunFrames();
        EXPECT_EQ(Diary::Take(), "after ") << frames;
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Sequences, DieWithTheirObjectsDeactivationButNotWithTheComponents)
{
    const SequenceHandle handle = probe.StartSequence(Around(Seconds(1)));
    probe.SetEnabled(false);
    EXPECT_TRUE(handle.IsRunning());
    probe.Owner().SetActive(false);
    // The probe is still disabled, so this adds no "a.enable", and the sequence is not revived.
    probe.Owner().SetActive(true);
    engine.Run(2);
    EXPECT_EQ(Diary::Take(), "before a.disable ");
}

TEST_F(Sequences, OneThatStopsItselfFinishesItsStepAndItsWaiterResumes)
{
    const auto stopper = [](Probe& owner) -> Sequence {
        co_await Around(NextFrame());
        owner.StopSequences();
        Diary::Write("finished");
        co_await NextFrame();
        Diary::Write("never");
    };
    const auto waiter = [](SequenceHandle other) -> Sequence {
        co_await other;
        Diary::Write("resumed");
    };
    Probe& second = Object::Create("b").Add<Probe>();
    // The stopper starts first, being the argument. The waiter belongs to another object, so
    // StopSequences on the probe leaves it alone.
    second.StartSequence(waiter(probe.StartSequence(stopper(probe))));
    engine.RunFrames(3);
    EXPECT_THAT(Diary::Take(), testing::EndsWith("after finished resumed "));
}

TEST_F(Sequences, MayDestroyTheirOwnObjectOrFail)
{
    const auto fatal = [](Ref<Probe> owner) -> Sequence {
        co_await Until([] { return Time::Now() > 0.1f; });
        // The object is gone when this returns, so using the Ref on the next line fails, which
        // ends the sequence and gives the one error counted below.
        DestroyNow(owner->Owner());
        owner->value = 1;
        Diary::Write("never");
    };
    probe.StartSequence(fatal(probe));
    engine.Run(1);
    EXPECT_EQ(Diary::Take(), "a.disable a.destroy ");
    EXPECT_EQ(engine.TakeErrors().size(), 1u);
}

} // namespace
} // namespace brumvex
