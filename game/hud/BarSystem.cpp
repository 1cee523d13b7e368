/*
 * Keeps world-space bars turned towards the view and filled to a fraction. The camera is looked up
 * when a bar is enabled, and the late frame then rewrites its rotation and, if asked, its
 * position. ActorHPBarVisualizer feeds a bar: a change of the actor's current health leads to
 * UpdateHPBar, which hands the fraction to SetProcBarValue.
 */
#include "game/hud/BarSystem.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/level/CameraController.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Actor.h"

namespace brumvex {

REGISTER_COMPONENT(BarSystem)
REGISTER_COMPONENT(ActorHPBarVisualizer)

namespace {

constexpr float kValueBarMin = 0;
constexpr float kValueBarMax = 1;
// The follow camera's pitch and yaw, so that the bar lies flat on the screen.
constexpr Vec3 kChildEuler{-62.2f, 55, 0};
constexpr Vec3 kBarEuler{0, 180, 0};

/// Every bar is turned so every frame, so the turns are worked out once.
const Quat& ChildRotation()
{
    static const Quat rotation = Euler(kChildEuler);
    return rotation;
}

const Quat& BarRotation()
{
    static const Quat rotation = Euler(kBarEuler);
    return rotation;
}

// Empty in any other state, or when the level or its camera is not there yet, so the caller has to
// test the result.
Ref<Object> CameraOfState()
{
    switch (Game::CurrentState()) {
    case GameState::Level:
        if (const Ref<Level_Controller> level = Level_Controller::Instance()) {
            if (level->CameraControllerSystem && level->CameraControllerSystem->Cam)
                return level->CameraControllerSystem->Cam->Owner();
        }
        return {};
    case GameState::TestRoom:
        if (const Ref<Camera> camera = Camera::Main())
            return camera->Owner();
        return {};
    default:
        return {};
    }
}

} // namespace

void BarSystem::SetProcBarValue(float value)
{
    // A value of 1.3 draws as 1 and -0.2 as 0. Only x follows the value; y and z stay at 1, so the
    // fill keeps its thickness.
    const float fill = std::clamp(value, kValueBarMin, kValueBarMax);
    ProgressBar->SetLocalScale({fill, kValueBarMax, kValueBarMax});
}

void BarSystem::OnEnable()
{
    _camTransform = CameraOfState();
}

void BarSystem::OnLateFrame()
{
    if (!IsLookAtTarget) {
        if (Child)
            Child->SetLocalRotation(ChildRotation());
        // A world rotation, set again every late frame, cancels whatever turn the carrier has
        // passed down to the bar.
        Owner().SetRotation(BarRotation());
    } else if (_camTransform) {
        Owner().LookAt(_camTransform->Position());
    } else {
        LogError("In gameObject {} _camTransform == null", Owner().Name());
    }

    // The offset is added in world space, so a carrier that turns does not swing the bar around
    // itself.
    if (GlobalPosition) {
        if (const Ref<Object> parent = Owner().Parent())
            Owner().SetPosition(parent->Position() + OffsetGlobalPos);
    }
}

void ActorHPBarVisualizer::OnCreate()
{
    _actor = Get<Actor>();
    if (_actor)
        _actor->hp.onChangeCurrent.Add(this, [this](float) { UpdateHPBar(); });
}

void ActorHPBarVisualizer::UpdateHPBar()
{
    if (!_actor || !barSystem)
        return;
    // 30 of 120 gives 0.25. A maximum of zero gives an empty bar instead of a division by zero.
    const float max = _actor->hp.Max();
    barSystem->SetProcBarValue(max > 0 ? _actor->hp.Current() / max : 0);
}

} // namespace brumvex
