/*
 * Answers lookups by mission kind, pack or game state, each with a fallback for a missing entry.
 */
#include "game/level/MissionsConfig.h"

#include "game/core/toolkit/CustomExtensions.h"
#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(MissionsConfig)

const MissionsConfig::Mission& MissionsConfig::GetMission(MissionType type)
{
    const Mission* mission = FindBy(Missions, &Mission::Type, type);
    // The list is a deque, so adding an entry leaves references handed out earlier valid.
    return mission ? *mission : Missions.emplace_back(Mission{.Type = type});
}

std::string MissionsConfig::GetCaption(MissionType type)
{
    // Answered before the lookup, which would otherwise add an entry for none.
    return type == MissionType::none ? "NONE" : GetMission(type).Caption.ToText();
}

std::string MissionsConfig::GetPackSimbol(int pack) const
{
    return pack >= 0 && pack < std::ssize(packSymbols) ? packSymbols[pack] : "NULL";
}

const Sprite& MissionsConfig::GetIco_Preloader(GameState state) const
{
    if (const PreloaderIco* entry = FindBy(PreloaderIcos, &PreloaderIco::State, state))
        return entry->Ico;
    LogError("The loading screen has no icon for {}", EnumName(state));
    // An empty list makes at() throw.
    return PreloaderIcos.at(0).Ico;
}

} // namespace brumvex
