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

int Impacts(const std::map<std::string, int>& copies)
{
    return copies.at("bullet-impact") + copies.at("laser-impact") + copies.at("alien-impact");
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

// Once the pools are warm, every bullet, blast, bomb and effect of a long fight comes from them again, so the pools are
// warmed by ten minutes of the fight first. The level's own props may still break and leave it with fewer objects.
// The impacts are the exception: as many show as bullets strike within half a second, and the extra bullets, sent
// again whenever one ends, strike the faster the nearer the pack presses, so that their pool may still meet a busier
// moment now and then; but each impact must go back to it within its half second.
TEST(ArmedCar, TenMinutesOfFiringAmongEnemiesAddNoObjectsOnceThePoolsAreWarm)
{
    Battle battle;
    for (int frame = 0; frame < 10 * kMinute; ++frame)
        battle.RunFrame();
    const std::map<std::string, int> warm = WeaponCopies();
    const int warmOthers = World::ObjectCount() - Impacts(warm);

    for (int minute = 1; minute <= 10; ++minute) {
        for (int frame = 0; frame < kMinute - Time::kFramesPerSecond; ++frame)
            battle.RunFrame();
        EXPECT_GE(battle.CountBulletsInTheAir(), Battle::kBulletsInTheAir) << "minute " << minute;
        EXPECT_EQ(ImpactsOnForASecond(battle), 0) << "minute " << minute;

        std::map<std::string, int> copies = WeaponCopies();
        EXPECT_LE(World::ObjectCount() - Impacts(copies), warmOthers) << "minute " << minute;
        std::map<std::string, int> withoutImpacts = warm;
        for (const char* impact : {"bullet-impact", "laser-impact", "alien-impact"}) {
            copies.erase(impact);
            withoutImpacts.erase(impact);
        }
        EXPECT_EQ(copies, withoutImpacts) << "minute " << minute;
    }
    EXPECT_EQ(battle.Drive().ErrorCount(), 0);
}

} // namespace
} // namespace brumvex
