/*
 * Small components that set up an animator, mute its events or act on them. They are registered by
 * type, and their listed methods can be found by name.
 */
#include "game/core/behaviours/AnimatorHelpers.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(OnlyArtAnimator_Controller)
REGISTER_COMPONENT(RuntimeDeleteEventsAnimations)
REGISTER_COMPONENT(animationEvent_startObject)
REGISTER_COMPONENT(AnimationEventManager)
REGISTER_COMPONENT(tarsk_triger_animator_boolean)

void OnlyArtAnimator_Controller::OnEnable()
{
    controller->SetBool("is_ON", true);
    controller->Play("online");
}

void RuntimeDeleteEventsAnimations::OnStart()
{
    animator->raisesEvents = false;
}

void RuntimeDeleteEventsAnimations::OnDestroy()
{
    // The animator may be gone before this component is.
    if (animator)
        animator->raisesEvents = true;
}

void AnimationEventManager::AnimationEvent(const std::string& functionName)
{
    linkToSceneObject->Notify([&](Component& component) {
        const ComponentType* type = ComponentType::Of(component);
        const MethodInfo* method = type ? type->FindMethod(functionName) : nullptr;
        // Components without a known type or such a method are passed over, and so are methods
        // that take an argument.
        if (method && !method->argument)
            method->call(component, {});
    });
}

void tarsk_triger_animator_boolean::TriggerAnimatorBoolean()
{
    // Flipped before it is written, so the first call sends the opposite of the value set in the
    // content.
    propertyState = !propertyState;
    targetAnimator->SetBool(propertyName, propertyState);
}

} // namespace brumvex
