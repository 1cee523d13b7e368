#pragma once

#include "engine/base/Enum.h"

namespace brumvex {

/// What a mission counts.
ENUM(MissionType, none, Ruby, EnemyKilled, CheckPoint, ObjMoveDestroy, DestructObject, CivilKilled, FindKey,
     ButtonToFinish, HelpFriend, BossKilled, FindBox_onLevel, SubMission_GoToHelicopter)

} // namespace brumvex
