#pragma once

#include "game/vehicles/Car.h"

namespace brumvex {

class BarSystem;
class CarCivilSound;

/// A harmless car that wanders and rests, with a controller of its own. Everyone can eat it.
class Car_Civil : public Car {
public:
    Ref<BarSystem> hpBarSystem;
    Ref<CarCivilSound> carCivilSoundSystem;
    Pool::Enemy CocoonTranformToEnemyType = Pool::Enemy::enemy_01_01; ///< Hatches if an enemy eats it
    float DeathDelay_Sec = 3;                                         ///< From its death until it is switched off
    // Settings of its driving that its controller does not read.
    float ActiveRadiusToTarget = 10;
    float TurnAmplitudeMin = 1;
    float TurnAmplitudeMax = 30;
    float NormalDriveMaxSpeed = 15;

    FIELDS(Car_Civil, hpBarSystem, carCivilSoundSystem, CocoonTranformToEnemyType, DeathDelay_Sec, ActiveRadiusToTarget,
           TurnAmplitudeMin, TurnAmplitudeMax, NormalDriveMaxSpeed, _radiusWalk, _minCountFrameToSearchTarget,
           _maxCountFrameToSearchTarget)

    void GetDmgByType(Ref<Object> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar) override;
    void DeathFunctional() override;
    void UpdateHpBar();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void SetColliderLayers(int layer);
    Sequence Vanish();

    float _radiusWalk = 15;                ///< How far away it looks for its next goal
    int _minCountFrameToSearchTarget = 50; ///< It rests for between so many physics steps
    int _maxCountFrameToSearchTarget = 150;
    std::vector<Ref<Collider>> _colliders;
};

} // namespace brumvex
