/*
 * Carries a car through its life and moves its body. `OnStart` wires the triggers to the car,
 * `OnEnable` clears what an earlier life left behind, and `Init` fills its health and hands its
 * source of actors to the guns. In a physics step the drive controller sets the turn flags, then
 * the car turns, is pushed while below its speed limit, and has its wheels posed. `_isActive` and
 * `_isDeath` together gate that work, and `_multiplyDeceleration` scales both the limit and the
 * push.
 */
#include "game/vehicles/Car.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/vehicles/parts/Scraps.h"
#include "game/vehicles/parts/Sensors.h"
#include "game/vehicles/parts/WheelTrails.h"
#include "game/vehicles/parts/Wheels.h"
#include "game/vehicles/player/Car_Player_TurboBite.h"
#include "game/weapons/Car_Gadget.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"

namespace brumvex {

namespace {

/// Steps in a second of the game's fixed step, which the per-step turn rate is written for.
constexpr float kStepsPerSecond = 50;
/// The hop's spin is its lift divided by this.
constexpr float kForceDelRot = 2.5f;
/// The slowest a slowed car may be, as a share of its top speed times that speed.
constexpr float kMinMultiplyDeceleration = 0.001f;
/// On top of another car the wheels grip badly.
constexpr float kOnCarGrip = 5;

bool IsShowOnly()
{
    const GameState state = Game::CurrentState();
    return state == GameState::Garage || state == GameState::TestRoom;
}

} // namespace

bool RollsShortOfLevelling(Quat rotation, float start, float max)
{
    // Its right side rises or falls by less than that angle's tangent of its up side, which must rise, with a wide
    // margin for rounding.
    constexpr float kMargin = 0.5f; // Degrees
    // When `start` and `max` add up to more than 360, the upper band of `StabilizedAngle` reaches
    // down to small rolls as well, so this shortcut would no longer agree with it.
    if (start <= 2 * kMargin || start + max > 360)
        return false;
    const Quat& q = rotation;
    const float rightRise = 2 * (q.x * q.y + q.w * q.z);
    const float upRise = 1 - 2 * (q.x * q.x + q.z * q.z);
    // With a start of 5 degrees the threshold is the tangent of 4.5, about 0.079. An overturned
    // car has a negative `upRise`, fails the test and gets the exact reading.
    return std::abs(rightRise) < upRise * std::tan((start - kMargin) * kDegToRad);
}

float StabilizedAngle(float angle, float start, float max, float divisor)
{
    // With 5, 50 and a divisor of 10, a roll of 20 becomes 18, and 340, which leans 20 the other
    // way, becomes 342. A divisor of 1 levels it in one step. Exactly 5 stays as it is.
    if (start < angle && angle < max)
        angle -= angle / divisor;
    if (360 - max <= angle && angle < 360 - start)
        angle += (360 - angle) / divisor;
    return angle;
}

// The idle drive stands in until a controller is set, so calls through `_abstractDrive` need no
// null check.
Car::Car() : _abstractDrive(std::make_unique<DriveDontDoAnyThink>()) {}

// Its life.

void Car::OnStart()
{
    if (IsShowOnly())
        return;

    if (MassPoint && Body_RB) {
        // The parent comes first, so that the local position is measured from the car, as the
        // centre of mass must be.
        MassPoint->SetParent(Owner());
        Body_RB->SetCenterOfMass(MassPoint->LocalPosition());
    }
    if (OnGroundTrigger) {
        Action hop = TurnOn ? Action([this] { HopOver(); }) : Action();
        OnGroundTrigger->Init([this](bool ground) { OnGroundCollison(ground); },
                              [this](bool car) { OnGroundCollison_OnCar(car); }, std::move(hop),
                              TurnOn ? TurnOn_TimeTo : 0);
    }
    if (Trails_V2)
        Trails_V2->Init(this, SkidSettings{Trail_Angle, Trail_EndTime, Trail_MinSpeed});
    if (EatTrigger) {
        // The source is looked up at each call, so the trigger also sees one that `Init` sets
        // later; until then it gets an empty list.
        EatTrigger->Init([this](IActor& actor) { EatAction(actor); }, EatAnimator, TurboBite, _currentActorType,
                         [this] { return _funcGetActors ? _funcGetActors() : ActorList(); });
    }
    _abstractDrive->Run();
}

void Car::OnEnable()
{
    // The first enabling remembers the layer and later ones restore it, so a change made during
    // one life does not pass into the next.
    if (!_layerOnInit)
        _layerOnInit = Owner().Layer();
    else
        Owner().SetLayer(*_layerOnInit);

    if (_currentActorType != ActorType::Static) {
        if (_currentActorType != ActorType::TestRoomBox && Game::Instance().currentGameScene == Game::Scenes::Garage) {
            for (const Ref<Particles>& sparks : {BiteScrapsParticleSystem, BiteScrapsParticleSystem2}) {
                if (sparks)
                    sparks->Owner().SetActive(false);
            }
        }
        if (Body_RB)
            Body_RB->Unlock();
    }
    _isActive = true;
    shocked = false;
    StopPlayingBiteScraps();
    // A pooled car that was slowed when it died, by a time or by a share, must not begin its next life slowed.
    DisableDeceleration();
    // In the garage the car counts as active, but its jaws, scraps, death mark and guns stay as
    // they were.
    if (Game::CurrentState() == GameState::Garage)
        return;

    SetJawsActive(true);
    if (Scraps_Container)
        MakeWhole();
    // Health is not refilled here; that is left to `Init`.
    _isDeath = false;
    if (TopGunPlatform)
        TopGunPlatform->GenerateGuns(this);
}

// Shows the hidden parts again and hides the wreckage. The caller must have checked that
// `Scraps_Container` exists.
void Car::MakeWhole()
{
    for (const Ref<Object>& part : Scraps_ListOff) {
        if (part)
            part->SetActive(true);
    }
    Scraps_Container->SetActive(false);
}

void Car::OnDisable()
{
    _isActive = false;
    if (Body_RB) {
        const bool kinematic = Body_RB->IsKinematic();
        Body_RB->SetKinematic(!kinematic);
        Body_RB->SetKinematic(kinematic);
    }
    EndEffects();
}

void Car::Init(DeathCallback onDeath, ActorSource funcGetActors)
{
    _isInited = true;
    OnDeath = std::move(onDeath);
    _funcGetActors = std::move(funcGetActors);
    _isDeath = false;
    _isActive = true;
    SetJawsActive(true);
    // Copies the top speed, which is why `SetSpeedGadget` has to come earlier.
    currentMaxSpeed = MaxSpeed;
    HP_CurrentPoints = HP_StartPoints;
    // Comes after `_funcGetActors` is set, because `InitGun` passes it on.
    TryInitsGuns();
}

void Car::TryInitsGuns()
{
    for (const Ref<Gun_RotatePlatform>& platform : {TopGunPlatform, ConstructGunPlatform}) {
        if (platform)
            InitGun(*platform);
    }
}

void Car::InitGun(Gun_RotatePlatform& gunRotatePlatform) const
{
    gunRotatePlatform.Init(_funcGetActors);
    gunRotatePlatform.targetTypes = _targetsTypes;
}

void Car::SetEndGame()
{
    // Ends the driving in `OnStep` and the checks in `OnFrame` without marking the car as dead.
    _isActive = false;
    if (TurboBite && TurboBite->IsBiting())
        TurboBite->BiteEnemy();
    SetArmed(false);
    for (const Ref<Gun_RotatePlatform>& platform : {TopGunPlatform, ConstructGunPlatform}) {
        if (platform)
            platform->ActivateGuns(false);
    }
    TryDisableFlameEffect();
}

Bounds Car::PhysicGlobalWorldBounds() const
{
    return _physicCollider ? _physicCollider->Bounds() : Bounds{Position(), Position()};
}

// Driving.

void Car::SetDriveController(std::unique_ptr<AbstractDrive> drive)
{
    // The old controller is stopped before the assignment destroys it. `drive` must not be null,
    // as it is used at once.
    _abstractDrive->Stop();
    _abstractDrive = std::move(drive);
    _abstractDrive->SetCarMovable(*this);
}

void Car::Stop()
{
    turnLeft = false;
    turnRight = false;
    CanGo = false;
    _backingUp = false;
}

void Car::LookAt(Vec3 target)
{
    // Taking the car's own height keeps it from pitching towards a higher or lower point.
    target.y = Position().y;
    Owner().LookAt(target);
}

void Car::TurboPushEnemies_Force(Vec3 direction, float push)
{
    if (Body_RB)
        Body_RB->AddForce(Normalized(direction) * Body_RB->mass * push, ForceMode::Acceleration);
}

void Car::SetSpeedGadget(float percent)
{
    // Calls compound: 20 percent twice turns 100 into 144. As the limit is a squared speed, 20
    // percent more of it is only about 9.5 percent more real speed.
    MaxSpeed += MaxSpeed / 100 * percent;
    SpeedAcseleration += SpeedAcseleration / 100 * percent;
}

void Car::DoDeceleration(float deltaSpeed)
{
    if (_isDecelerating)
        return;
    _isDecelerating = true;
    // A top speed of 100 less 30 gives a share of 0.7, and the velocity drops to it at once. A
    // loss of 100 or more leaves a tiny positive limit instead of zero or a negative one, which
    // would reverse the car.
    float limit = MaxSpeed - deltaSpeed;
    if (limit <= 0)
        limit = kMinMultiplyDeceleration;
    _multiplyDeceleration = limit / MaxSpeed;
    if (Body_RB)
        Body_RB->SetVelocity(Body_RB->Velocity() * _multiplyDeceleration);
}

void Car::DoDeceleration(float time, float deltaSpeed)
{
    // The inner call makes the same check, but without this one a refused slowdown would still
    // start a timer and replace the handle of the running one.
    if (_isDecelerating)
        return;
    DoDeceleration(deltaSpeed);
    _decelerationTimer = StartSequence(EndDecelerationAfter(time));
}

Sequence Car::EndDecelerationAfter(float seconds)
{
    co_await Seconds(seconds);
    DisableDeceleration();
}

void Car::DoDecelerationByPerc(float percent)
{
    // Does not set `_isDecelerating`, so a repeated call brakes the velocity again, and a later
    // `DoDeceleration` may replace the share.
    _multiplyDeceleration = percent;
    if (Body_RB)
        Body_RB->SetVelocity(Body_RB->Velocity() * percent);
}

void Car::DisableDeceleration()
{
    _isDecelerating = false;
    _multiplyDeceleration = 1;
    // A timer left running could cut short the next slowdown.
    _decelerationTimer.Stop();
}

float Car::SquaredSpeed() const
{
    if (!Body_RB)
        return 0;
    const Vec3 velocity = Body_RB->Velocity();
    return glm::dot(velocity, velocity);
}

void Car::PushForward(float acceleration) const
{
    if (!Body_RB)
        return;
    // On another car an acceleration of 20 shrinks to 4.
    const float grip = _onGround_OnCar ? kOnCarGrip : 1;
    Body_RB->AddForce(Forward() * (acceleration / grip), ForceMode::Acceleration);
}

void Car::OnStep()
{
    // Stands before the running check, so the body can still lean or straighten when the car no
    // longer drives.
    if (BodyTilt_ON)
        TiltBody();
    if (!IsRunning())
        return;

    // Comes before `Turn`, so that the controller's choice of direction takes effect in this same
    // step.
    _abstractDrive->LogicEveryFrame();
    Turn();
    currentSpeed = SquaredSpeed();
    // The limit only withholds the throttle and does not clamp the speed, so a car shoved beyond
    // it keeps that speed until something slows it. With a limit of 100 and a share of 0.7,
    // pushing stops at a squared speed of 70.
    if (CanGo && _onGround && !goBack && currentSpeed < currentMaxSpeed * _multiplyDeceleration)
        PushForward((_backingUp ? -SpeedAcseleration : SpeedAcseleration) * _multiplyDeceleration);
    // A car that may not go (a top speed of 0) still rolls its wheels by its speed, and never by 0 / 0.
    const float speedShare = MaxSpeed > 0 ? currentSpeed / MaxSpeed : 0;
    if (WheelsArt)
        WheelsArt->SetRotate(speedShare, goBack || _backingUp);
    if (StabilizeRotate)
        StabilizeRoll();
    if (WheelTurn_ON)
        SteerWheels(speedShare);
    LastVelociti = Body_RB ? Body_RB->Velocity() : kZero;
    LastMagnitude = glm::dot(LastVelociti, LastVelociti);
}

void Car::Turn()
{
    const int direction = TurnDirection();
    if (direction == 0 || (turnLeft && turnRight)) {
        // Driving straight gives the whole limit back at once, which also overwrites one set by
        // `SetCurrentMaxSpeed`.
        if (DriftSlowelly)
            currentMaxSpeed = MaxSpeed;
        if (Turn_Smooth)
            turn_SmoothCounter = 0;
        return;
    }
    // By default it falls from 100 to 10 in 90 steps. The test precedes the subtraction, so it may
    // end below the minimum by less than one decrement.
    if (DriftSlowelly && currentMaxSpeed > DriftSlowelly_SpeedMin)
        currentMaxSpeed -= DriftSlowelly_SpeedToSlow;
    float speed = Turn_Speed;
    if (Turn_Smooth) {
        // At 0.05 a step, the full turn rate is reached after about 20 steps.
        if (turn_SmoothCounter < 1)
            turn_SmoothCounter += Turn_SmoothSpeed;
        speed = Turn_Speed * turn_SmoothCounter;
    }
    // A `Turn_Speed` of 2 in a step of 0.02 s turns the car by 2 degrees.
    Owner().Rotate({0, Time::Step() * speed * float(direction) * kStepsPerSecond, 0});
}

void Car::StabilizeRoll()
{
    if (RollsShortOfLevelling(Owner().Rotation(), StartAngelToStabilize, MaxAngelToStabilize))
        return;
    const Vec3 angles = Owner().EulerAngles();
    const float roll = StabilizedAngle(angles.z, StartAngelToStabilize, MaxAngelToStabilize, StabilizeMultiplier);
    // An unchanged roll is not written back, which spares the body a needless change of its
    // rotation.
    if (roll != angles.z)
        Owner().SetEulerAngles({angles.x, angles.y, roll});
}

void Car::TiltBody()
{
    const int direction = TurnDirection();
    const float step = BodyTilt_Speed;
    // A step of 0.1 and a full angle of 30 lean the body by 3 degrees a step, up to 30 after ten.
    // On the way back a remainder smaller than a step snaps to 0, as it would otherwise swing
    // around it.
    if (direction != 0)
        _bodyTiltCounter = std::clamp(_bodyTiltCounter + step * float(direction), -1.0f, 1.0f);
    else if (_bodyTiltCounter >= step)
        _bodyTiltCounter -= step;
    else if (_bodyTiltCounter <= -step)
        _bodyTiltCounter += step;
    else {
        _bodyTiltCounter = 0;
        if (BodyTilt_Transform)
            BodyTilt_Transform->SetLocalEulerAngles(kZero);
    }
    if (_bodyTiltCounter != 0 && BodyTilt_Transform)
        BodyTilt_Transform->SetLocalEulerAngles({0, 0, _bodyTiltCounter * BodyTilt_MaxAngle});
}

// `roll` is the car's share of its top speed and not an angle; it is added up into
// `_steeredWheelRoll`.
void Car::SteerWheels(float roll)
{
    const int direction = TurnDirection();
    const float step = WheelTurn_Speed;
    const auto wheels = {WheelTurn_Wheel1, WheelTurn_Wheel2};
    if (direction != 0)
        _wheelTurn_Counter = std::clamp(_wheelTurn_Counter + step * float(direction), -1.0f, 1.0f);
    else if (_wheelTurn_Counter > step)
        _wheelTurn_Counter -= step;
    else if (_wheelTurn_Counter < -step)
        _wheelTurn_Counter += step;
    else {
        _wheelTurn_Counter = 0;
        for (const Ref<Object>& wheel : wheels) {
            if (wheel)
                wheel->SetLocalEulerAngles(kZero);
        }
    }
    if (_wheelTurn_Counter == 0)
        return;
    const float multiplier = WheelsArt ? WheelsArt->SpeedMultiplier * 3 : 1;
    _steeredWheelRoll -= roll * multiplier;
    // This replaces the wheel's whole local rotation, so the rolling has to be part of it along
    // with the steering.
    const Quat steered = Euler({_steeredWheelRoll, _wheelTurn_Counter * WheelTurn_MaxAngle, 0});
    for (const Ref<Object>& wheel : wheels) {
        if (wheel)
            wheel->SetLocalRotation(steered);
    }
}

void Car::HopOver() const
{
    if (!Body_RB)
        return;
    const float lift = TurnOn_Force * Body_RB->mass;
    Body_RB->AddForce(kUp * lift, ForceMode::Acceleration);
    // The spin follows the lift, so a stronger hop also rolls faster: a lift of 300 gives 120.
    Body_RB->AddTorque(kForward * (lift / kForceDelRot), ForceMode::Acceleration);
}

void Car::OnFrame()
{
    if (!IsRunning())
        return;
    CheckKillZone();
    // Asked again because `CheckKillZone` may just have killed the car.
    if (!IsRunning())
        return;
    if (_biteScrapsTimeLeft > 0) {
        _biteScrapsTimeLeft -= Time::Delta();
        if (_biteScrapsTimeLeft <= 0)
            StopPlayingBiteScraps();
    }
}

void Car::CheckKillZone()
{
    const float y = Position().y;
    // Both comparisons are strict, so a car exactly at a bound lives on.
    if (y < GameConstants::MinPositionY_ToKillActor) {
        Log("Kill zone posY < {}", GameConstants::MinPositionY_ToKillActor);
        DeathFunctional();
        return;
    }
    if (y > GameConstants::MaxPositionY_ToKillActor) {
        Log("Kill zone posY > {}", GameConstants::MaxPositionY_ToKillActor);
        DeathFunctional();
    }
}

} // namespace brumvex
