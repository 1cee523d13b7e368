#pragma once

#include "engine/base/Ref.h"
#include "game/level/MissionType.h"
#include "game/rewards/WeeklyMissions_Manager.h"

// Short ways from a level object to the level's parts. Each is empty, or does nothing, outside a level.
namespace brumvex {

class Car_Player;
class HUD_Controller;
class Level_Controller;
class Missions_Level;

namespace LevelLinks {

Ref<Level_Controller> Level();
Ref<Car_Player> Player();
Ref<HUD_Controller> Hud();
Ref<Missions_Level> Missions();
bool IsMissionActive(MissionType type);
/// Counts only while that mission is active.
void CountIfActive(MissionType type, float count = 1);
void AddWeeklyAction(WeeklyMissions_Manager::Type type, float value = 1);

} // namespace LevelLinks
} // namespace brumvex
