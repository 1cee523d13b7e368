#pragma once

#include "game/weapons/bombs/Bomb.h"

namespace brumvex {

class Animator;
class Trail;

/// Walks towards the nearest enemy, civil, cocoon or alien turret that it sees, until something sets it off.
class Spider_Bomb : public Bomb {
public:
    Ref<Animator> SpiderAnimator; ///< "is_MOVE" while it walks, "si_BORED" while it has nothing to do
    Ref<Body> RB;
    float MovementSpeed = 0.1f;  ///< Units/s
    float RotationSpeed = 0.25f; ///< Degrees/s
    float RadiusCheckTarget = 5;
    bool FindTarget = true;     ///< It looks for targets by itself
    int FrameToFindTarget = 20; ///< Steps between looks

    FIELDS(Spider_Bomb, SpiderAnimator, RB, MovementSpeed, RotationSpeed, RadiusCheckTarget, FindTarget,
           FrameToFindTarget)

    void Init(const Bombs_Config::Upgrade& upgrade) override;
    void SetTarget(Ref<IActor> target) { _target = std::move(target); }
    Ref<IActor> Target() const { return _target; }
    void FindTargetInRadius();
    /// The candidates of a search, in the order that settles ties.
    std::vector<Ref<IActor>> GetEnemies() const;
    std::vector<Ref<IActor>> GetCivils() const;
    std::vector<Ref<IActor>> GetCocoons() const;

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnEnable() override;

private:
    void OnStep() override;

    Ref<IActor> _target;
    int _steps = 0;
};

/// Flies along its nose, turning towards a point after a short delay, and goes off at its first contact. A car that it
/// strikes takes a bullet's hit as well as the blast.
class Bomb_Rocket : public Bomb {
public:
    Ref<Object> Target;           ///< Where it turns to
    float SpeedAcseleration = 10; ///< Along its nose
    float RotateSpeed = 10;       ///< Degrees per step
    float TimeToRotate = 0.2f;    ///< Seconds before it may turn
    bool AvtoTargeting = true;
    bool IgnoreGround = true; ///< It skims the ground
    Pool::ProjectilesImpacts ProjectileImpact = Pool::ProjectilesImpacts::bullet_small_impact;

    FIELDS(Bomb_Rocket, Target, SpeedAcseleration, RotateSpeed, TimeToRotate, AvtoTargeting, IgnoreGround,
           ProjectileImpact)

    void SetProjectileImpact(Vec3 contactPoint) const;
    void Deactivate() override;

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStep() override;
    Sequence AllowTurning();
    Sequence Launch();

    Ref<Trail> _trail;
    bool _canRotate = false;
};

} // namespace brumvex
