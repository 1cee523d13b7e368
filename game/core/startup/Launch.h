#pragma once

namespace brumvex {

/// Starts the game from its first scene in the running engine. With `lobby`, the start-up leads to the developers'
/// lobby.
void LaunchGame(bool lobby = false);

} // namespace brumvex
