#pragma once

#include "engine/scene/Component.h"
#include "game/vehicles/IActor.h"
#include "game/vehicles/ValueComponent.h"

namespace brumvex {

/// Base of the actors that are no cars. It dies once, when its health runs out.
class Actor : public Component, public IActor {
public:
    ValueComponent hp;

    FIELDS(Actor, _rigidbody, _hp, _collider)

    virtual void Init(ActorSource funcGetActors);
    bool IsInited() const { return _isInited; }
    void SetTargetsTypes(std::vector<ActorType> types) { _targetsType = std::move(types); }
    /// Starts and ends whatever it does by itself.
    virtual void Run() {}
    virtual void Stop() {}
    /// An `Error` if it is dead already.
    virtual void Kill();

    Bounds PhysicGlobalWorldBounds() const final;
    Ref<Body> Rigidbody() const final { return _rigidbody; }
    bool IsDeath() const final { return _isDeath; }
    int GetSceneObjectInstanceID() const final { return Owner().Id(); }
    void TakeDamage(Ref<IActor> attacker, DamageType damageType, float damage, KillCallback onKill = {}) override;
    bool IsActive() const final { return Owner().IsActive(); }
    Vec3 Position() const final { return Owner().Position(); }
    Vec3 Forward() const final { return Owner().Forward(); }

protected:
    void OnCreate() override;

    ActorSource _funcGetActors;
    std::vector<ActorType> _targetsType; ///< The kinds that it attacks

private:
    Ref<Body> _rigidbody;
    float _hp = 100; ///< Full health
    Ref<Collider> _collider;
    bool _isDeath = false;
    bool _isInited = false;
};

/// A hit on the dead can come of two weapons striking in one step, so it is a warning.
void LogHitOnDeadActor(const Object& actor);

} // namespace brumvex
