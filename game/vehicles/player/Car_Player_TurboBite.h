#pragma once

#include "game/vehicles/parts/GlowingJaws.h"

namespace brumvex {

class Car;

/// The player's jaws during a turbo. They slow every other car, and the first thing they close on sets off a blast,
/// which hurts the more the longer they were open.
class Car_Player_TurboBite : public GlowingJaws {
public:
    Ref<Object> JawTop_Transform; ///< The two jaws that swell
    Ref<Object> JawBot_Transform;
    Ref<Object> ExplosionPoint;
    float ReloadTime = 2;                  ///< Seconds that a bite's sequence lasts after the jaws have faded
    float TurboPush_EnemyMultiplier = 500; ///< The blast's force for each unit of a car's mass
    float TurboPush_Radius = 10;
    float StartMultiplier = 100;         ///< The blast is worth this many ordinary bites,
    float AddMultiplier_PerFrame = 0.5f; ///< and so many more for each frame that the jaws were open

    FIELDS(Car_Player_TurboBite, JawTop_Transform, JawBot_Transform, ExplosionPoint, ReloadTime,
           TurboPush_EnemyMultiplier, TurboPush_Radius, StartMultiplier, AddMultiplier_PerFrame)

    void Init(Ref<Car> car) { _player = std::move(car); }
    void Show() override;
    /// Sets off the blast, if the jaws are open.
    void BiteEnemy();

private:
    void OnCreate() override;
    float ReloadSeconds() const override { return ReloadTime; }
    void OnOpenFrame() override { _multiplier += AddMultiplier_PerFrame; }
    void OnFaded() override;
    void Boom();

    Ref<Car> _player;
    float _multiplier = 0;
};

} // namespace brumvex
