#pragma once

#include "game/vehicles/parts/GlowingJaws.h"

namespace brumvex {

class Car;

/// The player's jaws during a turbo. They slow every other car, and the first thing they close on sets off a blast,
/// which hurts the more the longer they were open.
class Car_Player_TurboBite : public GlowingJaws {
public:
    Ref<Animator> BiteAnimator;   ///< Out on "is_ON", and snaps on "is_BITE"
    Ref<Object> JawTop_Transform; ///< The two jaws that swell
    Ref<Object> JawBot_Transform;
    Ref<Object> BiteEffect; ///< Shown at the bite
    Ref<Object> ExplosionPoint;
    Ref<Tint> JawMaterial;                 ///< Its alpha fades in and out
    float AlphaSpeed = 1;                  ///< Of the glow, per second; it fades out twice as fast
    float ScaleSpeed = 1;                  ///< Of the jaws, per second
    float ReloadTime = 2;                  ///< Seconds that a bite's sequence lasts after the jaws have faded
    float TurboPush_EnemyMultiplier = 500; ///< The blast's force for each unit of a car's mass
    float TurboPush_Radius = 10;
    float StartMultiplier = 100;         ///< The blast is worth this many ordinary bites,
    float AddMultiplier_PerFrame = 0.5f; ///< and so many more for each frame that the jaws were open
    float Light_Speed = 1; ///< The level's light dims so much a second, and comes back three times as fast
    float minLightIntensity = 0.25f;

    FIELDS(Car_Player_TurboBite, BiteAnimator, JawTop_Transform, JawBot_Transform, BiteEffect, ExplosionPoint,
           JawMaterial, AlphaSpeed, ScaleSpeed, ReloadTime, TurboPush_EnemyMultiplier, TurboPush_Radius,
           StartMultiplier, AddMultiplier_PerFrame, Light_Speed, minLightIntensity)

    void Init(Ref<Car> car) { _player = std::move(car); }
    void Show() override;
    /// Sets off the blast, if the jaws are open.
    void BiteEnemy();

private:
    Parts JawParts() const override
    {
        return {.animator = BiteAnimator.Get(),
                .jaws = {JawTop_Transform.Get(), JawBot_Transform.Get()},
                .material = JawMaterial.Get(),
                .effect = BiteEffect.Get(),
                .alphaSpeed = AlphaSpeed,
                .scaleSpeed = ScaleSpeed,
                .lightSpeed = Light_Speed,
                .minLightIntensity = minLightIntensity};
    }
    float ReloadSeconds() const override { return ReloadTime; }
    void OnOpenFrame() override { _multiplier += AddMultiplier_PerFrame; }
    void OnFaded() override;
    void Boom();

    Ref<Car> _player;
    float _multiplier = 0;
};

} // namespace brumvex
