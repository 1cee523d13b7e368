#include "game/core/toolkit/PoolV2.h"
#include "game/weapons/Effects.h"
#include "tools/bench/Battle.h"

#include <gtest/gtest.h>

#include <set>

namespace brumvex {
namespace {

constexpr int kMinute = 60 * Time::kFramesPerSecond;

/// How many copies each pool of the weapons' things has made: bullets, their impacts, blasts, bombs and effects.
std::map<std::string, int> WeaponCopies()
{
    std::map<std::string, int> copies;
    const auto add = [&](const auto& pools) {
        for (const auto& [kind, pool] : pools) {
            const std::string& name = pool.Original().Name();
            copies.emplace(name.substr(name.rfind('/') + 1), 0);
        }
    };
    const PoolV2& pools = PoolV2::Instance();
    add(pools.Bullets);
    add(pools.Projectiles);
    add(pools.Explotions);
    add(pools.Bombs);
    add(pools.GFXs);
    for (const Ref<Object>& object : World::TopObjects(World::ActiveScene())) {
        if (const auto found = copies.find(object->Name()); found != copies.end())
            ++found->second;
    }
    return copies;
}

/// Runs a second of the fight and counts the impacts that were on at its start and stayed on throughout, although an
/// impact shows for half a second at most.
int ImpactsOnForASecond(Battle& battle)
{
    std::set<int> on;
    for (const Ref<Projectile>& impact : World::FindAll<Projectile>())
        on.insert(impact->Owner().Id());
    for (int frame = 0; frame < Time::kFramesPerSecond && !on.empty(); ++frame) {
        battle.RunFrame();
        std::set<int> still;
        for (const Ref<Projectile>& impact : World::FindAll<Projectile>()) {
            if (on.contains(impact->Owner().Id()))
                still.insert(impact->Owner().Id());
        }
        on = std::move(still);
    }
    return int(on.size());
}

// Once the pools are warm, every bullet, impact, blast, bomb and effect of a long fight comes from them again. Each
// pool has a bound in the weapons' own numbers: the extra bullets are at most 200 in the air and 15 fired a frame, and
// an impact shows for under half a second, which bounds the impacts; each thrower lobs a bomb every 3.3 s at most,
// which goes off within 4 s and whose blast shows for 6 s, so at most three of each thrower's blasts show at once.
// This fight meets the last of those only after 22 minutes, so the pools are warmed by 25. The level's own props may
// still break and leave it with fewer objects.
TEST(ArmedCar, TenMinutesOfFiringAmongEnemiesAddNoObjectsOnceThePoolsAreWarm)
{
    constexpr int kFramesBetweenCounts = 10;
    Battle battle;
    for (int frame = 0; frame < 25 * kMinute; ++frame)
        battle.RunFrame();
    const std::map<std::string, int> warm = WeaponCopies();
    const int warmObjects = World::ObjectCount();

    for (int minute = 1; minute <= 10; ++minute) {
        long inTheAir = 0;
        int counts = 0;
        for (int frame = 0; frame < kMinute - Time::kFramesPerSecond; ++frame) {
            battle.RunFrame();
            if (frame % kFramesBetweenCounts == 0) {
                inTheAir += battle.CountBulletsInTheAir();
                ++counts;
            }
        }
        EXPECT_GE(double(inTheAir) / counts, Battle::kBulletsInTheAir) << "minute " << minute;
        EXPECT_EQ(ImpactsOnForASecond(battle), 0) << "minute " << minute;
        EXPECT_LE(World::ObjectCount(), warmObjects) << "minute " << minute;
        EXPECT_EQ(WeaponCopies(), warm) << "minute " << minute;
    }
    EXPECT_EQ(battle.Drive().ErrorCount(), 0);
}

} // namespace
} // namespace brumvex
