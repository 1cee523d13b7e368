#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;

/// Puts a model that is only on show straight into its working pose.
class OnlyArtAnimator_Controller : public Component {
public:
    Ref<Animator> controller;

    FIELDS(OnlyArtAnimator_Controller, controller)

private:
    void OnEnable() override;
};

/// Silences an animator's events for as long as it lives: for a model on show whose working parts are missing.
class RuntimeDeleteEventsAnimations : public Component {
public:
    Ref<Animator> animator;

    FIELDS(RuntimeDeleteEventsAnimations, animator)

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// Lets an animator's event switch an object on.
class animationEvent_startObject : public Component {
public:
    Ref<Object> objToSwitch;

    FIELDS(animationEvent_startObject, objToSwitch)
    METHODS(animationEvent_startObject, switchOnObject)

    void switchOnObject() { objToSwitch->SetActive(true); }
};

/// Passes an animator's events on to another object: `AnimationEvent(Open)` calls `Open` on each of its components
/// that lists such a method.
class AnimationEventManager : public Component {
public:
    Ref<Object> linkToSceneObject;

    FIELDS(AnimationEventManager, linkToSceneObject)
    METHODS(AnimationEventManager, AnimationEvent)

    void AnimationEvent(const std::string& functionName);
};

/// Flips a bool of an animator at every call.
class tarsk_triger_animator_boolean : public Component {
public:
    Ref<Animator> targetAnimator;
    std::string propertyName;
    bool propertyState = false; ///< The value last written

    FIELDS(tarsk_triger_animator_boolean, targetAnimator, propertyName, propertyState)
    METHODS(tarsk_triger_animator_boolean, TriggerAnimatorBoolean)

    void TriggerAnimatorBoolean();
};

} // namespace brumvex
