/*
 * Narrows the contacts of a volume down to the cars that count. Enter, stay and exit all ask
 * TryCheckValidCollision, which goes by the game state, the scene and the three TriggerOn flags. A
 * car that passes is handed to the virtual action and, on entry, also to an event.
 */
#include "game/level/Trigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(Trigger)

void Trigger::OnStart()
{
    // With both flags off, the collider is set to be no trigger.
    if (const Ref<Collider> collider = Get<Collider>())
        collider->SetTrigger(UseOnTriggerEnter || UseOnTriggerStay);
}

Ref<Car> Trigger::TryCheckValidCollision(const Collider& collider) const
{
    // The test room has no level, and takes any car.
    if (Game::CurrentState() == GameState::TestRoom)
        return collider.Owner().Get<Car>();
    const Game::Scenes scene = Game::Instance().currentGameScene;
    if (scene != Game::Scenes::Level && scene != Game::Scenes::LevelTutorial)
        return {};
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return {};
    // The level looks the car up by the id of the collider's own object, and the flags say which
    // kinds may be returned.
    return level->TryGetCarByInstanceID(collider.Owner().Id(), TriggerOnEnemy, TriggerOnCivil, TriggerOnPlayer);
}

void Trigger::OnTriggerEnter(Collider& other)
{
    const Ref<Car> car = TryCheckValidCollision(other);
    if (!car)
        return;
    OnTriggerEnterAction(other, *car, Param);
    // At most one event is raised; a car of none of these kinds gets only the action above.
    if (const Ref<Car_Player> player = car.As<Car_Player>())
        onTriggerEnterPlayerAction.Raise(other, *player);
    else if (const Ref<Car_Civil> civil = car.As<Car_Civil>())
        onTriggerEnterCivilAction.Raise(other, *civil);
    else if (const Ref<Car_Enemy> enemy = car.As<Car_Enemy>())
        onTriggerEnterEnemyAction.Raise(other, *enemy);
}

void Trigger::OnTriggerStay(Collider& other)
{
    if (!UseOnTriggerStay)
        return;
    if (const Ref<Car> car = TryCheckValidCollision(other))
        OnTriggerStayAction(other, *car, Param);
}

void Trigger::OnTriggerExit(Collider& other)
{
    // The car serves only as a filter here; the exit action gets just the collider.
    if (TryCheckValidCollision(other))
        OnTriggerExitAction(other);
}

} // namespace brumvex
