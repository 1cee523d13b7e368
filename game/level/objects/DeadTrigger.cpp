/*
 * Kills cars that enter its trigger, but gives the player's car a chance to revive. Entries count
 * only once OnStart has found a trigger collider and FindLevel has found the level. A player who
 * can revive is handed to TryRevive, whose callback puts the car back on the road through PutBack.
 */
#include "game/level/objects/DeadTrigger.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/hud/Revive_Level.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(DeadTrigger)

void DeadTrigger::OnStart()
{
    const Ref<Collider> collider = Get<Collider>();
    if (!collider) {
        LogError("Error! In {} - cant find Collider", Owner().Name());
        return;
    }
    if (!collider->IsTrigger()) {
        LogError("Error! In {} - Collider is not Trigger", Owner().Name());
        return;
    }
    _isUsable = true;
    StartSequence(FindLevel());
}

Sequence DeadTrigger::FindLevel()
{
    // The assignment is also the test, so the wait ends on the first frame that has a level.
    while (!(_levelController = Level_Controller::Instance()))
        co_await NextFrame();
}

void DeadTrigger::OnTriggerEnter(Collider& other)
{
    if (!_isUsable || !_levelController)
        return;
    // While a revive is going on, all entries are ignored, those of other cars too.
    if (_levelController->Revive && _levelController->Revive->ReviveProcess)
        return;
    const Ref<Body> body = other.AttachedBody();
    const int id = body ? body->Owner().Id() : other.Owner().Id();
    if (const Ref<Car> car = _levelController->TryGetCarByInstanceID(id, true, true, false)) {
        car->DeathFunctional();
        return;
    }
    const Ref<Car_Player> player = _levelController->TryGetCarByInstanceID(id, false, false, true).As<Car_Player>();
    // After the end of the run a fall neither kills the car nor offers it a revive: either would reopen the run.
    if (!player || player->IsDeath() || Level_Controller::IsRunEnded())
        return;
    // With no revive left the car dies at once, and PutBack is not involved.
    if (!player->ReviveCan) {
        player->DeathFunctional();
        return;
    }
    player->TryRevive([self = Ref<DeadTrigger>(this)] {
        if (self)
            self->PutBack();
    });
}

void DeadTrigger::PutBack()
{
    const Ref<Car_Player> player = _levelController ? _levelController->Player : Ref<Car_Player>();
    if (!player)
        return;
    player->CanGo = true;
    if (player->Body_RB)
        player->Body_RB->SetKinematic(false);
    // Without a return point the car gets its control back where it is.
    if (!PointPosPlayerAfterRevive)
        return;
    player->Owner().SetLocalRotation(kNoRotation);
    player->Owner().SetPose(PointPosPlayerAfterRevive->Position(), PointPosPlayerAfterRevive->Rotation());
}

} // namespace brumvex
