#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Car;
class Car_Civil;
class Car_Enemy;
class Car_Player;

/// A volume that recognises the level's cars, each by the collider on its own object. In the test room it takes any
/// car, and in other scenes none. Subscribe to its events, or override its actions.
class Trigger : public Component {
public:
    bool UseOnTriggerEnter = true; ///< Either of these two makes its collider a trigger
    bool UseOnTriggerStay = false; ///< The stay actions run
    bool TriggerOnPlayer = true;
    bool TriggerOnEnemy = false;
    bool TriggerOnCivil = false;
    std::string Param; ///< Handed to the actions

    FIELDS(Trigger, UseOnTriggerEnter, UseOnTriggerStay, TriggerOnPlayer, TriggerOnEnemy, TriggerOnCivil, Param)

    Event<Collider&, Car_Player&> onTriggerEnterPlayerAction;
    Event<Collider&, Car_Civil&> onTriggerEnterCivilAction;
    Event<Collider&, Car_Enemy&> onTriggerEnterEnemyAction;

    /// The collider's car, if it is one that counts.
    Ref<Car> TryCheckValidCollision(const Collider& collider) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnStart() override;

    /// Runs before the event of the car's kind.
    virtual void OnTriggerEnterAction(Collider&, Car&, const std::string& /*param*/) {}
    virtual void OnTriggerStayAction(Collider&, Car&, const std::string& /*param*/) {}
    virtual void OnTriggerExitAction(Collider&) {}
};

} // namespace brumvex
