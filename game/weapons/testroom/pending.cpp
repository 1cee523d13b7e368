// Neutral answers for the test room, which is not built yet.

#include "game/weapons/testroom/RagDollActorOld.h"
#include "game/weapons/testroom/TestRoomController.h"

namespace brumvex {

// clang-format off
Ref<TestRoomController> TestRoomController::Instance() { return {}; }
std::optional<TargetData> TestRoomController::GetTargetForBomb(Vec3) const { return {}; }
std::optional<TargetData> TestRoomController::GetTargetForTurret(Vec3) const { return {}; }
ActorList TestRoomController::TurretAndDroneTargets() const { return {}; }
void RagDollActorOld::GetDmg(float) {}
// clang-format on

} // namespace brumvex
