/*
 * The shipped campaign is checked as a whole, from single levels to a simulated run through the
 * packs. The first tests look at how a stage is chosen when the map's box lies on its level, how
 * rewards are looked up, and which missions the opening levels teach. The last one keeps a wallet,
 * a count of stars and a count of upgrades from level to level, so a change to any price or reward
 * can show up many levels later.
 */
#include "game/garage/CarsUpgrades.h"
#include "game/level/LevelsConfig.h"
#include "game/map/BlockLevels.h"
#include "game/progress/LevelsSection.h"
#include "tests/game/tables/TablesFixture.h"

#include <set>

namespace brumvex {
namespace {

using Campaign = Tables;

TEST_F(Campaign, ALevelThatHoldsTheMapsBoxIsABoxHunt)
{
    const LevelDesign& level = *LevelsConfig::Instance().GetLevelInfo(2, 4);
    // Before a box is placed, the stage handed out is the very object in the table, not a copy.
    EXPECT_EQ(&level.GetStage(1, 2), &level.Stages[1]);

    Progress::Levels& progress = Progress::levels();
    // The box needs all three values: the flag, the pack and the level. Together they put it on
    // level 4 of pack 2.
    progress.BoxOnLevel_Active = true;
    progress.BoxOnLevel_Pack = 2;
    progress.BoxOnLevel_Level = 4;

    const StageDesign& hunt = level.GetStage(1, 2);
    // The stage's own missions are replaced by a single one, which is to find one box.
    EXPECT_EQ(hunt.Missions.size(), 1u);
    EXPECT_EQ(hunt.MainMission().MissionType, MissionType::FindBox_onLevel);
    EXPECT_EQ(hunt.MainMission().TargetCount, 1);
    // With -1 for the pack the table's own stage comes back, although the box is still active.
    // Level 3 of the same pack isn't affected either.
    EXPECT_EQ(&level.GetStage(1, -1), &level.Stages[1]);
    EXPECT_NE(LevelsConfig::Instance().GetLevelInfo(2, 3)->GetStage(1, 2).MainMission().MissionType,
              MissionType::FindBox_onLevel);
}

TEST_F(Campaign, ARewardIsFoundByItsEnumerationAndNotItsNumber)
{
    const auto rewards =
        Read<MissionDesign::Rewards>(Node::Parse("[[GiftBox_Type.Golden, 1], [ResourcesType.Ruby, 70]]"));
    // The ruby reward is second in the list, so the lookup has to pass over the gift box. A card
    // isn't found, whatever its number, because neither reward belongs to that enumeration.
    EXPECT_EQ(MissionDesign::TryGet(ResourcesType::Ruby, rewards).value().quantity, 70);
    EXPECT_FALSE(MissionDesign::TryGet(Cards::Card, rewards));
}

TEST_F(Campaign, TheFirstFiveLevelsTeachEveryKindOfMission)
{
    // These two are put in beforehand, as the first levels aren't required to show them. The set
    // then reaches the size of the enumeration only if every other type has been met.
    std::set<MissionType> met{MissionType::none, MissionType::FindBox_onLevel};
    for (int level = 1; level <= 5; ++level) {
        for (const StageDesign& stage : LevelsConfig::Instance().GetLevelInfo(1, level)->Stages) {
            for (const MissionDesign& mission : stage.Missions)
                met.insert(mission.MissionType);
        }
    }
    EXPECT_EQ(met.size(), EnumValues<MissionType>().size());
}

/// A player who wins each main mission once, picks nothing up, and upgrades the starter car whenever he can.
TEST_F(Campaign, FirstWinsPayForTheRoadsAndTheUpgradesThatBossesNeed)
{
    // The key is pack and level, the value the number of upgrades the player must have on entering
    // it: 9 for level 5 of pack 2, for example.
    const std::map<std::string, int> needed{{"1_2", 2}, {"1_5", 4}, {"1_10", 7}, {"2_5", 9}, {"2_10", 10}, {"3_5", 12}};
    const CarsUpgrades::Car& track = *CarsUpgrades::Instance().GetCarUpgrades(0);
    IResourceManage& wallet = Progress::game();
    const auto add = [&](ResourcesType type, int amount) {
        wallet.SetResourceByType(type, wallet.GetResourceByType(type) + amount);
    };
    // The wallet starts empty, so whatever is spent later has to come from wins.
    for (const ResourcesType type : Prices::ResourcesTypes)
        wallet.SetResourceByType(type, 0);
    int upgrades = 0;
    int stars = 0;

    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelDesign& level : pack.Levels) {
            // Pack 0 and levels opened with keys are left out entirely; they neither pay nor cost
            // anything here.
            if (pack.Pack == 0 || level.SilverKeyToUnlockLevel > 0 || level.GoldKeyToUnlockLevel > 0)
                continue;
            const std::string name = fmt::format("{}_{}", pack.Pack, level.Level);
            // The stars are compared before this level adds its own, so they must all come from
            // levels already won.
            EXPECT_GE(stars, level.StarsToOpen) << name;
            if (const auto* block = BlockLevels::Instance().GetBlockLevelByID(level.BlockLevelID)) {
                // Whether the road can be paid is asked before its price is taken off. The road
                // also comes before the upgrades, which may use only what is left over.
                EXPECT_TRUE(BlockLevels::Instance().GetCanByuBlockById(block->ID)) << name;
                for (const auto& price : block->ResourceToUnlocks)
                    add(price.PaidFrom(), -price.Count);
            }
            // The counter is both the number of steps taken and the index of the next one. Steps
            // are bought in order until the money or the track runs out.
            for (; upgrades < std::ssize(track.Upgrades) && track.IsEnoughResources(upgrades); ++upgrades) {
                for (const ResourcesType type : Prices::ResourcesTypes)
                    add(type, -track.GetUpgradePrices(upgrades).GetResourceByType(type));
            }
            // The check stands after the shopping and before this level's rewards, since those
            // can't help to win it.
            EXPECT_GE(upgrades, needed.contains(name) ? needed.at(name) : 0) << name;

            for (const StageDesign& stage : level.Stages) {
                ++stars;
                for (const auto& reward : stage.MainMission().uniqueWinRewards) {
                    // Gift boxes, cards and other rewards that aren't resources don't go into the
                    // wallet.
                    if (reward.Current().Is<ResourcesType>())
                        add(reward.Current().As<ResourcesType>(), reward.value.quantity);
                }
            }
        }
    }
}

} // namespace
} // namespace brumvex
