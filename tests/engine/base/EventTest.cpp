/*
 * Raises events and checks from counters and an order string which handlers ran, how often and in
 * what sequence. Handlers are tied to an owner or to none, and they may change, raise or destroy
 * the event that is calling them. The last test puts the log on the same footing: its hook writes
 * to the log that called it.
 */
#include "engine/base/Event.h"
#include "engine/base/LogBook.h"
#include "tests/support/TestEngine.h"

namespace brumvex {
namespace {

struct Counter : Tracked {
    int count = 0;
    void Count() { ++count; }
};

TEST(Event, CallsEachCopyOfAHandlerUntilItIsRemovedOrItsOwnerIsGone)
{
    Event<int> event;
    Counter counter;
    event.Add(&counter, &Counter::Count);
    event.Add(&counter, &Counter::Count);
    event.Raise(0);
    event.Remove(&counter, &Counter::Count);
    event.Raise(0);
    // Two copies run in the first raise and one is left for the second: 2 + 1 = 3.
    EXPECT_EQ(counter.count, 3);

    auto shortLived = std::make_unique<Counter>();
    event.Add(shortLived.get(), [](int) { FAIL(); });
    // The owner goes without a Remove, so the raise below must skip its handler or hit FAIL.
    shortLived.reset();
    event.Raise(0);
}

TEST(Event, HandlersMayChangeRaiseAndDestroyIt)
{
    auto event = std::make_unique<Event<int>>();
    Counter leaving;
    std::string order;
    event->Add(nullptr, [&](int depth) {
        order += fmt::format("a{} ", depth);
        // Ends the nested raise here; without it each raise would start another.
        if (depth > 0)
            return;
        event->RemoveAll(&leaving);
        event->Add(nullptr, [&](int late) { order += fmt::format("c{} ", late); });
        event->Raise(1);
        // The outer raise is still running and owes b its call, so b0 must come after the event is
        // gone. c was added during that raise and runs in the nested one alone.
        event.reset();
    });
    event->Add(&leaving, &Counter::Count);
    event->Add(nullptr, [&](int depth) { order += fmt::format("b{} ", depth); });
    event->Raise(0);
    EXPECT_EQ(order, "a0 a1 b1 c1 b0 ");
    EXPECT_EQ(leaving.count, 0);
}

TEST(Log, AHookThatLogsDoesNotRecurse)
{
    TestEngine engine;
    int calls = 0;
    const Tracked listener;
    // A hook called again by its own Log would push calls past 1.
    Service<LogBook>().written.Add(&listener, [&](const LogLine&) { Log("heard {}", ++calls); });
    LogWarning("once");
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace brumvex
