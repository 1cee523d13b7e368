#pragma once

#include "game/vehicles/Actor.h"

namespace brumvex {

class DestructObject;

/// A fixture of a level that weapons aim at. It breaks when its health runs out, or a car or a drone runs into it.
class AlienTurret : public Actor {
public:
    FIELDS(AlienTurret, _destructObject)

    ActorType CurrentActorType() const override { return ActorType::AlienTurret; }
    void Kill() override;

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<DestructObject> _destructObject;
};

} // namespace brumvex
