/*
 * Counts progress on the missions and moves the player from one week to the next. IsReInit_Week()
 * tells whether a new week is due, and StartNewWeek() begins it by stamping TimeStart_Week, from
 * which both measure a lapse. Missions and rewards sit in Records, so a pointer handed out here
 * survives the removal or replacement of its record.
 */
#include "game/progress/WeeklyMissionSection.h"

#include "game/core/Game.h"
#include "game/rewards/WeeklyMissionsConfig.h"

#include <cmath>

namespace brumvex {
namespace {

using Week = Progress::WeeklyMission;

constexpr int kDaysInAWeek = 7;

} // namespace

void Week::Mission::AddCurrent(float add)
{
    Current += add;
    // Progress may be fractional, but only whole units count: with a Target of 3, 2.9 is not
    // enough. Once set, the flag stays set even if Current falls.
    Compleate |= std::trunc(Current) >= float(Target);
}

bool Week::HasLapsed() const
{
    return (brumvex::Game::timeNow() - TimeStart_Week).Days() >= kDaysInAWeek;
}

bool Week::IsReInit_Week()
{
    if (!HasLapsed())
        return WeekEnd_RewardGated;
    WeekCurrent = 1;
    MissionCurrent = 1;
    return true;
}

void Week::StartNewWeek()
{
    // Must come before TimeStart_Week is stamped below, or no week would seem lapsed here.
    if (HasLapsed())
        Missions.clear();
    // Clearing first gives fresh records; resize() alone would keep those already marked as taken.
    Rewards.clear();
    Rewards.resize(WeeklyMissionsConfig::Instance().RewardsLine.size());

    TimeStart_Week = brumvex::Game::timeNow();
    WeekEnd_RewardGated = false;
    PointsCurrent = 0;
    MissionCurrent = 1;
    if (++WeekCurrent > WeekMax) {
        WeekMax = WeekCurrent;
        MissionMax = 1;
    }
}

void Week::AddMission(WeeklyMissions_Manager::Type type, WeeklyMissions_Manager::Complexity complexity, int target,
                      int id, int hoursToOpen, int replaceIndex)
{
    const Mission mission{.ID = id,
                          .HoursToOpen = hoursToOpen,
                          .StartTime = brumvex::Game::timeNow(),
                          .Type = type,
                          .Complexity = complexity,
                          .Target = target};
    if (replaceIndex == -1)
        Missions.push_back(mission);
    else
        Missions.Replace(replaceIndex, mission);
}

std::vector<Week::Mission*> Week::GetActiveMissionsByType(WeeklyMissions_Manager::Type type) const
{
    return Selection(Missions).Where([type](const Mission& mission) { return mission.Type == type; }).ToList();
}

Week::Reward& Week::GetRewardByIndex(int index)
{
    // Index 6 in a list of 4 adds records 4, 5 and 6, none of them taken.
    if (index >= std::ssize(Rewards))
        Rewards.resize(index + 1);
    return Rewards[index];
}

} // namespace brumvex
