#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/Pool.h"
#include "game/vehicles/IActor.h"

namespace brumvex {

class BoxBounds;
class Car;

/// Watches a box, strikes the first car that it finds there, and reloads. Its owner calls `Init` and `SetModel`, and
/// then arms it with `ReloadNow`.
class AbstractWeaponActionByBounds : public Component {
public:
    std::vector<ActorType> targetsTypes;

    Event<> onActive;   ///< It is ready
    Event<> onDeActive; ///< It has struck, and reloads
    Event<Car&> onUse;
    Event<Car&> onKill;

    FIELDS(AbstractWeaponActionByBounds, targetsTypes, _boxBounds, _framesToCheckTargets)

    void Init(ActorSource funcGetActors) { _funcGetActors = std::move(funcGetActors); }
    void ReloadNow();
    bool IsInited() const { return bool(_funcGetActors); }
    bool IsReloaded() const { return _isReloaded; }
    /// Seconds.
    virtual float TimeReload() const = 0;
    /// The living actors of its types that reach into the box, in the order of its source.
    std::vector<Ref<IActor>> CheckBaseValid() const;
    /// The cars among them.
    std::vector<Ref<Car>> CheckValidTargets() const;

protected:
    /// Raises `onKill`, for as long as the weapon exists.
    KillCallback KillReporter();

private:
    virtual void Use(Car& target) = 0;
    void OnStep() override;
    Sequence Reload();

    Ref<BoxBounds> _boxBounds;
    int _framesToCheckTargets = 0; ///< Steps between looks; at 0 it never looks
    ActorSource _funcGetActors;
    SequenceHandle _reloadCor;
    int _steps = 0;
    bool _isReloaded = false;
};

/// Sets a car on fire.
class Flamer : public AbstractWeaponActionByBounds {
public:
    struct Model {
        float timeAction = 0; ///< Seconds of burn
        float timeReload = 0;
        float damagePerFrame = 0;

        FIELDS(Model, timeAction, timeReload, damagePerFrame)
    };

    const Model& ModelData() const { return _model; }
    void SetModel(const Model& model) { _model = model; }
    float TimeReload() const override { return _model.timeReload; }

private:
    void Use(Car& target) override;

    Model _model;
};

/// Stuns a car.
class Shocker : public AbstractWeaponActionByBounds {
public:
    struct Model {
        float timeShock = 0; ///< Seconds
        float timeReload = 0;
        float damagePerFrame = 0;

        FIELDS(Model, timeShock, timeReload, damagePerFrame)
    };

    FIELDS(Shocker, _explotionType, _pointExplotion)

    const Model& ModelData() const { return _model; }
    void SetModel(const Model& model) { _model = model; }
    float TimeReload() const override { return _model.timeReload; }

private:
    void Use(Car& target) override;

    Model _model;
    Pool::GFXs _explotionType = Pool::GFXs::GFX_shockCharges_blue;
    Ref<Object> _pointExplotion;
};

} // namespace brumvex
