// Neutral answers for the garage's screens, which are not built yet.

#include "game/garage/Garage_Controller.h"

namespace brumvex {

// clang-format off
Ref<Garage_Controller> Garage_Controller::Instance() { return {}; }
bool Garage_Controller::IsAvailable() { return false; }
void Garage_Controller::ShowContent(ContentType) {}
void Garage_Controller::HideUpgradeCarModal() {}
void Garage_Controller::ReInitMarkers() {}
// clang-format on

} // namespace brumvex
