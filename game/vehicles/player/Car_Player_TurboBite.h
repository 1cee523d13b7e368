#pragma once

#include "game/vehicles/parts/GlowingJaws.h"

namespace brumvex {

class Car;

/// The player's jaws during a turbo. They slow every other car, and the first thing they close on sets off a blast,
/// which hurts the more the longer they were open.
class Car_Player_TurboBite : public GlowingJaws {
public:
    Ref<Object> ExplosionPoint;
    float TurboPush_EnemyMultiplier = 500; ///< The blast's force for each unit of a car's mass
    float TurboPush_Radius = 10;
    float StartMultiplier = 100;         ///< The blast is worth this many ordinary bites,
    float AddMultiplier_PerFrame = 0.5f; ///< and so many more for each frame that the jaws were open

    FIELDS(Car_Player_TurboBite, ExplosionPoint, TurboPush_EnemyMultiplier, TurboPush_Radius, StartMultiplier,
           AddMultiplier_PerFrame)

    void Init(Ref<Car> car) { _player = std::move(car); }
    void Show() override;
    /// Sets off the blast, if the jaws are open.
    void BiteEnemy();

private:
    void OnOpenFrame() override { _multiplier += AddMultiplier_PerFrame; }
    void OnFaded() override;
    void Boom();

    Ref<Car> _player;
    float _multiplier = 0;
};

} // namespace brumvex
