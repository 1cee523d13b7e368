// Neutral answers for the cheat window, which is not built yet.

#include "game/devtools/GameCheats.h"

namespace brumvex {

void GameCheats::Show() {}

} // namespace brumvex
