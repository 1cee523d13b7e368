#include "engine/physics/simulation/Workers.h"

#include <gtest/gtest.h>

#include <array>

namespace brumvex {
namespace {

// Many batches in a row, of lengths from none to several stretches for each thread, as a step hands them out: each item
// must be done exactly once, within its stretch by one thread, and no batch may hang waiting for a helper.
TEST(Workers, DoEachItemOnceInFixedStretchesBatchAfterBatch)
{
    for (const int helpers : {0, 1, 3}) {
        physics::Workers workers(helpers);
        ASSERT_EQ(workers.Threads(), helpers + 1);
        for (int batch = 0; batch < 3000; ++batch) {
            const std::size_t count = std::size_t(batch % 70);
            std::vector<int> doneBy(count, -1);
            std::vector<int> times(count, 0);
            workers.Share(count, [&](std::size_t first, std::size_t last, int thread) {
                for (std::size_t i = first; i < last; ++i) {
                    doneBy[i] = thread;
                    ++times[i];
                }
            });
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(times[i], 1) << helpers << " helpers, batch " << batch << ", item " << i;
                ASSERT_TRUE(i % physics::Workers::kStretch == 0 || doneBy[i] == doneBy[i - 1])
                    << "a stretch is done by one thread";
            }
        }
    }
}

TEST(Workers, StopCleanlyWhetherStartedOrNot)
{
    {
        const physics::Workers idle(3);
    }
    std::array<int, 64> items{};
    {
        physics::Workers workers(3);
        workers.Share(items.size(), [&](std::size_t first, std::size_t last, int) {
            for (std::size_t i = first; i < last; ++i)
                items[i] = int(i);
        });
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i], int(i));
}

} // namespace
} // namespace brumvex
