#pragma once

#include "game/level/Trigger.h"

namespace brumvex {

class Trap;

/// A volume of a trap: every car that it accepts reaches the trap's actions, with the volume's `Param`.
class TrapTrigger : public Trigger {
public:
    Ref<Trap> trap;

    FIELDS(TrapTrigger, trap)

protected:
    void OnCreate() override;
    void OnTriggerEnterAction(Collider& other, Car& car, const std::string& param) override;
    void OnTriggerStayAction(Collider& other, Car& car, const std::string& param) override;
    void OnTriggerExitAction(Collider& other) override;
};

} // namespace brumvex
