#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "engine/render/Sprite.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/rewards/DailyBonusType.h"

#include <string>
#include <vector>

namespace brumvex {

class Faults;

/// The map's cinema: a line of comic panels that each hide a reward, and the story's cinematics.
struct CinemaConfig : AbstractConfig<CinemaConfig> {
    static constexpr const char* kTableName = "Cinema_Config";

    NESTED_ENUM(CinematicNameType, none = -1, ALIEN_INVASION = 0, CIVILS_TRANSFORMATION, CARS_KIDNAPPING, BOSS_1_INTRO,
                BOSS_1_DEFEAT, GATOR_RESCUE, ROCKET_DESTRUCTION, BOSS_2_INTRO, BOSS_3_INTRO)

    struct Panel {
        struct Reward {
            DailyBonusType Type = DailyBonusType::Ruby;
            int RewardCount = 0;
            int RewardID = -1; ///< The car, for kinds that need one
            Where source;

            FIELDS(Reward, Type, RewardCount, RewardID)
        };

        int MinutesToUnlock = 5;     ///< After the panel before it was collected
        std::vector<Reward> Rewards; ///< Each new line draws one of them
        Where source;

        FIELDS(Panel, MinutesToUnlock, Rewards)

        int GetRandomRewardIndex() const;
    };

    struct Cinematic {
        bool ShowInfo = false;
        CinematicNameType type = CinematicNameType::none;
        std::string caption;   ///< Text key
        std::string sceneName; ///< Added on top of the map to replay it
        Sprite ico;

        FIELDS(Cinematic, ShowInfo, type, caption, sceneName, ico)
    };

    int HoursToResetPanels = 6; ///< From the start of a line to the next
    std::vector<Panel> Panels;
    std::vector<Cinematic> cinematics;
    Where source;

    FIELDS(CinemaConfig, HoursToResetPanels, Panels, cinematics)

    /// Null if there is none.
    const Cinematic* GetCinematicByType(CinematicNameType type) const;

    void Check(Faults& faults) const;
};

} // namespace brumvex
