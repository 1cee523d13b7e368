/*
 * Holds a grid of marked cells against a plain search through the same boxes, with seeded random
 * boxes and queries. The grid may say yes too often, but never no where a box is met, so each
 * answer is tested only where the plain search settles it.
 */
#include "engine/base/Random.h"
#include "engine/physics/geometry/Occupancy.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

Bounds BoxAt(Vec3 corner, Vec3 size)
{
    return {corner, corner + size};
}

// Boxes that merely touch meet too, as both comparisons allow equality.
bool Meet(const Bounds& a, const Bounds& b)
{
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

TEST(Occupancy, NeverMissesAMarkedBoxAndClearsWhatIsFarFromAll)
{
    // Rows of 70 cells along x, so that a row runs over the end of a word of marks.
    const Bounds extent{{0, 0, 0}, {35, 3, 3}};
    physics::Occupancy grid(extent, 70 * 6 * 6, 0.5f);
    std::vector<Bounds> marked;
    RandomStream random(7);
    for (int i = 0; i < 12; ++i) {
        marked.push_back(BoxAt({random.Range(0.0f, 34.0f), random.Range(0.0f, 2.5f), random.Range(0.0f, 2.5f)},
                               {random.Range(0.0f, 1.0f), 0.1f, 0.1f}));
        grid.Mark(marked.back());
    }
    int clear = 0;
    for (int i = 0; i < 4000; ++i) {
        const Bounds query =
            BoxAt({random.Range(0.0f, 27.0f), random.Range(0.0f, 2.4f), random.Range(0.0f, 2.4f)},
                  {random.Range(0.0f, 8.0f), random.Range(0.0f, 0.6f), random.Range(0.0f, 0.6f)});
        const bool meets = std::ranges::any_of(marked, [&](const Bounds& box) { return Meet(box, query); });
        if (meets) {
            EXPECT_TRUE(grid.MayMeet(query)) << i;
        }
        // Boxes that share a cell are at most its side of 0.5 apart on each axis, so one that
        // misses even the query grown by 0.6 shares none. Anything between is left unjudged.
        const Bounds grown{query.min - Vec3(0.6f), query.max + Vec3(0.6f)};
        if (std::ranges::none_of(marked, [&](const Bounds& box) { return Meet(box, grown); })) {
            EXPECT_FALSE(grid.MayMeet(query)) << i;
            ++clear;
        }
    }
    EXPECT_GT(clear, 100);
}

} // namespace
} // namespace brumvex
