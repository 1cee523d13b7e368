/*
 * Drives the traps with moving parts: snapping teeth, a rising spike, a running saw and falling
 * props. Trigger reports only set flags or start timed sequences; OnStep then moves the teeth,
 * spike and saw by a fixed amount per physics step and, on arrival, flips the state and starts
 * what follows. Flags shared between the sequences and OnStep keep cycles from overlapping, so a
 * change to one has to be checked against both. The drop-down has no step of its own: it freezes
 * its props at creation and frees them once.
 */
#include "game/weapons/traps/MovingTraps.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/level/objects/DestructObject.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/ObjectOnCollision.h"
#include "game/weapons/traps/TrapTrigger.h"

namespace brumvex {

REGISTER_COMPONENT(Trap_Teeths)
REGISTER_COMPONENT(Trap_Spike)
REGISTER_COMPONENT(Trap_Saw)
REGISTER_COMPONENT(Trap_DropDown)

namespace {

constexpr float kMinRot = 0.05f;  ///< Degrees from its goal at which a tooth has arrived
constexpr float kMinDist = 0.01f; ///< Units
constexpr int kBiteFrames = 4;    ///< The bite's volume is live this long
constexpr char kParamDamage[] = "Damage";

/// Within -180..180, so that the teeth turn the short way.
Vec3 SignedAngles(Vec3 angles)
{
    // For example, 350 degrees becomes -10.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = DeltaAngle(0, angles[axis]);
    return angles;
}

} // namespace

// The teeth.

void Trap_Teeths::OnStart()
{
    if (TransformLeftTeeths) {
        _colliderLeftTeeths = TransformLeftTeeths->Get<Collider>();
        _angles = SignedAngles(TransformLeftTeeths->LocalEulerAngles());
    }
    if (TransformRightTeeths)
        _colliderRightTeeths = TransformRightTeeths->Get<Collider>();
    // The teeth may be placed in any pose; this makes the first steps swing them to the open one,
    // and only on arrival does _isHidden let a car set them off.
    Open();
    SetActive(SoundIn_Obj, false);
    SetActive(SoundOut_Obj, false);
}

void Trap_Teeths::OnTriggerEnter_TrapAction()
{
    // _isHidden is false while the teeth are opening or fully shut, so entries then are ignored,
    // as are those during a wait already begun.
    if (_isHidden && !_isStart_ShowCoroutine)
        StartSequence(ScheduleShut());
}

Sequence Trap_Teeths::ScheduleShut()
{
    _isStart_ShowCoroutine = true;
    co_await Seconds(TimeToShow);
    Shut();
    _isStart_ShowCoroutine = false;
}

void Trap_Teeths::Shut()
{
    // Arms one bite. Bite disarms it, so the opening swing, which ends in the same code in Turn,
    // doesn't hurt anyone.
    _canSetDamage = true;
    _currentTimeShowed = 0;
    // While the teeth turn, _isHidden names the pose they are leaving: true here for closing,
    // false in Open. Turn flips it on arrival.
    _isHidden = true;
    _isRotating = true;
    for (const Ref<Collider>& collider : {_colliderLeftTeeths, _colliderRightTeeths}) {
        if (collider)
            collider->SetEnabled(true);
    }
}

void Trap_Teeths::Open()
{
    _isHidden = false;
    _isRotating = true;
    for (const Ref<Collider>& collider : {_colliderLeftTeeths, _colliderRightTeeths}) {
        if (collider)
            collider->SetEnabled(false);
    }
}

void Trap_Teeths::OnStep()
{
    // A car can be destroyed while it is held. Its entry has to go before the loop below uses the
    // body.
    std::erase_if(_held, [this](const Held& held) {
        if (held.body)
            return false;
        LogError("In gameObject {} _rbCar == null", Owner().Name());
        return true;
    });
    // Puts back the rotation recorded at the bite in every step, so the car can't be turned while
    // it is held.
    for (const Held& held : _held)
        held.body->Owner().SetRotation(held.rotation);

    if (_isRotating) {
        Turn();
        return;
    }
    if (_isHidden)
        return;
    // Counts only while the teeth rest shut, since a turning step has returned above. TimeToHide
    // therefore excludes both swings.
    _currentTimeShowed += Time::Step();
    if (_currentTimeShowed > TimeToHide)
        Open();
}

void Trap_Teeths::Turn()
{
    const bool shutting = _isHidden;
    // The sounds switch only when the direction changes. _soundIn starts as false, so the opening
    // swing at the start stays silent.
    if (shutting != _soundIn) {
        _soundIn = shutting;
        SetActive(SoundIn_Obj, shutting);
        SetActive(SoundOut_Obj, !shutting);
    }
    const Vec3 target = shutting ? EulerAnglesShowed : EulerAnglesHidden;
    // A swing from 0 to 90 degrees at speed 8 takes 12 steps, the last one covering just 2.
    SetAngles(MoveTowards(_angles, target, shutting ? SpeedShowing : SpeedHidding));
    if (Distance(_angles, target) > kMinRot)
        return;
    // Removes the remainder of up to kMinRot, so errors don't add up over many cycles.
    SetAngles(target);
    if (_canSetDamage)
        StartSequence(Bite());
    _isRotating = false;
    _isHidden = !_isHidden;
}

void Trap_Teeths::SetAngles(Vec3 left)
{
    _angles = left;
    if (TransformLeftTeeths)
        TransformLeftTeeths->SetLocalEulerAngles(left);
    // Negating the angles mirrors the right tooth, so only the left one's are tracked.
    if (TransformRightTeeths)
        TransformRightTeeths->SetLocalEulerAngles(-left);
}

Sequence Trap_Teeths::Bite()
{
    _canSetDamage = false;
    SetActive(TriggerDamageGO, true);
    co_await Frames(kBiteFrames);
    SetActive(TriggerDamageGO, false);
}

void Trap_Teeths::OnTriggerEnter_TrapAction(Collider& /*other*/, Car_Player& car, const std::string& param)
{
    TryBite(car, param);
}

void Trap_Teeths::OnTriggerEnter_TrapAction(Collider& /*other*/, Car_Enemy& car, const std::string& param)
{
    TryBite(car, param);
}

void Trap_Teeths::OnTriggerEnter_TrapAction(Collider& /*other*/, Car_Civil& car, const std::string& param)
{
    TryBite(car, param);
}

void Trap_Teeths::TryBite(Car& car, const std::string& param)
{
    // Both the entry volume and the bite's volume report here; the parameter tells them apart, and
    // only the bite hurts.
    if (param != kParamDamage)
        return;
    car.GetDmgByType(Ref<Object>(Owner()), DamageType::Eat, Damage, {});
    const Ref<Body> body = car.Body_RB;
    // One hold per body: with two, the first to run out would remove both entries and free the car
    // early.
    if (body && std::ranges::none_of(_held, [&](const Held& held) { return held.body == body; }))
        StartSequence(Hold(body));
}

Sequence Trap_Teeths::Hold(Ref<Body> body)
{
    _held.push_back({body, body->Owner().Rotation()});
    body->SetKinematic(true);
    body->LockRotation(Axes::All);
    // Counted from the bite: with the defaults 5.25 seconds, so the teeth have begun to open
    // before the car is let go.
    co_await Seconds(TimeToHide + kAddTime);
    std::erase_if(_held, [&](const Held& held) { return held.body == body; });
    // The car may have been destroyed during the wait.
    if (!body)
        co_return;
    body->LockRotation(Axes::None);
    body->SetKinematic(false);
}

// The spike.

void Trap_Spike::OnStart()
{
    if (TransformSpike)
        TransformSpike->SetLocalPosition(PositionSpikeHide);
    SetActive(SoundIn_Obj, false);
    SetActive(SoundOut_Obj, false);
}

void Trap_Spike::OnTriggerStay_TrapAction()
{
    // Reports keep coming while a car stays, so one is accepted only when the spike is down and
    // idle. The cycle runs wait, rise, stay up, sink, and one of these flags is set in each phase.
    if (_isRun_WaitToShowSpike || _isRun_WaitToHideSpike || _isShow || _isShowing || _isHiding)
        return;
    StartSequence(WaitToShow());
}

Sequence Trap_Spike::WaitToShow()
{
    _isRun_WaitToShowSpike = true;
    co_await Seconds(TimeWaitToShowSpike);
    _isShowing = true;
    _isRun_WaitToShowSpike = false;
}

Sequence Trap_Spike::WaitToHide()
{
    _isRun_WaitToHideSpike = true;
    co_await Seconds(TimeWaitToHideSpike);
    _isShow = false;
    _isHiding = true;
    _isRun_WaitToHideSpike = false;
}

void Trap_Spike::SetSound(bool rising)
{
    // Skips the switch when the flag and the sound object already agree. Without a SoundIn_Obj the
    // flag alone decides.
    if (_soundIn == rising && (SoundIn_Obj ? SoundIn_Obj->IsActiveSelf() == rising : true))
        return;
    _soundIn = rising;
    SetActive(SoundIn_Obj, rising);
    SetActive(SoundOut_Obj, !rising);
}

void Trap_Spike::OnStep()
{
    if (!TransformSpike || (!_isShowing && !_isHiding))
        return;
    SetSound(_isShowing);
    // Rising wins if both flags are set. A rise of 2.5 units at speed 1 takes 3 steps.
    const Vec3 target = _isShowing ? PositionSpikeShow : PositionSpikeHide;
    TransformSpike->SetLocalPosition(MoveTowards(TransformSpike->LocalPosition(), target, Speed));
    if (Distance(TransformSpike->LocalPosition(), target) >= kMinDist)
        return;
    if (_isShowing) {
        _isShowing = false;
        _isShow = true;
        // Starts on arrival, so TimeWaitToHideSpike counts from the top and not from the start of
        // the rise.
        StartSequence(WaitToHide());
    } else {
        _isHiding = false;
    }
}

// The saw.

void Trap_Saw::OnStart()
{
    // If the carrier or a mark is absent, _isReady stays false and the saw never moves.
    if (!TransformDynamicObj || !PositionStart || !PositionEnd)
        return;
    // Local positions are compared with the carrier's own, so the marks fit only if they share its
    // parent. Moving a mark later has no effect.
    _posStart = PositionStart->LocalPosition();
    _posEnd = PositionEnd->LocalPosition();
    _isReady = true;
}

void Trap_Saw::OnStep()
{
    if (!_isReady || !_canMove)
        return;
    const Vec3 target = _moveToStart ? _posStart : _posEnd;
    TransformDynamicObj->SetLocalPosition(MoveTowards(TransformDynamicObj->LocalPosition(), target, Speed));
    if (Distance(TransformDynamicObj->LocalPosition(), target) >= kMinDist)
        return;
    // The target is swapped before the pause, so the saw sets off the other way once _canMove
    // returns.
    _moveToStart = !_moveToStart;
    StartSequence(Pause());
}

Sequence Trap_Saw::Pause()
{
    _canMove = false;
    co_await Seconds(TimePause);
    _canMove = true;
}

// The drop-down.

void Trap_DropDown::OnCreate()
{
    // Kinematic bodies ignore gravity, which keeps the props hanging until the trap is set off.
    for (const Ref<Body>& body : RigidbodyDynamics) {
        if (body)
            body->SetKinematic(true);
    }
    for (const Ref<ObjectOnCollision>& prop : objectsOnCollisions) {
        if (prop)
            prop->SetEnabled(false);
    }
    for (const Ref<ObjectMoveToDestroy>& prop : objectsMoveToDestroy) {
        if (prop)
            prop->SetEnabled(false);
    }
    // Inactive children are searched too, so a trigger that is switched off at creation is still
    // found.
    _trigger = Owner().GetInChildren<TrapTrigger>(Inactive::Include);
}

void Trap_DropDown::OnTriggerEnter_TrapAction(Collider& /*other*/, Car& /*car*/)
{
    // Several cars or colliders may enter; only the first sets off the drop.
    if (_isExecuted)
        return;
    _isExecuted = true;
    if (aeSound_Drop) {
        aeSound_Drop->SetActive(true);
        // The callback holds the sound itself and not this trap, and checks it again, as it may be
        // gone by then.
        GameFuncs::DoActionAfterTime(timeToDisableSoundDrop, [sound = aeSound_Drop] {
            if (sound)
                sound->SetActive(false);
        });
    }
    for (const Ref<Body>& body : RigidbodyDynamics) {
        if (body)
            body->SetKinematic(false);
    }
    for (const Ref<ObjectOnCollision>& prop : objectsOnCollisions) {
        if (prop)
            prop->SetEnabled(true);
    }
    for (const Ref<ObjectMoveToDestroy>& prop : objectsMoveToDestroy) {
        if (prop)
            prop->SetEnabled(true);
    }
    // The whole trigger object goes, so anything else attached to it is lost as well.
    if (_trigger)
        Destroy(_trigger->Owner());
}

} // namespace brumvex
