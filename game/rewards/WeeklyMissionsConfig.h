#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/rewards/WeeklyMissions_Manager.h"

#include <string>
#include <vector>

namespace brumvex {

class Faults;

/// The pool of weekly missions and what their points earn.
struct WeeklyMissionsConfig : AbstractConfig<WeeklyMissionsConfig> {
    static constexpr const char* kTableName = "WeeklyMissions_Config";

    struct Mission {
        std::string Description = "Mission Description"; ///< Text key
        int ID = 0;                                      ///< Its position in the pool
        WeeklyMissions_Manager::Type Type{};
        WeeklyMissions_Manager::Complexity Complexity{};
        int Target = 0; ///< The count to reach, or the seconds to beat
        int RewardPoints = 0;
        Where source;

        FIELDS(Mission, Description, ID, Type, Complexity, Target, RewardPoints)
    };

    struct Reward {
        int PointsToReward = 0;
        WeeklyMissions_Manager::Reward Type{};
        int RewardID = 0; ///< The car or the equipment design, for kinds that need one
        int RewardCount = 0;
        Where source;

        FIELDS(Reward, PointsToReward, Type, RewardID, RewardCount)
    };

    /// How long the place of a finished mission stays empty.
    struct TimeToReload {
        WeeklyMissions_Manager::Complexity Complexity{};
        int Hours = 1;

        FIELDS(TimeToReload, Complexity, Hours)
    };

    int WeeklyMission_Points = 0;        ///< The length of the points line
    std::vector<Reward> RewardsLine;     ///< Along the line
    std::vector<Reward> LastRewardsLine; ///< At its end, one for each finished week; the last one repeats
    std::vector<Mission> Missions;
    std::vector<TimeToReload> TimesToReload;
    Where source;

    FIELDS(WeeklyMissionsConfig, WeeklyMission_Points, RewardsLine, LastRewardsLine, Missions, TimesToReload)

    /// The first of the pool if none has that id.
    const Mission& GetMissionByID(int id) const;
    /// Hours.
    int GetTimeByComplexity(WeeklyMissions_Manager::Complexity complexity) const;

    void Check(Faults& faults) const;
};

} // namespace brumvex
