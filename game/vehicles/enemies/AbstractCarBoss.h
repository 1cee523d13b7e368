#pragma once

#include "game/vehicles/Car_Enemy.h"

namespace brumvex {

/// An enemy whose defeat counts for the level's boss mission. The first time that it is beaten, it is left standing
/// for the level's cinematic instead of dying, if there is one.
class AbstractCarBoss : public Car_Enemy {
public:
    /// Acts once in each life.
    void DeathFunctional() final;

protected:
    void OnEnable() override;
    /// Ends its attacks, whichever way it went.
    virtual void OnDefeated() {}
    bool IsDefeated() const { return _isDefeated; }

private:
    bool _isDefeated = false;
};

/// Just charges and bites.
class CarBossRaider : public AbstractCarBoss {
public:
    FIELDS(CarBossRaider)
};

} // namespace brumvex
