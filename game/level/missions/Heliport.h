#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class FinishHeliportControlPanel;
class MeshRenderer;

/// The helicopter that comes down, hooks the player's car and carries it off. It stays hidden until it is called.
class CopterForFinish : public Component {
public:
    NESTED_ENUM(CopterState, None, FlyToTargetPos, FlyToPlayer, StayingWait, FlyUp)

    Ref<Object> CopterChildGO;           ///< What is seen of it
    float FlySpeed = 0.2f;               ///< Units/s
    Ref<Object> PointPosMagnetingPlayer; ///< Where the car hangs
    Ref<Animator> copterAnimator;        ///< Hovers on "active"

    FIELDS(CopterForFinish, CopterChildGO, FlySpeed, PointPosMagnetingPlayer, copterAnimator)

    /// Takes the new target at once, and sets off after a moment.
    void StartFlyDownToTarget(Object& target, bool targetIsPlayer);
    CopterState State() const { return _copterState; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    bool FlyTowards(Vec3 point);
    void HookPlayer();
    void SetStateAfter(float seconds, CopterState state);
    Sequence AwaitState(float seconds, CopterState state);

    Ref<Object> _target;
    Vec3 _skyPos = kZero; ///< Where it takes the car
    CopterState _copterState = CopterState::None;
    SequenceHandle _nextState;
};

/// The heliport. Driving onto it counts for the mission of reaching the helicopter.
class LevelFinishAfterMission : public Component {
public:
    Ref<Animator> animatorHeliport; ///< Lit on "is_ON"
    Ref<CopterForFinish> copterForFinish;
    Ref<FinishHeliportControlPanel> finishHeliportControlPanel; ///< Stays only if there is a key to find
    Ref<Object> pointCopterPosAfterActivateFinish;              ///< Where the helicopter waits

    FIELDS(LevelFinishAfterMission, animatorHeliport, copterForFinish, finishHeliportControlPanel,
           pointCopterPosAfterActivateFinish)

    /// Lights up and calls the helicopter down.
    void Activate();
    void StartFlyCopterToFinish();
    /// Holds the car and has it carried off.
    void StartFlyCopterToPlayer();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
};

/// The level's way to its heliport.
class FinishSystem : public Component {
public:
    Ref<LevelFinishAfterMission> levelFinishAfterMission;

    FIELDS(FinishSystem, levelFinishAfterMission)
};

/// The floor button that calls the helicopter. It is there only if the stage's first mission is to press it.
class ButtonForMissionGoToFinishAfterButton : public Component {
public:
    Ref<Animator> ButtonAnimator; ///< Down on "is_ON"
    Ref<MeshRenderer> ButtonMeshRenderer;
    Ref<Object> LightGO; ///< A beacon, until it is pressed
    Material MaterialRed;
    Material MaterialGreen;

    FIELDS(ButtonForMissionGoToFinishAfterButton, ButtonAnimator, ButtonMeshRenderer, LightGO, MaterialRed,
           MaterialGreen)

    /// Counts for the mission, the first time.
    void SetButtonState_ON();
    void SetButtonState_OFF() { Show(false); }
    bool IsOn() const { return _isButton_ON; }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
    void Show(bool on);

    bool _isButton_ON = false;
};

} // namespace brumvex
