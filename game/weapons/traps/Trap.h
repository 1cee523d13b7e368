#pragma once

#include "game/core/toolkit/PoolElement.h"

namespace brumvex {

class Car;
class Car_Civil;
class Car_Enemy;
class Car_Player;

/// A hazard that senses cars through one or more `TrapTrigger` volumes, told apart by their `param`. Each event comes
/// in all its forms, from the plainest to the most exact; a kind overrides those that it needs.
class Trap : public BasePoolElement {
public:
    NESTED_ENUM(Type, none, poison)

    virtual void OnTriggerEnter_TrapAction() {}
    virtual void OnTriggerEnter_TrapAction(Collider& /*other*/) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car&) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Player&) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Enemy&) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Civil&) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Player&, const std::string& /*param*/) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Enemy&, const std::string& /*param*/) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Civil&, const std::string& /*param*/) {}

    virtual void OnTriggerStay_TrapAction() {}
    virtual void OnTriggerStay_TrapAction(Collider& /*other*/) {}
    virtual void OnTriggerStay_TrapAction(Collider&, Car&, const std::string& /*param*/) {}
    virtual void OnTriggerStay_TrapAction(Collider&, Car_Player&, const std::string& /*param*/) {}
    virtual void OnTriggerStay_TrapAction(Collider&, Car_Enemy&, const std::string& /*param*/) {}
    virtual void OnTriggerStay_TrapAction(Collider&, Car_Civil&, const std::string& /*param*/) {}

    virtual void OnTriggerExit_TrapAction() {}
    virtual void OnTriggerExit_TrapAction(Collider& /*other*/) {}

    /// For whoever takes it from the pool, after switching it on.
    virtual void Init() {}

protected:
    void OnDisable() override { SetUnUse(); }
};

} // namespace brumvex
