#pragma once

#include "game/core/toolkit/Pool.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/weapons/AreaWeapons.h"

namespace brumvex {

class Bomb;
class BombCatapult;

/// Lobs bombs at what comes into the sector in front of it, and marks where each will land.
class CarCatapult : public Car_Enemy {
public:
    struct Model {
        float maxDistanceToThrow = 20;
        float minAngleToThrow = -30; ///< The sector on the ground, degrees from its heading
        float maxAngleToThrow = 30;
        float predictionValue = 0; ///< Units ahead of a target along its heading
        Pool::GFXs gfxPlace = Pool::GFXs::gfx_bombPlace_alien;

        FIELDS(Model, maxDistanceToThrow, minAngleToThrow, maxAngleToThrow, predictionValue, gfxPlace)
    };

    FIELDS(CarCatapult, _bombCatapult, _model)

    Ref<BombCatapult> GetBombCatapult() const { return _bombCatapult; }
    /// The first of its kinds in range and within the sector, in the level's order.
    Ref<IActor> TryFindTargetInRadiusThrow() const;
    void OnThrowing(Bomb& bomb, const IReadOnlyPosition& target);

private:
    void OnCreate() override;
    void OnEnable() override;
    Sequence Throwing();

    Ref<BombCatapult> _bombCatapult;
    Model _model;
    SequenceHandle _logicCor;
};

/// Stuns cars that come close, then drives off while its shocker recharges.
class CarAlternator : public Car_Enemy {
public:
    FIELDS(CarAlternator, _shocker, _model)

    Ref<Shocker> GetShocker() const { return _shocker; }
    using Car_Enemy::Init;
    void Init(DeathCallback onDeath, ActorSource funcGetActors) override;
    /// Wanders for the shocker's reload after each shock.
    std::unique_ptr<AbstractDrive> CreateDriveController() override;

    void Shocker_onActive();
    void Shocker_onDeActive();

private:
    void OnStart() override;

    Ref<Shocker> _shocker;
    Shocker::Model _model;
};

/// Sets cars alight that come close.
class CarAsh : public Car_Enemy {
public:
    FIELDS(CarAsh, _flamer, _model)

    Ref<Flamer> GetFlamer() const { return _flamer; }
    using Car_Enemy::Init;
    void Init(DeathCallback onDeath, ActorSource funcGetActors) override;

private:
    void OnStart() override;

    Ref<Flamer> _flamer;
    Flamer::Model _model;
};

} // namespace brumvex
