/*
 * Checks how the arrow picks its target: the nearest candidate that exists and is active, with its
 * distance, or none.
 */
#include "game/hud/ArrowToTarget.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

TEST(ArrowToTarget, PointsAtTheNearestActiveCandidate)
{
    TestEngine engine;
    const Ref<Object> nearTaken = Ref<Object>(engine.Spawn("position: [1, 0, 0]"));
    const Ref<Object> middle = Ref<Object>(engine.Spawn("position: [5, 0, 0]"));
    const Ref<Object> far = Ref<Object>(engine.Spawn("position: [9, 0, 0]"));
    // The nearest of the three, at 1, is switched off, so the choice falls on the one at 5 and not
    // on the one at 9.
    nearTaken->SetActive(false);

    struct Case {
        std::vector<Ref<Object>> candidates;
        Ref<Object> chosen;
    };
    // A taken ruby first in the list is passed over like one further on.
    for (const auto& [candidates, chosen] :
         {Case{{nearTaken, far, middle}, middle}, Case{{far, nearTaken}, far}, Case{{nearTaken}, {}},
          Case{{Ref<Object>{}, middle}, middle}, Case{{}, {}}}) {
        // The search starts from the origin and the candidates lie on the X axis, so a target's
        // distance is its x. With no target it comes back as a huge number and not as this 0, so
        // that "none" cannot pass for "very near".
        float distance = 0;
        EXPECT_EQ(ArrowToTarget::Nearest({}, candidates, distance), chosen) << candidates.size();
        if (chosen)
            EXPECT_FLOAT_EQ(distance, chosen->Position().x);
        else
            EXPECT_GT(distance, 1e6f);
    }
}

} // namespace
} // namespace brumvex
