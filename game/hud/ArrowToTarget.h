#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class CheckPointsController;
class CollectibleObject;
class CollectibleObjects_Level;
class DestructObjects_Level;
class FinishSystem;
class MoveToDestroyObjects_Level;
class SpriteRenderer;
struct MissionDesign;

/// On the arrow of the player's car: fades it in and out.
class ArrowSmoothShowHide : public Component {
public:
    enum class State { Showing, Hiding, Showed, Hided };

    Ref<SpriteRenderer> srArrow;
    float timeTransition = 0.5f; ///< Seconds
    State CurState = State::Hided;

    FIELDS(ArrowSmoothShowHide, srArrow, timeTransition)

    // A fade that is under way turns round where it is.
    void Show();
    void Hide();

private:
    struct Transition {
        State transitionState;
        State endState;
    };

    void OnCreate() override;
    void OnFrame() override;
    void TryStartTransitionTo(float targetAlpha, Transition transition);

    float _shownAlpha = 1;
    float _beforeAlpha = 0;
    float _targetAlpha = 0;
    float _t = 0;
    State _endState = State::Hided;
};

/// Points the arrow of the player's car at the nearest target of the first unfinished mission.
class ArrowToTarget : public Component {
public:
    NESTED_ENUM(TargetType, None, Enemy, Ruby, DestructObject, ObjMoveDestroy, Finish, MissionFriend, CheckPoint,
                ButtonToFinish, CardKey_Or_CarEnemyWithCardKey, Boss, SubMission_goToFinish)
    NESTED_ENUM(FindType, Nearest, ByIndex)

    Ref<CollectibleObjects_Level> CollectibleObjects;
    Ref<DestructObjects_Level> DestructObjects;
    Ref<MoveToDestroyObjects_Level> MoveToDestroyObjects;
    Ref<FinishSystem> FinishSystemObjects;
    Ref<brumvex::CheckPointsController> CheckPointsController;
    FindType ArrowFindType = FindType::Nearest;
    int Index = 0;                 ///< The candidate for `ByIndex`
    float DistOff = 5;             ///< Nearer than this, the arrow fades out
    int MaxFrameToFindTarget = 10; ///< The nearest is chosen anew once more frames than this have been counted

    FIELDS(ArrowToTarget, CollectibleObjects, DestructObjects, MoveToDestroyObjects, FinishSystemObjects,
           CheckPointsController, ArrowFindType, Index, DistOff, MaxFrameToFindTarget)

    static Ref<ArrowToTarget> Instance();

    /// Gathers the candidates anew: call it whenever the player's task changes.
    void ReInit();
    void FinishCurrentMission();
    /// One fixed target; without one the arrow goes off.
    void SetArrowTarget(Ref<Object> target);
    void SetTargetFinish();
    void SetTargetFinishHeliportControlPanel();
    void SetArrowTargetType(TargetType targetType) { _arrowTargetType = targetType; }
    /// A ruby that has just been dropped counts too while rubies are wanted.
    void AddCollectibleObjectToTargets(const CollectibleObject& collectibleObject);

    void EnableArrow();
    /// Only fades it out; the next search may bring it back.
    void DisableArrow();

    /// What it points at, if anything.
    Ref<Object> Target() const { return _target; }

    /// The nearest of the candidates that exist and are active, the first of equals; empty if none is. `distance` is
    /// its distance, and very large without one.
    static Ref<Object> Nearest(Vec3 from, const std::vector<Ref<Object>>& candidates, float& distance);

private:
    void OnStart() override;
    void OnFrame() override;
    Sequence Begin();
    void OnStartLevel();
    bool FindArrow();
    void FadeIn();
    void FadeOut();
    /// Makes it the only candidate, without changing the arrow's visibility.
    void SetFixedTarget(Ref<Object> target);
    Ref<Object> FinishObject() const;

    Sequence Search();
    void GatherTargets(const MissionDesign& mission);
    void SetTargetBoss();
    void SetTargetCardKey_OR_EnemiesWithCardKey();
    void SetTargetFriend();
    void SetTargetCanisters();
    void FindArrowTarget();
    void CalcDist();

    Ref<Object> _arrow;
    Ref<ArrowSmoothShowHide> _fader;
    std::vector<Ref<Object>> _targets;
    Ref<Object> _target;
    TargetType _arrowTargetType = TargetType::None;
    bool _isActive = false;
    bool _lastStateArrow = false; ///< Asked to be shown
    float _minDistance = 0;
    int _currentFrame = 0;
    Quat _rotation = kNoRotation;
    SequenceHandle _search;
};

} // namespace brumvex
