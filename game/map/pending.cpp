// Neutral answers for the launch pad and the cinema, which are not built yet.

#include "game/map/LaunchPad_Controller.h"
#include "game/map/interface/Map_UI_Cinema.h"

namespace brumvex {

// clang-format off
Ref<LaunchPad_Controller> LaunchPad_Controller::Instance() { return {}; }
bool LaunchPad_Controller::IsAvailable() { return false; }
void Map_UI_Cinema::ShowCinemaPanel() {}
// clang-format on

} // namespace brumvex
