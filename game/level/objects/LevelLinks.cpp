/*
 * Looks up the level's player, HUD and missions through the single Level_Controller, and forwards
 * mission and weekly counts. Nothing is cached, so callers get the current state and must check
 * for an empty reference. Weekly actions go straight to their manager without asking for a level.
 */
#include "game/level/objects/LevelLinks.h"

#include "game/hud/HUD_Facade.h"
#include "game/level/Level_Controller.h"
#include "game/level/Missions_Level.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex::LevelLinks {

Ref<Level_Controller> Level()
{
    return Level_Controller::Instance();
}

Ref<Car_Player> Player()
{
    const Ref<Level_Controller> level = Level();
    return level ? level->Player : Ref<Car_Player>();
}

Ref<HUD_Controller> Hud()
{
    const Ref<Level_Controller> level = Level();
    // Both steps are checked, as a level may exist while its HUD reference is still empty.
    return level && level->HUD ? level->HUD->HUD : Ref<HUD_Controller>();
}

Ref<Missions_Level> Missions()
{
    const Ref<Level_Controller> level = Level();
    return level ? level->Missions : Ref<Missions_Level>();
}

bool IsMissionActive(MissionType type)
{
    const Ref<Missions_Level> missions = Missions();
    return missions && missions->IsActive(type);
}

void CountIfActive(MissionType type, float count)
{
    if (const Ref<Missions_Level> missions = Missions(); missions && missions->IsActive(type))
        missions->AddMissionCounter(type, count);
}

void AddWeeklyAction(WeeklyMissions_Manager::Type type, float value)
{
    WeeklyMissions_Manager::Instance().AddMissionAction(type, value);
}

} // namespace brumvex::LevelLinks
