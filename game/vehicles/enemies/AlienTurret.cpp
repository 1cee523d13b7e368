#include "game/vehicles/enemies/AlienTurret.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/level/objects/DestructObject.h"
#include "game/vehicles/Car.h"
#include "game/weapons/drones/Dron.h"

namespace brumvex {

REGISTER_COMPONENT(AlienTurret)

void AlienTurret::Kill()
{
    Actor::Kill();
    if (_destructObject)
        _destructObject->Destruct();
}

void AlienTurret::OnCollisionEnter(const Collision& collision)
{
    // Whatever drives or flies into it knocks it down, whatever health it has left.
    if (IsDeath())
        return;
    const Object& other = collision.other.Owner();
    if (other.Get<Car>() || other.GetInParent<Car>() || other.Get<Dron>())
        Kill();
}

void AlienTurret::OnTriggerEnter(Collider& other)
{
    // A drone has only a trigger.
    if (!IsDeath() && other.Owner().GetInParent<Dron>())
        Kill();
}

} // namespace brumvex
