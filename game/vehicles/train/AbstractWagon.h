#pragma once

#include "game/vehicles/Actor.h"

namespace brumvex {

class ScrapsManager;

/// A wagon of the boss train. When it dies its body and cargo burst, and it rolls on as a bare frame.
class AbstractWagon : public Actor {
public:
    FIELDS(AbstractWagon, _scrapsManager, _artGO, _cargoGO)

    void Kill() override;
    /// Makes it look whole again.
    void ResetToDefault();

private:
    Ref<ScrapsManager> _scrapsManager;
    Ref<Object> _artGO;
    Ref<Object> _cargoGO;
};

/// A wagon with a weapon, which works from `Run` until `Stop` or its death.
class AlienWagon : public AbstractWagon {
public:
    FIELDS(AlienWagon)

    ActorType CurrentActorType() const override { return ActorType::AlienWagon; }
    void Run() override;
    void Stop() override { _delayerCor.Stop(); }
    void Kill() override;

private:
    /// What its weapon does.
    virtual Sequence DelayerCor();

    SequenceHandle _delayerCor;
};

} // namespace brumvex
