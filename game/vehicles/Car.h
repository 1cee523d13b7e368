#pragma once

#include "engine/scene/Component.h"
#include "game/core/config/CollectibleType.h"
#include "game/core/toolkit/Pool.h"
#include "game/vehicles/IActor.h"
#include "game/vehicles/drive/AbstractDrive.h"

#include <memory>
#include <optional>

namespace brumvex {

class AbstractRam;
class Animator;
class Car_EatTrigger;
class Car_OnCar_Effect;
class Car_OnGroundTrigger;
class Car_Player_Gadgets;
class Car_Player_TurboBite;
class Car_Scrap;
class Car_WheelTrails_v2;
class Car_WheelsArt_Controller;
class Gun_RotatePlatform;
class Particles;

/// Base of every car: one sliding body that is pushed forward and steered by turning it, so that only friction and
/// drag bring its travel round to its heading. That lag is the drift. Speeds and speed limits are SQUARED, (units/s)².
///
/// Car.cpp has its life and its driving, CarCombat.cpp its bites, wounds and death.
class Car : public Component, public ICarMovable {
public:
    using DamageType = brumvex::DamageType;
    using DeathCallback = std::function<void(Car&)>;

    Event<> onDead;        ///< Raised first when it dies
    DeathCallback OnDeath; ///< The owner's; called once, at its death, and then dropped

    // Its parts. All but the body may be absent.
    Ref<Body> Body_RB;
    Ref<Object> MassPoint;          ///< Becomes the centre of mass
    Ref<Object> PointDropResources; ///< Where its loot appears
    Ref<Object> FlameConnector;     ///< Where a fire sits; without it the car does not burn
    Ref<Car_OnGroundTrigger> OnGroundTrigger;
    Ref<Car_EatTrigger> EatTrigger;
    Ref<Animator> EatAnimator; ///< Chews on "is_ATTACK"
    Ref<Car_Player_TurboBite> TurboBite;
    Ref<Car_WheelsArt_Controller> WheelsArt;
    Ref<Car_WheelTrails_v2> Trails_V2;
    Ref<Car_Player_Gadgets> CarGadgetsSystem;
    Ref<Gun_RotatePlatform> TopGunPlatform;       ///< On the roof
    Ref<Gun_RotatePlatform> ConstructGunPlatform; ///< Built in
    Ref<Object> Ram_Connector_L;
    Ref<Object> Ram_Connector_R;
    Ref<AbstractRam> ramLeft;
    Ref<AbstractRam> ramRight;

    // Fighting.
    float HP_StartPoints = 100;
    float HP_CurrentPoints = 100;
    float EatDmgPerFrame = 1; ///< Taken from whatever is in its jaws, in every physics step
    std::vector<DamageType> immunityDamageType;
    float ShokerPercent = 100; ///< How long and how hard a shock hits it
    int ResourcesCounter_Min = 1;
    int ResourcesCounter_Max = 1;

    // Driving.
    bool CanGo = true;   ///< The throttle
    bool CanTurn = true; ///< Whether a drive controller may steer
    float MaxSpeed = 100;
    float SpeedAcseleration = 20;   ///< Units/s²
    float Turn_Speed = 2;           ///< Times 50 degrees/s
    bool Turn_Smooth = false;       ///< Eases into a turn,
    float Turn_SmoothSpeed = 0.05f; ///< by this share in each step
    bool DriftSlowelly = false;     ///< Lowers the speed limit in a turn,
    float DriftSlowelly_SpeedMin = 10;
    float DriftSlowelly_SpeedToSlow = 1; ///< by this much in each step
    bool StabilizeRotate = true;         ///< Levels a roll between the next two angles,
    float StartAngelToStabilize = 5;
    float MaxAngelToStabilize = 50;
    float StabilizeMultiplier = 1; ///< by the roll divided by this in each step
    bool TurnOn = true;            ///< Hops over when it has not touched the ground
    int TurnOn_TimeTo = 100;       ///< for this many steps
    float TurnOn_Force = 3000;     ///< Times the mass gives the hop's acceleration; 400 in all lifts it 2 units
    float LastMagnitude = 0;       ///< Its squared speed before the last step, and so before a crash
    Vec3 LastVelociti = kZero;

    // How it looks while it drives. Angles are degrees; the two speeds are shares of the full angle per step.
    bool BodyTilt_ON = false;
    float BodyTilt_MaxAngle = 30;
    float BodyTilt_Speed = 0.1f;
    Ref<Object> BodyTilt_Transform;
    bool WheelTurn_ON = false;
    float WheelTurn_MaxAngle = 30;
    float WheelTurn_Speed = 0.1f;
    Ref<Object> WheelTurn_Wheel1;
    Ref<Object> WheelTurn_Wheel2;
    float Trail_Angle = 20; ///< These three: see `SkidSettings`
    int Trail_EndTime = 30;
    float Trail_MinSpeed = 10;

    // How it looks when it is hit, and when it breaks.
    Ref<Particles> BiteScrapsParticleSystem;
    Ref<Particles> BiteScrapsParticleSystem2;
    std::vector<Ref<Object>> Scraps_ListOff; ///< Hidden at its death,
    Ref<Object> Scraps_Container;            ///< when this is shown in their place
    std::vector<Ref<Car_Scrap>> Scraps;
    float Scraps_Force = 2000;
    float Scraps_Radius = 4;
    Pool::Exp Explosion_effect = Pool::Exp::none;

    FIELDS(Car, _currentActorType, _driveType, _targetsTypes, _physicCollider, _radiusCarBody, Body_RB, MassPoint,
           PointDropResources, FlameConnector, OnGroundTrigger, EatTrigger, EatAnimator, TurboBite, WheelsArt,
           Trails_V2, TopGunPlatform, ConstructGunPlatform, Ram_Connector_L, Ram_Connector_R, HP_StartPoints,
           HP_CurrentPoints, EatDmgPerFrame, immunityDamageType, ShokerPercent, ResourcesCounter_Min,
           ResourcesCounter_Max, CanGo, CanTurn, MaxSpeed, SpeedAcseleration, Turn_Speed, Turn_Smooth, Turn_SmoothSpeed,
           DriftSlowelly, DriftSlowelly_SpeedMin, DriftSlowelly_SpeedToSlow, StabilizeRotate, StartAngelToStabilize,
           MaxAngelToStabilize, StabilizeMultiplier, TurnOn, TurnOn_TimeTo, TurnOn_Force, BodyTilt_ON,
           BodyTilt_MaxAngle, BodyTilt_Speed, BodyTilt_Transform, WheelTurn_ON, WheelTurn_MaxAngle, WheelTurn_Speed,
           WheelTurn_Wheel1, WheelTurn_Wheel2, Trail_Angle, Trail_EndTime, Trail_MinSpeed, BiteScrapsParticleSystem,
           BiteScrapsParticleSystem2, Scraps_ListOff, Scraps_Container, Scraps, Scraps_Force, Scraps_Radius,
           Explosion_effect)

    // Its life.

    /// Puts it into the level, alive and in full health. `onDeath` is called once.
    virtual void Init(DeathCallback onDeath, ActorSource funcGetActors);
    /// The level is over: it stops driving, biting and shooting.
    virtual void SetEndGame();
    virtual void TryInitsGuns();
    void InitGun(Gun_RotatePlatform& gunRotatePlatform) const;
    const ActorSource& FuncGetActors() const { return _funcGetActors; }
    /// The kinds that it attacks.
    const std::vector<ActorType>& TargetsTypes() const { return _targetsTypes; }
    float RadiusCarBody() const { return _radiusCarBody; }
    virtual void CollectObject(CollectibleType /*type*/, float /*count*/) {}
    static Ref<AbstractRam> CreateRam(Object& connector, int id, int tier, bool isRight);

    ActorType CurrentActorType() const final { return _currentActorType; }
    Bounds PhysicGlobalWorldBounds() const final;
    Ref<Body> Rigidbody() const final { return Body_RB; }
    bool IsDeath() const final { return _isDeath; }
    int GetSceneObjectInstanceID() const final { return Owner().Id(); }
    bool IsActive() const final { return _isActive && Owner().IsActive(); }
    Vec3 Position() const final { return Owner().Position(); }
    Vec3 Forward() const final { return Owner().Forward(); }

    // Driving.

    AbstractDrive::Type DriveType() const { return _driveType; }
    /// Stops the controller that it had. The new one waits for `RunDrive`, or for the car's first frame.
    void SetDriveController(std::unique_ptr<AbstractDrive> drive);
    void RunDrive() { _abstractDrive->Run(); }
    float DistToTarget() const { return _abstractDrive->DistToTarget; }

    float MaxSpeedStat() const final { return currentMaxSpeed; }
    void SetCurrentMaxSpeed(float limit) { currentMaxSpeed = limit; }
    void SetCanGo(bool canGo) final { CanGo = canGo; }
    bool IsSteerable() const final { return CanTurn; }
    void SetTurnLeft(bool turn) final { turnLeft = turn; }
    void SetTurnRight(bool turn) final { turnRight = turn; }
    void SetBackUp(bool backUp) final { _backingUp = backUp; }
    void Stop() final;

    /// On the ground or on an enemy.
    bool OnGround() const final { return _onGround; }
    bool OnGroundOnCar() const final { return _onGround_OnCar; }
    void SetOnGround(bool onGround) { _onGround = onGround; }
    virtual void OnGroundCollison(bool ground) { _onGround = ground; }
    virtual void OnGroundCollison_OnCar(bool car) { _onGround_OnCar = car; }

    /// Turns it to face the point, staying level.
    void LookAt(Vec3 target);
    void TurboPushEnemies_Force(Vec3 direction, float push);
    /// Raises its top speed and acceleration; call it before `Init`.
    void SetSpeedGadget(float percent);

    /// Takes so much off its top speed until `DisableDeceleration`. A car that is slowed already stays as it is.
    void DoDeceleration(float deltaSpeed);
    /// The same for so many seconds.
    void DoDeceleration(float time, float deltaSpeed);
    /// Slows it to a share, 0..1, of its speed.
    void DoDecelerationByPerc(float percent);
    void DisableDeceleration();
    bool IsDecelerating() const { return _isDecelerating; }

    // Fighting.

    void TakeDamage(Ref<IActor> attacker, DamageType damageType, float damage, KillCallback onKill = {}) final;
    /// The damage rules. Either attacker may be empty; without a car, fewer kills count for the player.
    virtual void GetDmgByType(Ref<Object> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar);
    /// One physics step's bite.
    virtual void EatAction(IActor& actor);
    /// Kills it.
    virtual void DeathFunctional();

    /// Stuns it, unless it is stunned already.
    virtual void Shock(float seconds, float damagePerFrame, KillCallback onKill = {});
    /// The same, but open turbo jaws ward it off.
    virtual void ShockEnemy(float seconds, float damagePerFrame, KillCallback onKill = {});
    bool IsShocked() const { return shocked; }
    /// Sets it alight, unless it burns already.
    void Flame(float time, float damagePerFrame, Pool::GFXs flame, KillCallback onKill = {});
    void StopFlame();
    /// Takes away only the sight of the fire.
    void TryDisableFlameEffect();
    bool IsBurning() const { return bool(_flameEffect); }

    void SetExplotionEffect(Vec3 point) const;
    void StartPlayingBiteScraps();
    void StopPlayingBiteScraps();

protected:
    Car();

    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnDisable() override;

    bool IsInited() const { return _isInited; }
    /// Alive, and taking part in the level.
    bool IsRunning() const { return _isActive && !_isDeath; }
    AbstractDrive& Drive() const { return *_abstractDrive; }
    /// Accelerates it along its heading; on top of another car the wheels grip badly.
    void PushForward(float acceleration) const;
    float SquaredSpeed() const;
    /// Switches the jaws and both rams.
    void SetArmed(bool armed);
    /// What a hit of this car does to a victim of that kind.
    virtual float DamageAgainst(ActorType /*victim*/, float damage) const { return damage; }

    bool turnLeft = false;
    bool turnRight = false;
    bool goBack = false;
    float currentSpeed = 0; ///< Squared, as measured in this step
    float currentMaxSpeed = 10;
    float turn_SmoothCounter = 0; ///< How far it has eased into the turn, 0..1

private:
    /// -1 for left, 1 for right, and 0 for neither or both.
    int TurnDirection() const { return int(turnRight) - int(turnLeft); }
    void Turn();
    void StabilizeRoll();
    void TiltBody();
    void SteerWheels(float roll);
    void HopOver() const;
    void CheckKillZone();
    void MakeWhole();
    Sequence EndDecelerationAfter(float seconds);

    void SetJawsActive(bool active);
    void Disarm();
    void CreditKill(DamageType damageType, ActorType attacker);
    Sequence BeShocked(float seconds, float damagePerFrame, KillCallback onKill);
    Sequence Burn(float seconds, float damagePerFrame, Pool::GFXs flame, KillCallback onKill);
    Sequence BreakApart();
    void EndEffects();

    ActorType _currentActorType = ActorType::Enemy;
    AbstractDrive::Type _driveType = AbstractDrive::Type::none;
    std::vector<ActorType> _targetsTypes;
    Ref<Collider> _physicCollider;
    float _radiusCarBody = 0.5f;

    ActorSource _funcGetActors;
    std::unique_ptr<AbstractDrive> _abstractDrive;
    std::optional<int> _layerOnInit;
    bool _isInited = false;
    bool _isActive = false;
    bool _isDeath = false;

    bool _backingUp = false; ///< Asked by its drive controller
    bool _onGround = false;
    bool _onGround_OnCar = false;
    bool _isDecelerating = false;
    float _multiplyDeceleration = 1;
    SequenceHandle _decelerationTimer;
    float _bodyTiltCounter = 0;   ///< -1..1
    float _wheelTurn_Counter = 0; ///< -1..1
    float _steeredWheelRoll = 0;  ///< Degrees

    bool shocked = false;
    Ref<Car_OnCar_Effect> _shockerEffect;
    Ref<Car_OnCar_Effect> _flameEffect;
    SequenceHandle _flameDelayerCor;
    float _biteScrapsTimeLeft = 0; ///< Above 0 while sparks fly
    DamageType _lastDamageTypeToDeath = DamageType::Undefine;
};

/// One step of a stabiliser: moves an Euler angle, 0..360, that leans between `start` and `max` degrees to either side
/// towards level, by its lean divided by `divisor`.
float StabilizedAngle(float angle, float start, float max, float divisor);
/// Whether a car turned so rolls clearly short of `start`, where `StabilizedAngle` would leave it as it is; reading the
/// angles themselves is far dearer.
bool RollsShortOfLevelling(Quat rotation, float start, float max);

} // namespace brumvex
