/*
 * Checks that the job measures from TransformMain to the listed objects, keeps one distance for
 * each list entry and names the index of the nearest, and that it measures unasked only with
 * IsAutoCalcOn set.
 */
#include "game/level/CalcDistJob.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

TEST(CalcDistJob, MeasuresEachObjectAndFindsTheFirstNearest)
{
    TestEngine engine;
    CalcDistJob& job = *engine.Spawn("CalcDistJob: {}").Get<CalcDistJob>();
    job.TransformMain = Object::Create("player");
    for (const Vec3 position : {Vec3{5, 0, 0}, Vec3{0, 0, -2}, Vec3{0, 2, 0}}) {
        Object& car = Object::Create("car");
        car.SetPosition(position);
        job.Transforms.push_back(car);
    }
    // A destroyed object keeps its slot, so indices still match the list; its infinite distance
    // keeps it from being the nearest.
    Object& gone = Object::Create("gone");
    job.Transforms.push_back(gone);
    Destroy(gone);
    engine.RunFrames(1);

    job.CalcDistanceToObjs();
    ASSERT_EQ(job.Distances.size(), 4u);
    EXPECT_FLOAT_EQ(job.Distances[0], 5);
    EXPECT_FLOAT_EQ(job.Distances[2], 2);
    EXPECT_TRUE(std::isinf(job.Distances[3]));
    // The distances are 5, 2, 2 and infinity. Entries 1 and 2 tie, and the earlier one wins.
    EXPECT_EQ(job.GetIndex_MinDistToObj(), 1);

    job.Transforms.clear();
    job.CalcDistanceToObjs();
    EXPECT_TRUE(job.Distances.empty());
    // Zero is also the answer for an empty list, so a caller must check the size before using it
    // as an index.
    EXPECT_EQ(job.GetIndex_MinDistToObj(), 0);
}

TEST(CalcDistJob, MeasuresByItselfOnlyWhenAsked)
{
    TestEngine engine;
    CalcDistJob& job = *engine.Spawn("CalcDistJob: {MaxCountFixedFrame_CalcDist: 2}").Get<CalcDistJob>();
    job.TransformMain = Object::Create("player");
    job.Transforms.push_back(Object::Create("car"));
    engine.Run(0.2f);
    EXPECT_TRUE(job.Distances.empty());

    job.IsAutoCalcOn = true;
    engine.Run(0.2f);
    EXPECT_EQ(job.Distances.size(), 1u);
}

} // namespace
} // namespace brumvex
