#pragma once

#include "game/vehicles/enemies/AbstractCarBoss.h"

namespace brumvex {

class Gun_Controller;

/// A boss with a gun on its tail, whose shots leave poison where they land.
class CarBossScorpion : public AbstractCarBoss {
public:
    FIELDS(CarBossScorpion, _gun, _bulletType, _shootingRateSec, _damage, _shootingRadius, _trapType,
           _predictionForwardMultyplay, _minDistanceToPredictionTargetPos, _maxAngleRotateGum)

    void ActivateGun();
    void DeActivateGun();
    void OnBulletImpact(Vec3 position);
    void RotateGunToTarget(Vec3 position);
    bool IsExistTargetInAngle() const;
    Vec3 DirectionToTarget() const { return TargetToMove->Position() - Position(); }
    /// Where it would aim now.
    Vec3 AimPoint() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDefeated() override { DeActivateGun(); }
    Sequence Aim();

    Ref<Gun_Controller> _gun;
    Pool::BulletType _bulletType = Pool::BulletType::bulletType1;
    float _shootingRateSec = 2;
    float _damage = 22.8f;
    float _shootingRadius = 20;
    Pool::Traps _trapType = Pool::Traps::poison;
    float _predictionForwardMultyplay = 10;       ///< It aims this far ahead of a target
    float _minDistanceToPredictionTargetPos = 10; ///< that is further away than this
    float _maxAngleRotateGum = 45;                ///< Degrees to either side that the gun can turn

    bool _isGunActivated = false;
    SequenceHandle _aiming;
};

} // namespace brumvex
