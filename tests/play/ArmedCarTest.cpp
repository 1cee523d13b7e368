#include "tools/bench/Battle.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

// Once the pools are warm, every bullet, impact, blast and bomb of a long fight comes from them again. A pool grows to
// the busiest moment it has met, and the impacts' pool meets busier ones for several minutes of this fight, so the
// pools are warmed by ten minutes of it first.
TEST(ArmedCar, TenMinutesOfFiringAmongEnemiesAddNoObjectsOnceThePoolsAreWarm)
{
    constexpr int kMinute = 60 * Time::kFramesPerSecond;
    constexpr int kWarmUp = 10 * kMinute;
    Battle battle;
    for (int frame = 0; frame < kWarmUp; ++frame)
        battle.RunFrame();
    const int warm = World::ObjectCount();

    for (int minute = 1; minute <= 10; ++minute) {
        for (int frame = 0; frame < kMinute; ++frame)
            battle.RunFrame();
        EXPECT_GT(battle.CountBulletsInTheAir(), Battle::kBulletsInTheAir / 2) << "minute " << minute;
        EXPECT_EQ(World::ObjectCount(), warm) << "minute " << minute;
    }
    EXPECT_EQ(battle.Drive().ErrorCount(), 0);
}

} // namespace
} // namespace brumvex
