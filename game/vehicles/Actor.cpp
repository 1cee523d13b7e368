/*
 * Gives an actor its health and a single death: damage lowers `hp`, whose event calls `Kill`,
 * which sets `_isDeath`.
 */
#include "game/vehicles/Actor.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"

namespace brumvex {

void LogHitOnDeadActor(const Object& actor)
{
    LogWarning("Can Not TakeDamage when Actor: {} - is Dead == true", actor.Name());
}

void Actor::OnCreate()
{
    // `Kill` throws on a second call, so the event checks first whether the actor was killed
    // directly.
    hp.onCurrentIsOver.Add(this, [this] {
        if (!_isDeath)
            Kill();
    });
    hp.SetMax(_hp);
    hp.SetCurrent(_hp);
}

void Actor::Init(ActorSource funcGetActors)
{
    _funcGetActors = std::move(funcGetActors);
    _isInited = true;
}

void Actor::Kill()
{
    if (_isDeath)
        throw Error("Can not kill while IsDead == true");
    _isDeath = true;
}

Bounds Actor::PhysicGlobalWorldBounds() const
{
    return _collider ? _collider->Bounds() : Bounds{Position(), Position()};
}

void Actor::TakeDamage(Ref<IActor> /*attacker*/, DamageType /*damageType*/, float damage, KillCallback onKill)
{
    if (_isDeath) {
        LogHitOnDeadActor(Owner());
        return;
    }
    hp.Decrease(damage);
    // The dead have returned above, so `_isDeath` here means that this hit was the deadly one.
    if (onKill && _isDeath)
        onKill(*this);
}

} // namespace brumvex
