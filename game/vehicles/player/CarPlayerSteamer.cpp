/*
 * Starts the car's bomb spawner, if it has one, when the car is created in a level, and stops it
 * after the base class has handled the death.
 */
#include "game/vehicles/player/CarPlayerSteamer.h"

#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/vehicles/CarParts.h"
#include "game/weapons/bombs/BombCatapult.h"

namespace brumvex {

REGISTER_COMPONENT(CarPlayerSteamer)

void CarPlayerSteamer::OnCreate()
{
    if (_autoSpawnerBomb && Game::CurrentState() == GameState::Level)
        _autoSpawnerBomb->Run();
}

void CarPlayerSteamer::DeathFunctional()
{
    Car_Player::DeathFunctional();
    if (_autoSpawnerBomb)
        _autoSpawnerBomb->Stop();
}

} // namespace brumvex
