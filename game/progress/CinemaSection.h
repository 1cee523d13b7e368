#pragma once

#include "engine/base/DateTime.h"
#include "engine/content/Fields.h"
#include "game/map/CinemaConfig.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"

#include <vector>

namespace brumvex {

/// The cinema's line of reward panels, and the cinematics that can be watched again.
struct Progress::Cinema {
    struct Cinematic {
        CinemaConfig::CinematicNameType cinematicNameType{};
        bool isUnlocked = false;
        bool isShowedUnlocking = false; ///< Only carried along

        FIELDS(Cinematic, cinematicNameType, isUnlocked, isShowedUnlocking)
    };

    DateTime StartTime;      ///< When the line was drawn
    DateTime LastPanel_Time; ///< When its last panel was collected
    int CollectedPanelsCount = 0;
    std::vector<int> RewardsIndex; ///< The reward drawn for each panel
    Records<Cinematic> cinematics;

    FIELDS(Cinema, StartTime, LastPanel_Time, CollectedPanelsCount, RewardsIndex, cinematics)

    bool IsLineNeedReload() const;
    /// Draws a new line if one is due.
    void CheckProgress();
    bool IsLastRewardCollected() const;
    /// The next panel can be collected.
    bool IsPaneTimeEnd() const;

    /// Null if there is none.
    Cinematic* GetCinematicByType(CinemaConfig::CinematicNameType type) const;
    void UnlockedCinematicByType(CinemaConfig::CinematicNameType type);
    /// Unlocks those that the story has reached.
    void CheckUnlockCinematicsByProgress();
};

} // namespace brumvex
