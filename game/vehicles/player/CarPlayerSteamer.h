#pragma once

#include "game/vehicles/Car_Player.h"

namespace brumvex {

class AutoSpawnerBomb;

/// A player's car that leaves a trail of bombs.
class CarPlayerSteamer : public Car_Player {
public:
    FIELDS(CarPlayerSteamer, _autoSpawnerBomb)

    void DeathFunctional() override;

private:
    void OnCreate() override;

    Ref<AutoSpawnerBomb> _autoSpawnerBomb;
};

} // namespace brumvex
