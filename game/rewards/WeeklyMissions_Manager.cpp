/*
 * Turns what happens in the game into progress on the player's weekly missions, and draws new
 * missions from the config. The state lives in Progress::weeklyMission(), which the methods here
 * read and change in place. CheckTime starts a new week when due, then either creates the missions
 * or reopens those whose wait is over. ReInit hooks up the cars, so that their upgrades reach
 * AddMissionAction like other actions.
 */
#include "game/rewards/WeeklyMissions_Manager.h"

#include "engine/base/Random.h"
#include "engine/base/Services.h"
#include "game/core/Game.h"
#include "game/progress/CarsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/WeeklyMissionSection.h"
#include "game/rewards/WeeklyMissionsConfig.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/platform/GameCenter.h"

namespace brumvex {
namespace {

using Mission = Progress::WeeklyMission::Mission;

// Bounds the random search, which would otherwise never end when no mission fits.
constexpr int kMaxDraws = 100;

void CountWinningTime(Mission& mission, float seconds)
{
    // The time must be strictly below Target: for 60, 59.9 seconds wins and 60 does not. Leaving
    // early for a completed mission keeps the event and the Game Center count from being sent
    // twice.
    if (mission.Compleate || seconds >= float(mission.Target))
        return;
    mission.Compleate = true;
    AnalyticsManager::LogEvent(EventCategoty::weekly_missions, EventAction::weekly_missions, "win");
    GameCenter::OnCompleteWeeklyMission(1);
}

} // namespace

WeeklyMissions_Manager& WeeklyMissions_Manager::Instance()
{
    return Service<WeeklyMissions_Manager>();
}

void WeeklyMissions_Manager::AddMissionAction(Type type, float value)
{
    // Statistics grow with every action, even if no current mission asks for it.
    Progress::game().AddStatisticsValue(type, value);
    for (Mission& mission : Progress::weeklyMission().Missions) {
        // A mission still waiting to open gains nothing from actions.
        if (mission.Type != type || mission.Reload)
            continue;
        // Here the value is the time of one run, to be compared with the target rather than added
        // up.
        if (type == Type::FinishLevelOnTime)
            CountWinningTime(mission, value);
        else
            mission.AddCurrent(value);
    }
}

void WeeklyMissions_Manager::CheckTime()
{
    Progress::WeeklyMission& week = Progress::weeklyMission();
    // The change of week comes first, so that the counters and missions below are handled in the
    // state of the right week.
    if (week.IsReInit_Week())
        week.StartNewWeek();

    // Saves from before these counters hold 0.
    for (int* counter : {&week.WeekCurrent, &week.WeekMax, &week.MissionMax, &week.MissionCurrent}) {
        if (*counter == 0)
            *counter = 1;
    }

    if (week.Missions.empty())
        CreateMissions();
    else
        CheckMissions();
}

void WeeklyMissions_Manager::CheckMissions()
{
    for (Mission& mission : Progress::weeklyMission().Missions) {
        // The wait must be fully over: a mission with 8 hours that started at 10:00 opens after
        // 18:00, not on the stroke.
        if (mission.StartTime.AddHours(mission.HoursToOpen) < Game::timeNow())
            mission.Reload = false;
    }
}

void WeeklyMissions_Manager::ReInit()
{
    for (Progress::Cars::Car& car : Progress::cars().List) {
        // Removing the handler before adding it lets ReInit run repeatedly without one upgrade
        // being counted twice.
        car.onUpgraded.Remove(this, &WeeklyMissions_Manager::OnUpgradedCar);
        car.onUpgraded.Add(this, &WeeklyMissions_Manager::OnUpgradedCar);
    }
}

void WeeklyMissions_Manager::OnUpgradedCar(int /*carId*/)
{
    AddMissionAction(Type::Upgrades, 1);
}

void WeeklyMissions_Manager::CreateMission(Complexity complexity, int indexToReplace, bool noTime)
{
    const WeeklyMissionsConfig& config = WeeklyMissionsConfig::Instance();
    // The ID is drawn before AddMission changes the list, so the mission being replaced can't come
    // straight back.
    const WeeklyMissionsConfig::Mission& design = config.GetMissionByID(GetNewMission_ID(complexity));
    const int hours = noTime ? 0 : config.GetTimeByComplexity(complexity);
    Progress::weeklyMission().AddMission(design.Type, design.Complexity, design.Target, design.ID, hours,
                                         indexToReplace);
    Log("{} || {}", design.ID, EnumName(complexity));
}

void WeeklyMissions_Manager::ReplaceMissions(Complexity complexity, int indexToReplace, bool noTime)
{
    CreateMission(complexity, indexToReplace, noTime);
}

void WeeklyMissions_Manager::CreateMissions()
{
    // Each mission is stored before the next is drawn, and so is seen by the search for
    // duplicates.
    for (const Complexity complexity : {Complexity::Easy, Complexity::Medium, Complexity::Hard})
        CreateMission(complexity);
}

int WeeklyMissions_Manager::GetNewMission_ID(Complexity complexity) const
{
    const WeeklyMissionsConfig& config = WeeklyMissionsConfig::Instance();
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int id = Random::Range(0, int(config.Missions.size()));
        // A draw is thrown away if it has the wrong complexity or is already in the player's list.
        if (config.GetMissionByID(id).Complexity == complexity &&
            !Progress::weeklyMission().Missions.Find(&Mission::ID, id))
            return id;
    }
    LogWarning("GetNewMission Error! id = -1  complexity {}", EnumName(complexity));
    // 0 is a valid ID, so the caller still gets a mission, the first of the pool, whatever its
    // complexity.
    return 0;
}

bool WeeklyMissions_Manager::CanGetActiveReward(int index) const
{
    Progress::WeeklyMission& week = Progress::weeklyMission();
    // Reaching the exact number of points is enough. An index outside RewardsLine makes at()
    // throw.
    return week.PointsCurrent >= WeeklyMissionsConfig::Instance().RewardsLine.at(index).PointsToReward &&
           !week.GetRewardByIndex(index).IsGated;
}

bool WeeklyMissions_Manager::CanGetLast() const
{
    const WeeklyMissionsConfig& config = WeeklyMissionsConfig::Instance();
    Progress::WeeklyMission& week = Progress::weeklyMission();
    // The final reward's state is kept right behind those of the line: with four rewards at 0 to
    // 3, it is at index 4.
    return week.PointsCurrent >= config.WeeklyMission_Points &&
           !week.GetRewardByIndex(int(config.RewardsLine.size())).IsGated;
}

} // namespace brumvex
