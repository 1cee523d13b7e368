#pragma once

#include "game/core/toolkit/GameStates.h"

/// Passes what happens to the whole game on to the screen that it concerns. Each does nothing if that is not loaded.
namespace brumvex::ScreenRouting {

/// What the back key does in a state.
void GoBack(GameState state);
/// Tells the map, the garage or the launch pad that it is on top.
void Announce(GameState state);
/// Opens the pause panel if a level is being played.
void PauseLevel();
/// Has the map or the garage work out its attention markers anew.
void RefreshMarkers();

} // namespace brumvex::ScreenRouting
