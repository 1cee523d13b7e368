#pragma once

#include "game/weapons/Car_Gadget.h"

namespace brumvex {

class Car_Player;
class MeshRenderer;
enum class ResourcesType;

/// Draws pickups to the player's car, the faster the nearer they are.
class Car_Magnet : public Car_Gadget {
public:
    int MaxFrameToCheck = 10; ///< Steps of pulling between two searches

    FIELDS(Car_Magnet, MaxFrameToCheck)

    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;
    int CountMagnetMoveObjects() const { return int(_transformsToMagnetMove.size()); }

private:
    void OnStep() override;
    void Search();
    /// False if it lets the object go.
    bool Pull(Ref<Object> object) const;

    std::vector<Ref<Object>> _transformsToMagnetMove;
    float _distance = 0;
    float _speed = 0;
    int _currentFrame = 0;
};

/// A bubble around the car that takes damage until it is worn out.
class Car_Powershield : public Car_Gadget {
public:
    Ref<MeshRenderer> ShieldRenderer; ///< Shows the wear

    FIELDS(Car_Powershield, ShieldRenderer, _shieldGFX_GO)

    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;
    /// In a level it stays active whatever it is told.
    void Activate(bool activate) override;
    /// The bubble follows this place without turning with it.
    void SetConnector(Ref<Object> connector);
    /// Leaves in `damage` what it could not absorb.
    void SetDamageToShield(float& damage);
    float CurrenShieldHP() const { return _currentShieldHP; }

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override { Destroy(_shieldGFX_GO); }
    void ShowShield();

    Ref<Object> _shieldGFX_GO;
    Ref<Object> _connector;
    float _maxShieldHP = 100;
    float _currentShieldHP = 0;
};

/// A gadget that does the player a favour again and again, in a level. It rests while it is switched off.
class PeriodicGadget : public Car_Gadget {
protected:
    /// For `Init`, once the numbers are set.
    void Begin();
    void OnEnable() override;
    void OnDisable() override { _work.Stop(); }

private:
    virtual Sequence Work(Ref<Car_Player> player) = 0;

    SequenceHandle _work;
    bool _hasBegun = false;
};

class Car_Medikit : public PeriodicGadget {
public:
    float pointsHpHealing = 10;
    float timeToCheckPlayerHP = 10; ///< Seconds between heals

    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;

private:
    Sequence Work(Ref<Car_Player> player) override;
    void OnDestroy() override { Destroy(_gfxGO); }

    Ref<Object> _gfxGO;
};

/// Refills the turbo.
class Car_TurboEnforcer : public PeriodicGadget {
public:
    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;

private:
    Sequence Work(Ref<Car_Player> player) override;

    float _timeToAdd = 0;
    float _percentAdd = 0;
};

/// Makes bombs.
class Car_Bombreplicator : public PeriodicGadget {
public:
    Ref<MeshRenderer> TimeRenderer; ///< Its offset shows how far the next bomb has come

    FIELDS(Car_Bombreplicator, TimeRenderer, _countAddBombs)

    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;

private:
    Sequence Work(Ref<Car_Player> player) override;

    int _countAddBombs = 1;
    float _timeToNext = 1;
};

/// Raises the car's top speed and acceleration, for good.
class Car_Speedbooster : public Car_Gadget {
public:
    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;

private:
    bool _setedSpeed = false;
};

/// Multiplies the resources that the level gives.
class MultyplierResourcesGadget : public Car_Gadget {
public:
    void Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade) override;
    int FuncMultiply(ResourcesType resourceType, int quantity) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    float _multiplier = 1;
};

/// Shows the next of the multiplier's resource icons whenever its animation asks.
class MultyplierResourcesGadget_ChangerResourceVisualByAnimation : public Component {
public:
    FIELDS(MultyplierResourcesGadget_ChangerResourceVisualByAnimation, _resources, _resources2)

    void AnimEvent_StartAnim();
    METHODS(MultyplierResourcesGadget_ChangerResourceVisualByAnimation, AnimEvent_StartAnim)

private:
    std::vector<Ref<Object>> _resources;
    std::vector<Ref<Object>> _resources2; ///< Shown together with those of the first row
    std::size_t _indexActive = 0;
};

} // namespace brumvex
