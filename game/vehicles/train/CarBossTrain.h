#pragma once

#include "game/vehicles/enemies/AbstractCarBoss.h"

namespace brumvex {

class AbstractWagon;
class DriveTrainPoints;
class SmoothWayMono;

/// A boss that pulls armed wagons round the way of its level's `CarBossTrainDriveHandler`. Its `MaxSpeed` is in plain
/// units/s, and its bar shows the health of the whole train.
class CarBossTrain : public AbstractCarBoss {
public:
    float offsetBeetwenWagons = 2.5f; ///< Units along the way, from middle to middle

    FIELDS(CarBossTrain, offsetBeetwenWagons, _wagons)

    std::span<const Ref<AbstractWagon>> Wagons() const override { return _wagons; }
    /// Its own object, then those of its wagons.
    std::vector<Ref<Object>> GetMoveTransforms() const;
    /// Null if it has a controller of another kind.
    DriveTrainPoints* DrivePointsController() const;

    using Car_Enemy::Init;
    void Init(DeathCallback onDeath, ActorSource funcGetActors) override;
    /// It has no way yet.
    std::unique_ptr<AbstractDrive> CreateDriveController() override;
    void UpdateHpBar() override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDefeated() override;

    std::vector<Ref<AbstractWagon>> _wagons; ///< From front to back
};

/// Part of a level: puts the train on its way when that arrives.
class CarBossTrainDriveHandler : public Component {
public:
    FIELDS(CarBossTrainDriveHandler, _smoothWayMono)

    void OnNewActor(IActor& actor);

private:
    void OnStart() override;
    Sequence Subscribe();

    Ref<SmoothWayMono> _smoothWayMono;
};

} // namespace brumvex
