#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/CachedInstanceManager.h"

namespace brumvex {

class CalcDistJob;
class Car;
class Car_Civil;
class Level_Controller;

/// The register of the civil cars that the level's designer has placed. It only shrinks.
class CivilGenerator : public Component {
public:
    bool GenerateCivil = true; ///< Not consulted: the civils are the level designer's

    FIELDS(CivilGenerator, GenerateCivil)

    Event<Car_Civil&> onAddedCivil;
    std::function<void(Car&)> CivilDeadAction; ///< The level's, given to `Init`

    void Init(std::function<void(Car&)> civilDeadAction);
    void AddCivilsOnLevel(const std::vector<Ref<Car_Civil>>& cars);
    /// Every civil's death callback.
    void CivilDeath(Car& car);

    const std::vector<Ref<Car_Civil>>& GetAllCivils() const { return _allCivils; }
    /// Without those that were destroyed. Copy it if the loop may kill one.
    const std::vector<Ref<Car_Civil>>& GetAllCivil();
    Ref<Car_Civil> TryGetCarCivilByInstanceID(int id) const { return _cachedInstanceManager.TryGetByInstanceId(id); }
    /// Grows whenever the register changes.
    int RegisterVersion() const { return _registerVersion; }

    // These act on every civil.
    void SetDecelerating(bool on, float deltaSpeed);
    void OffAllCivil();

private:
    std::vector<Ref<Car_Civil>> _allCivils;
    CachedInstanceManager<Car_Civil> _cachedInstanceManager;
    int _registerVersion = 0;
};

/// Switches off the civils that are far from the player's car, and on again when it comes near.
class OptimizeCivilCarByDist : public Component {
public:
    Ref<CalcDistJob> CalcDistSystem; ///< Measures by hand, not by itself
    float MinDistToDisableCarCivil = 30;

    FIELDS(OptimizeCivilCarByDist, CalcDistSystem, MinDistToDisableCarCivil)

private:
    void OnStart() override;
    void OnStep() override;
    Sequence FindPlayer();

    Ref<Level_Controller> _levelController;
    bool _canCheck = false;
};

} // namespace brumvex
