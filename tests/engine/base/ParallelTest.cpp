/*
 * Runs parallel loops over counters and checks that the pieces handed out cover each index exactly
 * once. Visits supplies the loop body and judges the outcome after the loop has returned. The
 * tests go from plain counts and grains to loops nested in loops on two threads, then to a piece
 * that throws.
 */
#include "engine/base/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <stdexcept>
#include <thread>
#include <vector>

namespace brumvex {
namespace {

/// How many times each index of a loop was visited, and whether any piece was empty, reversed or too long.
struct Visits {
    // Atomics can be neither copied nor moved, so the vector gets its full size here, with each
    // count at zero.
    explicit Visits(std::size_t count) : counts(count) {}

    auto Body(std::size_t grain)
    {
        // The body holds a pointer to this object, which must stay in place until the loop has
        // ended.
        return [this, grain](std::size_t begin, std::size_t end) {
            // A grain of 0 is judged as 1. Failures are counted rather than reported here, because
            // the body may run on several threads at once.
            if (begin >= end || end > counts.size() || end - begin > std::max<std::size_t>(grain, 1))
                badPieces.fetch_add(1);
            // The bound keeps a piece that reaches too far from writing past the counts; it has
            // already been noted as bad.
            for (std::size_t i = begin; i < std::min(end, counts.size()); ++i)
                counts[i].fetch_add(1);
        };
    }

    bool EachOnce() const
    {
        return badPieces == 0 && std::ranges::all_of(counts, [](const auto& count) { return count == 1; });
    }

    std::vector<std::atomic<int>> counts;
    std::atomic<int> badPieces = 0;
};

TEST(ParallelForInFrame, VisitsEachIndexOnceInPiecesOfAtMostTheGrain)
{
    struct Case {
        std::size_t count;
        std::size_t grain;
    };
    // Counts below, at and just above the grain, and ones that leave a short last piece: 1199 is
    // 149 pieces of 8 and one of 7.
    for (const auto [count, grain] :
         {Case{1, 1}, Case{7, 8}, Case{8, 8}, Case{9, 8}, Case{1199, 8}, Case{1190, 128}, Case{5, 0}, Case{100, 1}}) {
        Visits visits(count);
        ParallelForInFrame(count, grain, visits.Body(grain));
        EXPECT_TRUE(visits.EachOnce()) << count << " by " << grain;
    }
    // An empty loop may skip the body or call it with an empty range; both pass.
    ParallelForInFrame(0, 8, [](std::size_t begin, std::size_t end) { EXPECT_EQ(begin, end); });
}

TEST(ParallelForInFrame, LoopsInsideLoopsAndOnOtherThreadsAllEndWhole)
{
    constexpr std::size_t kOuter = 64;
    constexpr std::size_t kInner = 200;
    // A deque builds its elements in place and does not move them as it grows, which Visits
    // requires.
    std::deque<Visits> inner;
    for (std::size_t i = 0; i < kOuter; ++i)
        inner.emplace_back(kInner);
    Visits outer(kOuter);
    // Handles half of the outer indices from first on: 0 to 31 on this thread and 32 to 63 on the
    // other. Each outer index runs a whole inner loop from within a piece.
    const auto run = [&](std::size_t first) {
        ParallelForInFrame(kOuter / 2, 1, [&](std::size_t begin, std::size_t end) {
            outer.Body(1)(first + begin, first + end);
            for (std::size_t i = first + begin; i < first + end; ++i)
                ParallelForInFrame(kInner, 8, inner[i].Body(8));
        });
    };
    std::thread other(run, kOuter / 2);
    run(0);
    // The counts are complete once both halves are done, so the join comes before the checks.
    other.join();
    EXPECT_TRUE(outer.EachOnce());
    EXPECT_TRUE(std::ranges::all_of(inner, &Visits::EachOnce));
}

TEST(ParallelForInFrame, AFailingPieceReachesTheCallerAndLeavesTheWorkersReady)
{
    // Repeated, so that a failure in one round would show up as damage in the next.
    for (int round = 0; round < 3; ++round) {
        std::atomic<int> after = 0;
        EXPECT_THROW(ParallelForInFrame(1000, 1,
                                        [&](std::size_t begin, std::size_t) {
                                            if (begin == 10)
                                                throw std::runtime_error("piece");
                                            after.fetch_add(1);
                                        }),
                     std::runtime_error);
        // All pieces must have finished or been dropped by the time the exception arrives. A
        // straggler would raise the count during the sleep, and would also touch a local that is
        // about to go.
        const int seen = after;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(after, seen) << "a piece ran after the loop had returned";

        Visits visits(1000);
        ParallelForInFrame(1000, 8, visits.Body(8));
        EXPECT_TRUE(visits.EachOnce());
    }
}

} // namespace
} // namespace brumvex
