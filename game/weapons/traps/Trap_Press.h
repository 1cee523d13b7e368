#pragma once

#include "game/weapons/traps/Trap.h"

namespace brumvex {

class Body;

/// Two jaws that slide together along their local z when a car drives in, stay shut for a while and open again. A car
/// caught between them stops them, is held down, and is crushed at a steady rate.
class Trap_Press : public Trap {
public:
    Ref<Object> LeftObjTranform;  ///< At a higher local z than the middle
    Ref<Object> RightObjTranform; ///< At a lower one
    Ref<Object> CenterPos;        ///< Only its local z counts
    float Damage = 10;            ///< For each crush
    int MaxFrameToDamage = 10;    ///< A crush comes on every so many reports and one
    float SpeedToCenter = 5;      ///< Units per physics step while shutting
    float SpeedToRet = 3;         ///< While opening
    float TimeToPress = 0.2f;     ///< Seconds from a car's entry until the jaws move
    float TimeToRet = 3;          ///< Seconds of shutting before they open
    bool UseShake = true;         ///< Blocked jaws tremble
    float ShakeRange = 0.2f;
    float ShakeSpeed = 0.2f;
    float TimeToNextShake = 0.1f;
    Ref<Object> SoundIn_Obj; ///< Plays while it is switched on
    Ref<Object> SoundOut_Obj;
    Ref<Object> aeSound; ///< A car is being crushed

    FIELDS(Trap_Press, LeftObjTranform, RightObjTranform, CenterPos, Damage, MaxFrameToDamage, SpeedToCenter,
           SpeedToRet, TimeToPress, TimeToRet, UseShake, ShakeRange, ShakeSpeed, TimeToNextShake, SoundIn_Obj,
           SoundOut_Obj, aeSound)

    using Trap::OnTriggerEnter_TrapAction;
    using Trap::OnTriggerExit_TrapAction;
    using Trap::OnTriggerStay_TrapAction;
    void OnTriggerEnter_TrapAction() override { GoPress(); }
    void OnTriggerStay_TrapAction(Collider& other, Car& car, const std::string& param) override;
    void OnTriggerExit_TrapAction(Collider& other) override;

    bool IsAtRest() const { return _isDefPos; }
    bool IsBlocked() const { return !_canMove; }

private:
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    Sequence FindPlayer();
    Sequence WatchBlocking();
    void GoPress();
    Sequence Delayer();
    void Close();
    void Open(float speed);
    void Shake();
    Sequence Shaking();
    void SetSounds(bool closing) const;
    void ReleaseBodies();

    Ref<Car> _car_Player;
    Ref<Object> _playerGO;
    std::vector<Ref<Body>> _cacheRBs; ///< Held down until the jaws open
    Vec3 _defPos_Left = kZero;
    Vec3 _defPos_Right = kZero;
    Vec3 _max_Left = kZero; ///< Shut
    Vec3 _max_Right = kZero;
    Vec3 _prevLeftPos_beforeShake = kZero;
    Vec3 _prevRightPos_beforeShake = kZero;
    int _currentFrame = 0;
    bool _isReady = false; ///< It has found the player and measured its jaws
    bool _canMove = true;
    bool _isDefPos = true;
    bool _leftTriggered = false;
    bool _rightTriggered = false;
    bool _isMoveToCenter = false;
    bool _isRunCoroutine = false;
    bool _isShake = false;
    bool _isRun_Shake_Coroutine = false;
    bool _isPlayerDead = false;
};

} // namespace brumvex
