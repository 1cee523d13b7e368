#pragma once

#include "game/core/toolkit/Pool.h"
#include "game/weapons/drones/Dron.h"

namespace brumvex {

class Gun_Controller;
class Gun_RotatePlatform;

/// What the drones that shoot share: they glide after their park point instead of flying, and pass on their guns' kills.
class GunDron : public Dron {
protected:
    /// Passes on the gun's kills until it is switched off.
    void ListenToGun(Gun_Controller& gun);
    /// Turns towards the target, or else back to its rest, at so many degrees per second.
    void TurnBody(Ref<IActor> target, float degreesPerSecond, bool clamped);
    void OnCreate() override;

    Vec3 _offset{0, 0.2f, 0}; ///< Added to where the target stands
    Quat _defLocalRot = kNoRotation;
};

/// Carries one or two turret platforms, and hands them a target at the pace of its reload.
class Dron_Gunner : public GunDron {
public:
    Ref<Gun_RotatePlatform> Gun;
    Ref<Gun_RotatePlatform> Gun2; ///< May be absent
    Pool::BulletType BulletType = Pool::BulletType::bulletType1;

    FIELDS(Dron_Gunner, Gun, Gun2, BulletType)

    void Init(const Upgrade& upgrade) override;
    using Dron::SetTarget;
    void SetTarget(Ref<IActor> target, float dist) override;

private:
    void OnStep() override;
    Sequence Retarget();

    Ref<IActor> _targetToAttack;
    float _timeReload = 0; ///< Seconds between looks for a target
};

/// A small saucer with one gun on its belly.
class Dron_MiniUFO : public GunDron {
public:
    Ref<Gun_Controller> Gun;

    FIELDS(Dron_MiniUFO, Gun)

    void Init(const Upgrade& upgrade) override;
    void ReInit(const Upgrade& upgrade, Pool::BulletType bulletType) const;
    using Dron::SetTarget;
    void SetTarget(Ref<IActor> target, float dist) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    Sequence Retarget();

    Ref<IActor> _transformTarget;
};

/// One of a swarm: it turns its gun towards the swarm's target.
class Dron_Swarm_1_Dron : public Component {
public:
    Ref<Object> transformDronChild; ///< What turns
    Ref<Gun_Controller> Gun;

    FIELDS(Dron_Swarm_1_Dron, transformDronChild, Gun)

    void ReInit(float speedRotation) { _speedRotation = speedRotation; }
    void SetTarget(Ref<IActor> target, float dist);

private:
    void OnCreate() override;
    void OnStep() override;

    Ref<IActor> _transformTarget;
    float _speedRotation = 15; ///< Degrees per second
    Quat _defLocalRot = kNoRotation;
};

/// A flock of small shooters that fly as one.
class Dron_Swarm : public GunDron {
public:
    std::vector<Ref<Dron_Swarm_1_Dron>> dron_Swarm_1_Drons;

    FIELDS(Dron_Swarm, dron_Swarm_1_Drons)

    void Init(const Upgrade& upgrade) override;
    void ReInit(const Upgrade& upgrade, Pool::BulletType bulletType);
    using Dron::SetTarget;
    void SetTarget(Ref<IActor> target, float dist) override;

private:
    void OnStart() override;
    void OnStep() override;
    void SetTargetToDrones(Ref<IActor> target, float dist) const;
    Sequence Retarget();
};

} // namespace brumvex
