// Neutral answers for the launch pad and the cinema, which are not built yet.

#include "game/map/LaunchPad_Controller.h"

namespace brumvex {

// clang-format off
Ref<LaunchPad_Controller> LaunchPad_Controller::Instance() { return {}; }
// clang-format on

} // namespace brumvex
