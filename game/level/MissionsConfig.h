#pragma once

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Localisation.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/core/toolkit/GameStates.h"
#include "game/level/MissionType.h"

#include <deque>

namespace brumvex {

/// The texts and icons of the kinds of mission, and the letters of the packs.
struct MissionsConfig : AbstractConfig<MissionsConfig> {
    static constexpr const char* kTableName = "Missions_Config";

    struct Mission {
        MissionType Type = MissionType::none;
        TextKey Caption;
        TextKey Description; ///< In the briefing
        TextKey DescriptionOnLevel;
        bool GoToFinish = false; ///< Afterwards the player drives to a finish
        Sprite Ico;

        FIELDS(Mission, Type, Caption, Description, DescriptionOnLevel, GoToFinish, Ico)
    };

    struct PreloaderIco {
        GameState State = GameState::None;
        Sprite Ico;

        FIELDS(PreloaderIco, State, Ico)
    };

    std::deque<Mission> Missions;
    std::vector<PreloaderIco> PreloaderIcos;
    std::vector<std::string> packSymbols; ///< Shown before a level's number, for each pack

    FIELDS(MissionsConfig, Missions, PreloaderIcos, packSymbols)

    /// A kind without an entry gets an empty one.
    const Mission& GetMission(MissionType type);
    std::string GetCaption(MissionType type);
    const TextKey& GetDescription(MissionType type) { return GetMission(type).Description; }
    const TextKey& GetDescriptionOnLevel(MissionType type) { return GetMission(type).DescriptionOnLevel; }
    const Sprite& GetIco(MissionType type) { return GetMission(type).Ico; }
    bool GetGoToFinishAfterMission(MissionType type) { return GetMission(type).GoToFinish; }

    /// "NULL" for a pack without one.
    std::string GetPackSimbol(int pack) const;
    /// The first icon, with a logged error, for a state without one.
    const Sprite& GetIco_Preloader(GameState state) const;
};

} // namespace brumvex
