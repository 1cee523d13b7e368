#pragma once

#include "game/weapons/traps/Trap.h"

namespace brumvex {

class Body;
class Collider;
class ObjectMoveToDestroy;
class ObjectOnCollision;
class TrapTrigger;

/// A pair of teeth that snap shut a moment after a car drives in, bite every car between them once and hold it,
/// stay shut for a while and open again. Speeds are degrees per physics step.
class Trap_Teeths : public Trap {
public:
    Ref<Object> TransformLeftTeeths; ///< With a collider that is solid only while the teeth are out
    Ref<Object> TransformRightTeeths; ///< Mirrors the left
    Ref<Object> TriggerDamageGO;      ///< The bite's volume, "Damage"; live for a moment at each bite
    Vec3 EulerAnglesHidden = kZero;   ///< The left tooth open
    Vec3 EulerAnglesShowed = kZero;   ///< and shut
    float SpeedShowing = 8;
    float SpeedHidding = 3;
    float TimeToShow = 0.5f; ///< Seconds from a car's entry to the bite
    float TimeToHide = 5;    ///< Seconds that they stay shut
    float Damage = 30;
    Ref<Object> SoundIn_Obj; ///< Plays while it is switched on
    Ref<Object> SoundOut_Obj;

    FIELDS(Trap_Teeths, TransformLeftTeeths, TransformRightTeeths, TriggerDamageGO, EulerAnglesHidden,
           EulerAnglesShowed, SpeedShowing, SpeedHidding, TimeToShow, TimeToHide, Damage, SoundIn_Obj, SoundOut_Obj)

    using Trap::OnTriggerEnter_TrapAction;
    void OnTriggerEnter_TrapAction() override;
    void OnTriggerEnter_TrapAction(Collider& other, Car_Player& car, const std::string& param) override;
    void OnTriggerEnter_TrapAction(Collider& other, Car_Enemy& car, const std::string& param) override;
    void OnTriggerEnter_TrapAction(Collider& other, Car_Civil& car, const std::string& param) override;

    bool IsShut() const { return !_isHidden && !_isRotating; }
    /// Cars held in their jaws.
    int HeldCount() const { return int(_held.size()); }

    /// Seconds that a bitten car is held beyond the time that the teeth stay shut.
    static constexpr float kAddTime = 0.25f;

private:
    struct Held {
        Ref<Body> body;
        Quat rotation;
    };

    void OnStart() override;
    void OnStep() override;
    Sequence ScheduleShut();
    void Shut();
    void Open();
    void Turn();
    void SetAngles(Vec3 left);
    Sequence Bite();
    void TryBite(Car& car, const std::string& param);
    Sequence Hold(Ref<Body> body);

    Ref<Collider> _colliderLeftTeeths;
    Ref<Collider> _colliderRightTeeths;
    std::vector<Held> _held; ///< Each bitten car, held and let go on its own
    Vec3 _angles = kZero;    ///< Of the left tooth
    float _currentTimeShowed = 0;
    bool _isHidden = true;
    bool _isRotating = false;
    bool _isStart_ShowCoroutine = false;
    bool _canSetDamage = false;
    bool _soundIn = false;
};

/// A spike that rises out of the road once a car has stood on it a moment, stays up, and sinks again.
class Trap_Spike : public Trap {
public:
    Ref<Object> TransformSpike;
    Vec3 PositionSpikeHide = kZero; ///< Local
    Vec3 PositionSpikeShow = kZero;
    float Speed = 1; ///< Units per physics step
    float TimeWaitToShowSpike = 1;
    float TimeWaitToHideSpike = 1;
    Ref<Object> SoundIn_Obj;
    Ref<Object> SoundOut_Obj;

    FIELDS(Trap_Spike, TransformSpike, PositionSpikeHide, PositionSpikeShow, Speed, TimeWaitToShowSpike,
           TimeWaitToHideSpike, SoundIn_Obj, SoundOut_Obj)

    using Trap::OnTriggerStay_TrapAction;
    void OnTriggerStay_TrapAction() override;

    bool IsUp() const { return _isShow; }

private:
    void OnStart() override;
    void OnStep() override;
    Sequence WaitToShow();
    Sequence WaitToHide();
    void SetSound(bool rising);

    bool _isShow = false;
    bool _isShowing = false;
    bool _isHiding = false;
    bool _isRun_WaitToShowSpike = false;
    bool _isRun_WaitToHideSpike = false;
    bool _soundIn = false;
};

/// A blade carrier that runs to and fro between two marks for ever, pausing at each.
class Trap_Saw : public Trap {
public:
    Ref<Object> TransformDynamicObj;
    Ref<Object> PositionStart; ///< Marks, read once
    Ref<Object> PositionEnd;
    float Speed = 0.15f;   ///< Units per physics step
    float TimePause = 0.2f; ///< Seconds at each end

    FIELDS(Trap_Saw, TransformDynamicObj, PositionStart, PositionEnd, Speed, TimePause)

private:
    void OnStart() override;
    void OnStep() override;
    Sequence Pause();

    Vec3 _posStart = kZero;
    Vec3 _posEnd = kZero;
    bool _canMove = true;
    bool _moveToStart = false;
    bool _isReady = false;
};

/// Props that hang still until the first car drives under them; then they fall, and can be broken and pushed off.
class Trap_DropDown : public Trap {
public:
    std::vector<Ref<Body>> RigidbodyDynamics;
    std::vector<Ref<ObjectOnCollision>> objectsOnCollisions;
    std::vector<Ref<ObjectMoveToDestroy>> objectsMoveToDestroy;
    Ref<Object> aeSound_Drop;
    float timeToDisableSoundDrop = 1.5f; ///< Seconds

    FIELDS(Trap_DropDown, RigidbodyDynamics, objectsOnCollisions, objectsMoveToDestroy, aeSound_Drop,
           timeToDisableSoundDrop)

    using Trap::OnTriggerEnter_TrapAction;
    void OnTriggerEnter_TrapAction(Collider& other, Car& car) override;

    bool IsExecuted() const { return _isExecuted; }

private:
    void OnCreate() override;

    Ref<TrapTrigger> _trigger;
    bool _isExecuted = false;
};

} // namespace brumvex
