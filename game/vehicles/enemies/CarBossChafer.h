#pragma once

#include "game/vehicles/enemies/AbstractCarBoss.h"
#include "game/vehicles/parts/GlowingJaws.h"

namespace brumvex {

class CarBossChafer;

/// The chafer's jaws during a lunge.
class CarBoss_TurboBite : public GlowingJaws {
public:
    Ref<Animator> biteAnimator;    ///< Out on "is_ON", and snaps on "is_BITE"
    Ref<Object> jawLeft_Transform; ///< The two jaws that swell
    Ref<Object> jawRight_Transform;
    Ref<Object> biteEffectGO; ///< Shown at the bite
    Ref<Object> explosionPoint;
    Ref<Tint> jawMaterial; ///< Its alpha fades in and out
    float alphaSpeed = 1;  ///< Of the glow, per second; it fades out twice as fast
    float scaleSpeed = 1;  ///< Of the jaws, per second
    float reloadTime = 2;  ///< Seconds after they have faded until they can open again
    // Settings of a push at the bite that the chafer's lunge does not use.
    float turboPush_EnemyMultiplier = 500;
    float turboPush_Radius = 10;
    float startMultiplier = 100;
    float addMultiplier_PerFrame = 0.5f;
    float light_Speed = 1; ///< The level's light dims so much a second, and comes back three times as fast
    float minLightIntensity = 0.35f;

    FIELDS(CarBoss_TurboBite, biteAnimator, jawLeft_Transform, jawRight_Transform, biteEffectGO, explosionPoint,
           jawMaterial, alphaSpeed, scaleSpeed, reloadTime, turboPush_EnemyMultiplier, turboPush_Radius,
           startMultiplier, addMultiplier_PerFrame, light_Speed, minLightIntensity)

    void Init(Ref<CarBossChafer> carBoss2) { _carBoss2 = std::move(carBoss2); }
    void Show() override;
    /// Closes them, and draws them in at once.
    void Hide() override;
    /// Snaps on the actor, if they are open.
    void Bite(IActor& actor);
    /// Puts out its effect, and gives the level its light back.
    void Disable();

private:
    Parts JawParts() const override
    {
        return {.animator = biteAnimator.Get(),
                .jaws = {jawLeft_Transform.Get(), jawRight_Transform.Get()},
                .material = jawMaterial.Get(),
                .effect = biteEffectGO.Get(),
                .alphaSpeed = alphaSpeed,
                .scaleSpeed = scaleSpeed,
                .lightSpeed = light_Speed,
                .minLightIntensity = minLightIntensity};
    }
    void OnEnable() override { _isReady = true; }
    void OnFaded() override;
    Sequence Reload();

    Ref<CarBossChafer> _carBoss2;
    bool _isReady = true;
};

/// A boss that lunges in a straight line when it has a clear run at its target.
class CarBossChafer : public AbstractCarBoss {
public:
    Ref<CarBoss_TurboBite> turboBiteSystem;
    float minDistToTurboBite = 5;
    float maxDistToTurboBite = 15;
    float minAngleToTurboBite = 10; ///< The target must lie within so many degrees of its heading
    float dmgTurboBite = 20;
    float timeReloadTurboBite = 7;      ///< Seconds before each lunge
    float timeDurationTurboBite = 2.5f; ///< The longest lunge
    float turboMaxSpeedAcceleration = 50;
    float turboMaxSpeed = 500;

    FIELDS(CarBossChafer, turboBiteSystem, minDistToTurboBite, maxDistToTurboBite, minAngleToTurboBite, dmgTurboBite,
           timeReloadTurboBite, timeDurationTurboBite, turboMaxSpeedAcceleration, turboMaxSpeed)

    void EatAction(IActor& actor) override;
    bool HasClearRun() const;

private:
    void OnEnable() override;
    void OnDefeated() override;
    Sequence Hunt();
    Sequence Lunge();

    bool _isStopedTurboBite = false;
    SequenceHandle _hunting;
};

} // namespace brumvex
