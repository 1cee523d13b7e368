/*
 * Serves missions and reload times to WeeklyMissions_Manager and checks the table they come from.
 * Check goes through the missions first and then both reward lines, which share CheckReward for
 * the rules on a single reward. The lookups fall back to a usable value when nothing matches, so
 * the checks are what brings a gap in the table to light.
 */
#include "game/rewards/WeeklyMissionsConfig.h"

#include "engine/ui/Localisation.h"
#include "game/core/toolkit/DefineConfig.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/vehicles/CarsData.h"

#include <algorithm>

namespace brumvex {

DEFINE_CONFIG(WeeklyMissionsConfig)

namespace {

using Manager = WeeklyMissions_Manager;

/// The window has a place for each, and counts the week's end as the fifth step.
constexpr int kRewardsOnTheLine = 4;

void CheckMissions(const WeeklyMissionsConfig& config, Faults& faults)
{
    using enum Manager::Type;
    int position = 0;
    for (const WeeklyMissionsConfig::Mission& mission : config.Missions) {
        // The manager draws a number within the pool's size and uses it as an ID, so gaps would
        // break the draw. IDs 0, 1, 2 pass; 0, 2, 1 give two faults.
        faults.Require(mission.ID == position++, mission.source, "a mission's ID must be its position, from 0");
        faults.Require(mission.Target > 0 && mission.RewardPoints > 0, mission.source,
                       "Target and RewardPoints must be above 0");
        faults.Require(mission.Type != none && mission.Type != GoldenBox_Open && mission.Type != SilverBox_Open,
                       mission.source, "nothing in the game counts towards this Type");
        faults.Require(Localisation::Instance().Has(mission.Description), mission.source,
                       fmt::format("there is no text '{}'", mission.Description));
    }

    for (const auto complexity : {Manager::Complexity::Easy, Manager::Complexity::Medium, Manager::Complexity::Hard}) {
        // A new mission is drawn while the one it replaces is still in the player's list, and
        // missions in the list are skipped. With just one of a complexity, there would be nothing
        // left to draw.
        faults.Require(std::ranges::count(config.Missions, complexity, &WeeklyMissionsConfig::Mission::Complexity) >= 2,
                       config.source, fmt::format("there must be at least two {} missions", EnumName(complexity)));
        // GetTimeByComplexity takes the first match, so a second entry would be ignored, and a
        // missing one would give 0 hours.
        faults.Require(
            std::ranges::count(config.TimesToReload, complexity, &WeeklyMissionsConfig::TimeToReload::Complexity) == 1,
            config.source, fmt::format("TimesToReload needs one entry for {}", EnumName(complexity)));
    }
}

void CheckReward(const WeeklyMissionsConfig::Reward& reward, Faults& faults)
{
    faults.Require(reward.Type != Manager::Reward::none && reward.RewardCount > 0, reward.source,
                   "a reward needs a Type and a RewardCount");
    // Kinds other than these two are matched to EquipmentType by name. The enumerators must
    // therefore be spelled alike in both enumerations, or RewardID goes unchecked. Kinds that
    // match neither need no RewardID.
    if (reward.Type == Manager::Reward::Car || reward.Type == Manager::Reward::UpgradeCar) {
        faults.Require(CarsData::Instance().FindCar(reward.RewardID), reward.source, "RewardID names no car");
    } else if (const auto kind = EnumFromName<EquipmentType>(EnumName(reward.Type))) {
        faults.Require(EquipmentsManager::GetAbstractEquipmentBy(*kind, reward.RewardID), reward.source,
                       "RewardID names no design");
    }
}

void CheckRewards(const WeeklyMissionsConfig& config, Faults& faults)
{
    faults.Require(config.RewardsLine.size() == kRewardsOnTheLine, config.source, "RewardsLine needs four rewards");
    int points = 0;
    for (const WeeklyMissionsConfig::Reward& reward : config.RewardsLine) {
        CheckReward(reward, faults);
        faults.Require(reward.PointsToReward > points && reward.PointsToReward < config.WeeklyMission_Points,
                       reward.source, "PointsToReward must rise along the line and stay below WeeklyMission_Points");
        points = reward.PointsToReward;
    }

    const std::vector<WeeklyMissionsConfig::Reward>& weekEnds = config.LastRewardsLine;
    // The car check below uses front() and end() - 1, which need at least one entry.
    if (!faults.Require(!weekEnds.empty(), config.source, "LastRewardsLine must not be empty"))
        return;
    for (const WeeklyMissionsConfig::Reward& reward : weekEnds) {
        CheckReward(reward, faults);
        // These rewards belong to successive weeks, so they share one threshold, the full length
        // of the line.
        faults.Require(reward.PointsToReward == config.WeeklyMission_Points, reward.source,
                       "PointsToReward must equal WeeklyMission_Points");
    }
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        // The search stops before the last entry, because that one repeats week after week. Of
        // three entries, a car in the first or second counts as given, one in the third does not.
        const bool isGiven = std::any_of(weekEnds.begin(), weekEnds.end() - 1, [&](const auto& reward) {
            return reward.Type == Manager::Reward::Car && reward.RewardID == car.ID;
        });
        faults.Require(isGiven || !car.IsUnlockedBy(CarsData::Car::CarUnlockType::ByWeekly), weekEnds.front().source,
                       fmt::format("car {} is ByWeekly, so it must be in LastRewardsLine, and not last", car.ID));
    }
}

} // namespace

const WeeklyMissionsConfig::Mission& WeeklyMissionsConfig::GetMissionByID(int id) const
{
    const auto mission = std::ranges::find(Missions, id, &Mission::ID);
    // An empty pool makes at(0) throw std::out_of_range.
    return mission != Missions.end() ? *mission : Missions.at(0);
}

int WeeklyMissionsConfig::GetTimeByComplexity(Manager::Complexity complexity) const
{
    const auto time = std::ranges::find(TimesToReload, complexity, &TimeToReload::Complexity);
    if (time != TimesToReload.end())
        return time->Hours;
    LogError("Error! GetTimeByComplexity {}", EnumName(complexity));
    // With 0 hours the caller carries on as if the mission had no waiting time.
    return 0;
}

void WeeklyMissionsConfig::Check(Faults& faults) const
{
    CheckMissions(*this, faults);
    CheckRewards(*this, faults);
}

} // namespace brumvex
