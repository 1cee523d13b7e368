/*
 * Plays the end of a stage at the heliport. The floor button, or the callback given to the control
 * panel, activates the heliport, which sends the helicopter down to its waiting point. When the
 * player's car drives on while that mission is active, the mission counter goes up and a callback
 * freezes the car and sends the helicopter to it. The helicopter is a state machine that OnFrame
 * moves, and its flights begin through one delayed state change at a time. Hooking makes the car a
 * child of the helicopter, so the climb carries it along.
 */
#include "game/level/missions/Heliport.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/level/CameraController.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Missions_Level.h"
#include "game/level/missions/CardKey.h"
#include "game/level/objects/LevelLinks.h"
#include "game/vehicles/Car_Player.h"
#include "game/vehicles/player/Car_Player_TurboBite.h"

namespace brumvex {

REGISTER_COMPONENT(CopterForFinish)
REGISTER_COMPONENT(LevelFinishAfterMission)
REGISTER_COMPONENT(FinishSystem)
REGISTER_COMPONENT(ButtonForMissionGoToFinishAfterButton)

namespace {

constexpr const char* kHovering = "active";
constexpr float kArrival = 0.02f;        ///< Units
constexpr Vec3 kAboveTarget{0, 0.5f, 0}; ///< Where the hook meets the car
constexpr float kSkyHeight = 135;        ///< Above the car at the call
constexpr float kLiftDrop = 110;         ///< So it lifts the car 25 units
constexpr float kDelayToPlayer = 1;      ///< Game seconds
constexpr float kDelayToPad = 1.5f;
constexpr float kHookToLift = 1.15f;

// The carried car is heavy and sluggish, so that nothing pushes it off the hook.
constexpr float kCarriedMass = 1000;
constexpr float kCarriedAngularDrag = 2;
constexpr float kCarriedDrag = 3;

bool IsPlayersCar(const Collider& other, int playerInstanceID)
{
    if (other.Owner().Id() == playerInstanceID)
        return true;
    // The collider may sit on a child object of the car, and then only the owner of the attached
    // body has the car's id.
    const Ref<Body> body = other.AttachedBody();
    return body && body->Owner().Id() == playerInstanceID;
}

Sequence UntilLevel()
{
    co_await Until([] { return bool(Level_Controller::Instance()); });
}

} // namespace

void CopterForFinish::OnCreate()
{
    Owner().SetParent({}, Keep::WorldPose);
    // Only the child is switched off. The owner carries this component and has to go on getting
    // frames.
    if (CopterChildGO)
        CopterChildGO->SetActive(false);
}

void CopterForFinish::OnStart()
{
    if (copterAnimator)
        copterAnimator->SetBool(kHovering, false);
}

void CopterForFinish::StartFlyDownToTarget(Object& target, bool targetIsPlayer)
{
    if (copterAnimator)
        copterAnimator->SetBool(kHovering, false);
    if (CopterChildGO)
        CopterChildGO->SetActive(true);
    // The old state stays in force until the delay is over, so a helicopter still in
    // FlyToTargetPos turns towards the new target at once.
    _target = Ref<Object>(&target);
    if (targetIsPlayer) {
        // Fixed at the call, from where the car stands then. FlyUp relies on it after the car has
        // been hooked.
        _skyPos = target.Position() + kUp * kSkyHeight;
        SetStateAfter(kDelayToPlayer, CopterState::FlyToPlayer);
    } else {
        SetStateAfter(kDelayToPad, CopterState::FlyToTargetPos);
    }
}

void CopterForFinish::SetStateAfter(float seconds, CopterState state)
{
    // The latest call wins. If the pad is called at 0 s and the player at 0.2 s, FlyToPlayer is
    // due at 1.2 s, and without this stop the older change would set FlyToTargetPos at 1.5 s, so
    // the helicopter would hover over the car instead of hooking it.
    _nextState.Stop();
    _nextState = StartSequence(AwaitState(seconds, state));
}

Sequence CopterForFinish::AwaitState(float seconds, CopterState state)
{
    co_await Seconds(seconds);
    _copterState = state;
}

bool CopterForFinish::FlyTowards(Vec3 point)
{
    Object& copter = Owner();
    copter.SetPosition(MoveTowards(copter.Position(), point, FlySpeed * Time::Delta()));
    // Tests a small distance rather than equality, so float rounding can't keep a flight from
    // ending.
    return Distance(copter.Position(), point) < kArrival;
}

void CopterForFinish::OnFrame()
{
    switch (_copterState) {
    case CopterState::FlyToTargetPos:
    case CopterState::FlyToPlayer:
        // The target's position is read anew each frame, so a moving target is followed. If the
        // target is gone, the helicopter stops where it is and keeps its state.
        if (!_target || !FlyTowards(_target->Position() + kAboveTarget))
            return;
        if (_copterState == CopterState::FlyToPlayer) {
            // HookPlayer itself leaves FlyToPlayer, so this branch runs once per flight.
            HookPlayer();
            if (copterAnimator)
                copterAnimator->SetBool(kHovering, false);
        } else {
            _copterState = CopterState::StayingWait;
            if (copterAnimator)
                copterAnimator->SetBool(kHovering, true);
        }
        return;
    case CopterState::FlyUp:
        // For a car called at height 2 the sky point is 137, and the climb ends at 137 - 110 = 27.
        // None then ends the movement.
        if (FlyTowards(_skyPos - kUp * kLiftDrop))
            _copterState = CopterState::None;
        return;
    case CopterState::None:
    case CopterState::StayingWait: return;
    }
}

void CopterForFinish::HookPlayer()
{
    // Ends the flight before anything else. The car is about to become a child of the helicopter,
    // and flying on towards it would mean chasing its own load.
    _copterState = CopterState::StayingWait;
    if (_target) {
        const Ref<Object> hook = PointPosMagnetingPlayer ? PointPosMagnetingPlayer : Ref<Object>(&Owner());
        // The order matters: once the hook is the parent, a local position of zero puts the car
        // exactly on the hook, wherever that is in the world.
        _target->SetParent(hook, Keep::WorldPose);
        _target->SetLocalPosition(kZero);
        _target->SetLayer(Layers::kIntangible);
        if (const Ref<Car> car = _target->Get<Car>()) {
            // A body left to the physics would fall away from the hook instead of following its
            // parent.
            if (car->Body_RB)
                car->Body_RB->SetKinematic(true);
            car->CanGo = false;
        }
    }
    if (const Ref<Level_Controller> level = LevelLinks::Level(); level && level->FinishParticles) {
        if (const Ref<Animator> particles = level->FinishParticles->Get<Animator>())
            particles->SetBool(GameConstants::AnimatorParam_IsOn, false);
    }
    // The car hangs for 1.15 s before the climb begins.
    SetStateAfter(kHookToLift, CopterState::FlyUp);
}

void LevelFinishAfterMission::OnStart()
{
    // The component is passed as a parameter and not captured: a coroutine's frame keeps its
    // parameters, while captures live in the lambda object, which is gone after this statement.
    // The Ref is tested after the wait because the component may have been destroyed meanwhile.
    StartSequence([](Ref<LevelFinishAfterMission> self) -> Sequence {
        co_await UntilLevel();
        if (!self)
            co_return;
        const Ref<Level_Controller> level = Level_Controller::Instance();
        const Ref<FinishHeliportControlPanel> panel = self->finishHeliportControlPanel;
        if (!panel)
            co_return;
        // In a stage without a key to find, the panel's whole object goes and its callback is
        // never set, so the heliport can't be activated from there.
        if (!level->CurrentStage().IsContainsMissionByType(MissionType::FindKey)) {
            Destroy(&panel->Owner());
            co_return;
        }
        panel->Init([self] {
            if (self)
                self->Activate();
        });
    }(Ref<LevelFinishAfterMission>(this)));
}

void LevelFinishAfterMission::Activate()
{
    if (animatorHeliport)
        animatorHeliport->SetBool(GameConstants::AnimatorParam_IsOn, true);
    StartFlyCopterToFinish();
}

void LevelFinishAfterMission::StartFlyCopterToFinish()
{
    if (copterForFinish && pointCopterPosAfterActivateFinish)
        copterForFinish->StartFlyDownToTarget(*pointCopterPosAfterActivateFinish, false);
}

void LevelFinishAfterMission::OnTriggerEnter(Collider& other)
{
    const Ref<Level_Controller> level = LevelLinks::Level();
    if (!level || !IsPlayersCar(other, level->playerInstanceID))
        return;
    const Ref<Car_Player> player = level->Player;
    // Driving on before the mission is active has no effect, and the car has to enter the trigger
    // again later.
    if (!player || player->IsDeath() || !LevelLinks::IsMissionActive(MissionType::SubMission_GoToHelicopter))
        return;
    level->Missions->AddMissionCounter(MissionType::SubMission_GoToHelicopter, 1);
    level->Missions->CarOnFinishPlace([self = Ref<LevelFinishAfterMission>(this)] {
        if (self)
            self->StartFlyCopterToPlayer();
    });
}

void LevelFinishAfterMission::StartFlyCopterToPlayer()
{
    const Ref<Level_Controller> level = LevelLinks::Level();
    const Ref<Car_Player> player = level ? level->Player : Ref<Car_Player>();
    if (!player)
        return;
    // The car is held from here on, ahead of the helicopter's arrival.
    player->CanGo = false;
    if (player->TurboBite)
        player->TurboBite->BiteEnemy();
    if (const Ref<Body> body = player->Body_RB) {
        body->mass = kCarriedMass;
        body->angularDrag = kCarriedAngularDrag;
        body->drag = kCarriedDrag;
    }
    if (copterForFinish)
        copterForFinish->StartFlyDownToTarget(player->Owner(), true);
    if (const Ref<Body> body = player->Body_RB) {
        body->SetVelocity(kZero);
        // Keeps the car in place while the helicopter comes down, so that the sky point taken at
        // the call still lies above it at the hooking.
        body->SetKinematic(true);
    }
    if (level->CameraControllerSystem)
        level->CameraControllerSystem->SetEnabled(false);
    // Reported right away, while the helicopter is still waiting out its delay, and not after the
    // climb.
    if (level->Missions)
        level->Missions->AllMissionComplete();
}

void ButtonForMissionGoToFinishAfterButton::OnStart()
{
    StartSequence([](Ref<ButtonForMissionGoToFinishAfterButton> self) -> Sequence {
        co_await UntilLevel();
        if (!self)
            co_return;
        const StageDesign& stage = Level_Controller::Instance()->DesignedStage();
        // The empty test has to come first, since element 0 of an empty list must not be read. A
        // stage that has ButtonToFinish only as its second mission doesn't get the button.
        const bool isItsStage = !stage.Missions.empty() && stage.Missions[0].MissionType == MissionType::ButtonToFinish;
        // Goes straight to Show, so setting the initial look counts nothing for the mission.
        self->SetButtonState_OFF();
        if (!isItsStage)
            self->Owner().SetActive(false);
    }(Ref<ButtonForMissionGoToFinishAfterButton>(this)));
}

void ButtonForMissionGoToFinishAfterButton::Show(bool on)
{
    _isButton_ON = on;
    if (ButtonMeshRenderer)
        ButtonMeshRenderer->SetMaterial(0, on ? MaterialGreen : MaterialRed);
    if (ButtonAnimator)
        ButtonAnimator->SetBool(GameConstants::AnimatorParam_IsOn, on);
    if (LightGO)
        LightGO->SetActive(!on);
}

void ButtonForMissionGoToFinishAfterButton::SetButtonState_ON()
{
    // Further entries of the car find the flag set and don't count again.
    if (_isButton_ON)
        return;
    if (const Ref<Missions_Level> missions = LevelLinks::Missions())
        missions->AddMissionCounter(MissionType::ButtonToFinish, 1);
    Show(true);
}

void ButtonForMissionGoToFinishAfterButton::OnTriggerEnter(Collider& other)
{
    if (!other.HasTag(Tags::kPlayer))
        return;
    SetButtonState_ON();
    const Ref<Level_Controller> level = LevelLinks::Level();
    if (level && level->FinishSystem_ && level->FinishSystem_->levelFinishAfterMission)
        level->FinishSystem_->levelFinishAfterMission->Activate();
}

} // namespace brumvex
