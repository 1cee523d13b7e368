#pragma once

#include "engine/scene/Component.h"
#include "game/vehicles/IActor.h"

namespace brumvex {

class Animator;
class Car;
class Gun_Controller;
struct EquipmentSlot;

/// A turret mount. Its radar picks a target, it turns its guns there, ahead of one that moves, and they fire by
/// themselves. On the player's car it also serves as the basket for canisters and card keys.
class Gun_RotatePlatform : public Component {
public:
    struct ConnectorClass {
        int Slot_ID = 0;       ///< The turret slot that it takes its gun from
        Ref<Object> Connector; ///< The gun's parent
        Ref<Gun_Controller> Gun;

        FIELDS(ConnectorClass, Slot_ID, Connector, Gun)
    };

    std::vector<ConnectorClass> Guns;
    Ref<Object> pointForCanister;
    Ref<Object> pointForCardKey;
    Ref<Animator> ShowAnimator; ///< Optional; bools "is_ON" and "is_BASKET"

    // A sector bounds a component of the local rotation: the sine of half the angle, so 1 is no limit.
    Ref<Object> RotatePlatform;
    float RotateSpeed_Platform = 2; ///< Degrees per step
    float RotatePlatform_Sector = 0;
    Ref<Object> RotateBarrel;
    Ref<Object> RotateBarrel_Point; ///< Where it aims from, if not the barrel
    float RotateSpeed_Barrel = 1;   ///< Degrees per step
    float RotateBarrel_Sector = 0.1f;

    bool Rotate_PredictionTarget = true;
    float Rotate_PredictionMultiplier = 2; ///< Steps of lead for each unit of distance
    float Radar_TimeToNextCheck = 0.5f;    ///< Seconds
    float Radar_Radius = 20;
    float RotateToNormal_TimeToRotate = 3; ///< Seconds without a target before it returns to rest; 0 for never
    bool GunOnEnemy = false;               ///< It starts by itself, and looks for the player
    std::vector<ActorType> targetTypes;
    Ref<IActor> Target;

    Event<IActor&> onKill;
    Event<Gun_RotatePlatform&> onDeactive;

    FIELDS(Gun_RotatePlatform, Guns, pointForCanister, pointForCardKey, ShowAnimator, RotatePlatform,
           RotateSpeed_Platform, RotatePlatform_Sector, RotateBarrel, RotateBarrel_Point, RotateSpeed_Barrel,
           RotateBarrel_Sector, Rotate_PredictionTarget, Rotate_PredictionMultiplier, Radar_TimeToNextCheck,
           Radar_Radius, RotateToNormal_TimeToRotate, GunOnEnemy, targetTypes)

    /// Starts the radar. Without a gun the platform is switched off instead, unless the player carries something.
    void Init(ActorSource funcGetActors);
    /// Lets it turn; the guns follow a little later.
    void Init();

    /// Records the carrier.
    void GenerateGuns(Ref<Car> thisGunOnCar) { _thisGunOnCar = std::move(thisGunOnCar); }
    /// Mounts the guns of these slots: at once, or with an animation on the garage's slot screen.
    void ReInit(const std::vector<const EquipmentSlot*>& turretsSlots);
    void ReInitGuns(const std::vector<const EquipmentSlot*>& turretsSlots);
    bool IsReInitingGuns() const { return _reInit.IsRunning(); }
    Ref<Gun_Controller> CreateGun(Object& connector, int id, int level);
    void ClearGunInConnector(Object& connector);
    bool IsGunEquiped() const;
    void SetEnemyIsHaveGun(bool isHave) { _haveGun = isHave; }

    void ActivateGuns(bool activate);
    void Show();
    void ShowBasket();
    void HideBasket();

private:
    void OnEnable() override;
    void OnStep() override;
    void OnDisable() override;

    std::vector<Ref<Gun_Controller>> MountedGuns() const;
    void AimGuns(Ref<IActor> target, float distance) const;
    void Mount(ConnectorClass& connector, const EquipmentSlot* slot);
    void OnGunKill(IActor& actor) const { onKill.Raise(actor); }
    void OnGunDeactive(Gun_Controller& gun) const;
    void StowGuns() const;
    void Animate(std::string_view parameter, bool value) const;

    Sequence StartOnEnemy();
    Sequence SweepForActors();
    Sequence ActivateGunsLater();
    Sequence RemountSlowly(std::vector<EquipmentSlot> turretsSlots);

    Vec3 LeadTarget();
    void TurnPlatformToTarget();
    void TurnPlatformToRest();
    void TurnBarrelToTarget();
    void TurnBarrelToRest();

    ActorSource _funcGetActors;
    Ref<Car> _thisGunOnCar;
    SequenceHandle _radar;
    SequenceHandle _reInit;
    SequenceHandle _arming;
    Ref<IActor> _lastTarget;
    Vec3 _lastTargetPossition = kZero;
    float _distToCurrentTaget = 0;
    float _rotateToNormal_tTime = 0; ///< Seconds without a target
    bool _initing = false;
    bool _haveGun = false;
    bool _isBasket = false;
};

} // namespace brumvex
