#include "engine/base/Random.h"
#include "engine/physics/simulation/Broadphase.h"

#include <gtest/gtest.h>

#include <map>

namespace brumvex {
namespace {

using physics::OverlapList;
using physics::Pair;

// Pairs enter, leave and enter again between reads, also before a read has merged them in; every read must give the
// ones overlapped then, each once, in the order of their keys.
TEST(OverlapList, ReadsTheOverlappedPairsInTheOrderOfTheirKeys)
{
    std::vector<Pair> pairs(40);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i].key = {1 + i % 8, 100 + i};

    OverlapList list;
    std::map<Pair::Key, Pair*> expected;
    RandomStream random(3);
    for (int read = 0; read < 200; ++read) {
        for (int change = random.Range(0, 12); change > 0; --change) {
            Pair& pair = pairs[std::size_t(random.Range(0, int(pairs.size())))];
            if (expected.contains(pair.key)) {
                list.Remove(pair.key);
                expected.erase(pair.key);
            } else {
                list.Add(pair);
                expected.emplace(pair.key, &pair);
            }
        }
        const std::span<const OverlapList::Entry> found = list.InOrder();
        ASSERT_EQ(found.size(), expected.size()) << "read " << read;
        auto next = expected.begin();
        for (const auto& [key, pair] : found) {
            EXPECT_EQ(key, next->first) << "read " << read;
            EXPECT_EQ(pair, next->second) << "read " << read;
            ++next;
        }
    }
}

} // namespace
} // namespace brumvex
