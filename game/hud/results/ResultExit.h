#pragma once

#include "engine/base/Enum.h"

namespace brumvex {

/// The ways out of the results screen, which knows them as `HUD_Results::FuncEvents`.
ENUM(ResultExit, GoToGarage, GoToMap, Restart)

} // namespace brumvex
