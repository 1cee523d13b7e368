/*
 * Checks how a way is made from waypoints and how a train is carried along it. The first tests go
 * from a single curve segment to whole looped and open ways, then to inputs too short for a way.
 * The later ones skip the generator and give DriveTrainPoints plain straight points, so that each
 * expected position can be worked out by hand.
 */
#include "game/vehicles/drive/DriveTrainPoints.h"
#include "game/vehicles/drive/SmoothWay.h"
#include "tests/game/vehicles/DriveTestCar.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

using namespace SmoothWayPoints;

const std::vector<Vec3> kSquare{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};

TEST(SmoothWayPoints, CatmullRomRunsFromTheSecondPointToTheThird)
{
    const Vec3 p0{-3, 1, 0}, p1{0, 0, 0}, p2{4, 2, 1}, p3{9, -1, 5};
    EXPECT_LT(Distance(GetCatmullRomPosition(0, p0, p1, p2, p3), p1), 1e-5f);
    EXPECT_LT(Distance(GetCatmullRomPosition(1, p0, p1, p2, p3), p2), 1e-5f);
}

TEST(SmoothWayPoints, ALoopIsEvenlySpacedAndEndsWhereItBegan)
{
    // The count follows the straight sides: 4 sides of 10 units at 100 points each make 4000,
    // though the curve bows outwards and is longer.
    const std::vector<Vec3> curve = GenerateCatmullRomByPoints(kSquare, 100, true);
    EXPECT_NEAR(float(curve.size()), 4000, 8);

    const std::vector<Vec3> way = GenerateSmoothWayByPoints(kSquare, 100, true);
    EXPECT_NEAR(float(way.size()), float(curve.size()), 2);
    EXPECT_EQ(way.front(), curve.front()) << "not the first waypoint";
    const float step = CalcDist(curve, true) / float(curve.size());
    // The gap before the last point is left out, and the closing gap back to the front may be
    // shorter than a step but not longer.
    for (std::size_t i = 1; i + 1 < way.size(); ++i)
        ASSERT_NEAR(Distance(way[i - 1], way[i]), step, step * 0.01f) << i;
    EXPECT_LE(Distance(way.back(), way.front()), step * 1.01f);
}

TEST(SmoothWayPoints, AnOpenWayLeavesOutItsEnds)
{
    const std::vector<Vec3> curve = GenerateCatmullRomByPoints(kSquare, 10, false);
    ASSERT_FALSE(curve.empty());
    // Only between the second and third waypoint, bowed a little by the first and last.
    for (const Vec3 point : curve) {
        // Halfway along, x is (-0 + 9 * 10 + 9 * 10 - 0) / 16 = 11.25, so the curve stays between
        // 10 and 12.
        EXPECT_NEAR(point.x, 11, 1);
        EXPECT_NEAR(point.z, 5, 5.001f);
    }
    EXPECT_LT(Distance(curve.back(), kSquare[2]), 0.01f);
}

TEST(SmoothWayPoints, TooFewWaypointsGiveNoWay)
{
    struct Case {
        int points;
        bool looping;
        bool empty;
    };
    // An open segment needs a neighbour on either side, hence four points. A loop borrows its
    // neighbours from the other end, so two are enough.
    for (auto [points, looping, empty] : {Case{0, true, true}, Case{1, true, true}, Case{2, true, false},
                                          Case{3, false, true}, Case{4, false, false}}) {
        const std::span<const Vec3> source(kSquare.data(), std::size_t(points));
        EXPECT_EQ(GenerateSmoothWayByPoints(source, 10, looping).empty(), empty) << points << looping;
    }
}

/// An engine and three wagons on a straight way of points half a unit apart.
struct Train {
    // Declared first, so it exists before the car and the parts are made and is destroyed after
    // them.
    TestEngine engine;
    DriveTestCar engineCar;
    std::vector<Ref<Object>> parts;
    std::unique_ptr<DriveTrainPoints> drive;

    explicit Train(std::vector<Vec3> points)
    {
        for (int part = 0; part < 4; ++part)
            parts.push_back(Object::Create("part"));
        engineCar.maxSpeed = 10;
        drive = std::make_unique<DriveTrainPoints>(std::move(points), parts, 2.5f);
        drive->SetCarMovable(engineCar);
        drive->Run();
    }
};

std::vector<Vec3> Line(int count)
{
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i)
        points.push_back({0, 0, 0.5f * float(i)});
    return points;
}

TEST(DriveTrainPoints, CarriesItsPartsAtTheirSpacing)
{
    Train train(Line(100));
    // A speed of 10 is 0.2 units in a physics step of 0.02 s, which is 0.4 of a point at half a
    // unit apart.
    EXPECT_NEAR(train.drive->CalcOffsetPointsBySpeed(), 0.4f, 1e-5f);
    EXPECT_NEAR(train.drive->CalcOffsetPointsByDist(2.5f), 5, 1e-5f);

    for (int step = 0; step < 31; ++step)
        train.drive->LogicEveryFrame();
    // The engine is at point 12.4; each wagon is 5 points behind the one before, the last one wrapped to the end.
    EXPECT_NEAR(train.parts[0]->Position().z, 6, 1e-4f);
    // The fraction of an index is dropped: 12.4 - 5 = 7.4 stands on point 7, at z 3.5.
    EXPECT_NEAR(train.parts[1]->Position().z, 3.5f, 1e-4f);
    EXPECT_NEAR(train.parts[2]->Position().z, 1, 1e-4f);
    EXPECT_NEAR(train.parts[3]->Position().z, 0.5f * 98, 1e-4f);
    EXPECT_NEAR(train.parts[0]->Forward().z, 1, 1e-4f);
}

TEST(DriveTrainPoints, WrapsFromTheLastPointToTheSecond)
{
    Train train(Line(11));
    for (int step = 0; step < 27; ++step)
        train.drive->LogicEveryFrame();
    // 27 steps of 0.4 reach 10.8, still on the last point, 10, at z 5. One more makes 11.2, which
    // comes out on point 1 and not on point 0.
    EXPECT_NEAR(train.parts[0]->Position().z, 5, 1e-4f);
    train.drive->LogicEveryFrame();
    EXPECT_NEAR(train.parts[0]->Position().z, 0.5f, 1e-4f);
}

TEST(DriveTrainPoints, StandsWithoutAWay)
{
    Train train({{0, 0, 0}});
    // Moved away from the only waypoint, so that a part left alone can be told from one placed on
    // that point.
    train.parts[0]->SetPosition({3, 0, 3});
    for (int step = 0; step < 5; ++step)
        train.drive->LogicEveryFrame();
    EXPECT_EQ(train.parts[0]->Position(), Vec3(3, 0, 3));
    EXPECT_EQ(train.engine.TakeErrors().size(), 1u) << "said once";
}

} // namespace
} // namespace brumvex
