/*
 * Passes what a trigger volume senses on to its trap, fanning each event out over the trap's
 * overloads from the plainest to the most exact. An entry arrives by two paths: the override gives
 * the forms shared by all cars, and the listeners added at creation give those for one kind of
 * car. A stay does both in a single call, while an exit knows only the collider. A volume without
 * a trap does nothing.
 */
#include "game/weapons/traps/TrapTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/traps/Trap.h"

namespace brumvex {

REGISTER_COMPONENT(TrapTrigger)

void TrapTrigger::OnCreate()
{
    // The trap hears of a car's kind after the volume's own listeners.
    onTriggerEnterPlayerAction.Add(this, [this](Collider& other, Car_Player& car) {
        if (!trap)
            return;
        trap->OnTriggerEnter_TrapAction(other, car);
        trap->OnTriggerEnter_TrapAction(other, car, Param);
    });
    onTriggerEnterCivilAction.Add(this, [this](Collider& other, Car_Civil& car) {
        if (!trap)
            return;
        trap->OnTriggerEnter_TrapAction(other, car);
        trap->OnTriggerEnter_TrapAction(other, car, Param);
    });
    onTriggerEnterEnemyAction.Add(this, [this](Collider& other, Car_Enemy& car) {
        if (!trap)
            return;
        trap->OnTriggerEnter_TrapAction(other, car);
        trap->OnTriggerEnter_TrapAction(other, car, Param);
    });
}

// The param goes unused because no entry form for a plain `Car` takes one; the listeners for each
// kind pass `Param` themselves.
void TrapTrigger::OnTriggerEnterAction(Collider& other, Car& car, const std::string& /*param*/)
{
    if (!trap)
        return;
    trap->OnTriggerEnter_TrapAction();
    trap->OnTriggerEnter_TrapAction(other);
    trap->OnTriggerEnter_TrapAction(other, car);
}

void TrapTrigger::OnTriggerStayAction(Collider& other, Car& car, const std::string& param)
{
    if (!trap)
        return;
    trap->OnTriggerStay_TrapAction();
    trap->OnTriggerStay_TrapAction(other);
    trap->OnTriggerStay_TrapAction(other, car, param);
    // At most one branch runs, so a car of none of these three kinds gets just the general forms
    // above.
    if (auto* player = dynamic_cast<Car_Player*>(&car))
        trap->OnTriggerStay_TrapAction(other, *player, param);
    else if (auto* civil = dynamic_cast<Car_Civil*>(&car))
        trap->OnTriggerStay_TrapAction(other, *civil, param);
    else if (auto* enemy = dynamic_cast<Car_Enemy*>(&car))
        trap->OnTriggerStay_TrapAction(other, *enemy, param);
}

void TrapTrigger::OnTriggerExitAction(Collider& other)
{
    if (!trap)
        return;
    trap->OnTriggerExit_TrapAction();
    trap->OnTriggerExit_TrapAction(other);
}

} // namespace brumvex
