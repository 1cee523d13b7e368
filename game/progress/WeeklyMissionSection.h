#pragma once

#include "engine/base/DateTime.h"
#include "engine/content/Fields.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"
#include "game/rewards/WeeklyMissions_Manager.h"

#include <vector>

namespace brumvex {

/// The running week: its three missions, its points and the rewards taken.
struct Progress::WeeklyMission {
    struct Mission {
        int ID = 0;
        int HoursToOpen = 0;     ///< How long it reloads
        DateTime StartTime;      ///< When it was drawn, later when its reward was taken
        bool Reload = false;     ///< Its place is waiting, and counts nothing
        bool NeedReInit = false; ///< The window has yet to replace it
        WeeklyMissions_Manager::Type Type{};
        WeeklyMissions_Manager::Complexity Complexity{};
        float Current = 0;
        int Target = 0;
        bool Compleate = false;
        bool RewardTaken = false;

        FIELDS(Mission, ID, HoursToOpen, StartTime, Reload, NeedReInit, Type, Complexity, Current, Target, Compleate,
               RewardTaken)

        void AddCurrent(float add);
    };

    struct Reward {
        bool IsGated = false; ///< Taken

        FIELDS(Reward, IsGated)
    };

    Records<Mission> Missions;
    Records<Reward> Rewards; ///< Those of the points line, then the one at the week's end
    DateTime TimeStart_Week;
    int PointsCurrent = 0;
    // For the analytics: the number of the week in an unbroken run, the step reached on its line, and their records.
    int WeekCurrent = 1;
    int MissionCurrent = 1;
    int WeekMax = 1;
    int MissionMax = 1;
    bool WeekEnd_RewardGated = false; ///< This week's last reward was taken
    int WeekEndReward_Index = 0;      ///< The next one, in `LastRewardsLine`

    FIELDS(WeeklyMission, Missions, Rewards, TimeStart_Week, PointsCurrent, WeekCurrent, MissionCurrent, WeekMax,
           MissionMax, WeekEnd_RewardGated, WeekEndReward_Index)

    /// A new week is due: after seven days, which also breaks the run of weeks, or once the last reward is taken.
    bool IsReInit_Week();
    /// The missions carry over unless the old week has lapsed.
    void StartNewWeek();

    /// Appends it if `replaceIndex` is -1.
    void AddMission(WeeklyMissions_Manager::Type type, WeeklyMissions_Manager::Complexity complexity, int target,
                    int id, int hoursToOpen, int replaceIndex);
    std::vector<Mission*> GetActiveMissionsByType(WeeklyMissions_Manager::Type type) const;
    /// Makes the record if the list is too short.
    Reward& GetRewardByIndex(int index);

private:
    bool HasLapsed() const;
};

} // namespace brumvex
