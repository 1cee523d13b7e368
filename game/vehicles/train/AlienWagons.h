#pragma once

#include "game/core/toolkit/Pool.h"
#include "game/vehicles/train/AbstractWagon.h"
#include "game/weapons/tables/Bombs_Config.h"

namespace brumvex {

class Bomb;
class BombCatapult;
class Gun_RotatePlatform;

/// Drops a bomb behind the train now and then.
class AlienWagonBombGenerator : public AlienWagon {
public:
    FIELDS(AlienWagonBombGenerator, _bombType, _data, _bombPointSpawn, _timeToGenerateBomb)

    void GenerateBomb();

private:
    Sequence DelayerCor() override;

    Pool::Bomb _bombType = Pool::Bomb::none;
    Bombs_Config::Upgrade _data;
    Ref<Object> _bombPointSpawn;
    float _timeToGenerateBomb = 3; ///< Seconds between bombs
};

/// Lobs bombs at whatever of its kinds comes within its sector, and turns its arm towards one outside it.
class AlienWagonCatapult : public AlienWagon {
public:
    struct Model {
        float predictionValue = 0; ///< Units ahead of a target along its heading
        float maxDistanceToThrow = 20;
        float minAngleToThrow = -30; ///< The throwing sector on the ground, degrees from the arm's heading
        float maxAngleToThrow = 30;
        float speedCatapultRotation = 2; ///< Share of the turn to the target in each second

        FIELDS(Model, predictionValue, maxDistanceToThrow, minAngleToThrow, maxAngleToThrow, speedCatapultRotation)
    };

    FIELDS(AlienWagonCatapult, _model, _bombCatapult)

    void Init(ActorSource funcGetActors) override;
    /// The first of its kinds in range, in the level's order; not the nearest.
    Ref<IActor> TryFindTarget() const;
    void OnThrowing();

private:
    Sequence DelayerCor() override;
    void TurnTowards(const IActor& target) const;

    Model _model;
    Ref<BombCatapult> _bombCatapult;
};

/// Carries gun platforms that aim and fire by themselves.
class AlienWagonWithBlasters : public AlienWagon {
public:
    FIELDS(AlienWagonWithBlasters, _gunsRotatePlatforms)

    void Init(ActorSource funcGetActors) override;

private:
    void OnEnable() override;
    Sequence ArmNextFrame();
    Sequence ShowNextFrame();

    std::vector<Ref<Gun_RotatePlatform>> _gunsRotatePlatforms;
};

} // namespace brumvex
