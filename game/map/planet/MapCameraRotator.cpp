/*
 * Turns the camera's pivot around the planet, switches the planet's cameras and moves the car
 * between levels. The pivot has three drivers: a turn to a stored target, a finger's drag, and the
 * inertia left by the drag. OnFrame runs them in that order, and drag and inertia both go through
 * RotateByDir, which keeps the pitch within its limit. A drag leaves its last step in _dir and
 * sets the inertia timer to zero, which is what SimulateInertia later works from.
 */
#include "game/map/planet/MapCameraRotator.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/ui/Pointer.h"
#include "game/map/Map_Controller.h"
#include "game/map/interface/PlanetMarkers.h"
#include "game/map/planet/Map_Planet.h"

#include <cmath>
#include <numbers>

namespace brumvex {

REGISTER_COMPONENT(MapCameraRotator)
REGISTER_COMPONENT(PlanetCamerasManager)
REGISTER_COMPONENT(Map_CarOnMap)

namespace {

constexpr float kPoleBandStart = 265; ///< Pitch at which the yaw runs at its plain speed
constexpr float kPastThePole = 180;   ///< A pitch read below this has gone over the pole
constexpr float kTargetSpeedFactor = 5;
constexpr float kCarSwapDelay = 0.25f;
constexpr int kFlourishMin = 200;
constexpr int kFlourishMax = 500;

float AngleBetween(Quat a, Quat b)
{
    // The absolute value treats q and -q as one, since both stand for the same rotation; the
    // inputs must be of unit length. Angles below about 0.16 degrees come out as 0 through the
    // next test.
    const float dot = std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
    if (dot >= 1 - 1e-6f)
        return 0;
    return 2 * std::acos(std::min(dot, 1.f)) * 180 / std::numbers::pi_v<float>;
}

} // namespace

// --- Turning -------------------------------------------------------------------------------------------------------

void MapCameraRotator::OnEnable()
{
    // A timer at its maximum means no inertia, so the pivot does not coast until a drag resets it.
    _currentTimeSimulatingInertia = maxTimeSimulatingInertia;
}

void MapCameraRotator::RotateToTargetRot(Quat target)
{
    _targetRot = target;
    _isRotatingToTargetRot = true;
}

void MapCameraRotator::RotateToLevel(const Map_Level_Item& level)
{
    RotateToTargetRot(level.Owner().Rotation());
}

void MapCameraRotator::RotateToTarget_RocketButton()
{
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : Ref<Map_Planet>();
    if (planet && planet->mapRocketButton && planet->mapRocketButton->mapRocketTransform)
        RotateToTargetRot(planet->mapRocketButton->mapRocketTransform->Rotation());
}

void MapCameraRotator::RotateToTarget_CinemaMarker()
{
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : Ref<Map_Planet>();
    if (planet && planet->mapCinemaMarker && planet->mapCinemaMarker->PointToRotate)
        RotateToTargetRot(planet->mapCinemaMarker->PointToRotate->Rotation());
}

void MapCameraRotator::RotateToTargetRotFast(Quat target)
{
    Owner().SetRotation(target);
}

void MapCameraRotator::OnFrame()
{
    _isRotatingWithTouch = false;
    const float dt = Time::Delta();

    if (_isRotatingToTargetRot) {
        // Each frame covers a share of the way that is left, so the turn slows as it nears the
        // target. With speedRotating 1 and a frame of 0.02 s the share is 1 * 5 * 0.02 = 0.1. The
        // clamp stops a long frame from overshooting, and normalizing restores the unit length
        // that Lerp loses.
        const Quat now =
            Normalized(Lerp(Owner().Rotation(), _targetRot, Clamp01(speedRotating * kTargetSpeedFactor * dt)));
        Owner().SetRotation(now);
        _angle = AngleBetween(now, _targetRot);
        // Steps that cover only a share of the way would go on creeping, so the turn ends once the
        // rest is small enough.
        if (_angle < _minAngleToStopRot)
            _isRotatingToTargetRot = false;
    }

    const std::span<const Touch> touches = Input::Touches();
    // Where a touch began is noted before anything else, so that a drag that leaves a button does not jump.
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) {
        _prevTochPos = touches.front().position;
        // Judged only where the finger lands, so a drag begun on a button does not turn the planet
        // after sliding off it.
        _touchOnGO = !IsPointerOverInterface();
    }
    // A pointer over the interface holds back both drag and inertia; the turn to a target has
    // already had its step.
    if (IsPointerOverInterface())
        return;

    if (!_lockRotate && isCanRotateWithTouch && !touches.empty()) {
        const Touch& touch = touches.front();
        if (touch.phase == TouchPhase::Moved && _touchOnGO) {
            _isRotatingWithTouch = true;
            RotateWithTouch(touch.position);
        }
    }
    if (!_isRotatingWithTouch)
        SimulateInertia();
}

void MapCameraRotator::RotateWithTouch(Vec2 position)
{
    // A different flag from isCanRotateWithTouch, which OnFrame tests before calling; a drag needs
    // both.
    if (!_isCanRotateWithTouch)
        return;
    _currentTimeSimulatingInertia = 0;
    _dir = (_prevTochPos - position) * speedRotating * Time::Delta();
    _dist = glm::length(position - _prevTochPos);
    // Shorter moves still turn the pivot but neither raise the event nor cancel a turn to a
    // target, so a slight tremble of the finger does not break it off.
    if (_dist > _minDistToRotateEvent) {
        EventOnRotate.Raise();
        _isRotatingToTargetRot = false;
    }
    RotateByDir(_dir);
    _prevTochPos = position;
}

void MapCameraRotator::RotateByDir(Vec2 dir)
{
    Object& pivot = Owner();
    _prevRot = pivot.Rotation();
    // Multiplied on the right, the pitch goes about the pivot's own axis; the yaw below is
    // multiplied on the left and goes about the fixed up axis, so the view does not roll.
    pivot.SetRotation(pivot.Rotation() * AngleAxis(dir.y, kRight));

    const float pitch = pivot.EulerAngles().x;
    // Grows in a straight line from 1 at pitch 265 to multiplySpeedToPole at clamp_X. With clamp_X
    // 355 and a multiplier of 3, a pitch of 310 gives 45 * 2 / 90 + 1 = 2. clamp_X must not equal
    // 265, which would divide by zero.
    _coef = (pitch - kPoleBandStart) * (multiplySpeedToPole - 1) / (clamp_X - kPoleBandStart) + 1;
    // A fast drag can carry the pitch over the pole, where it reads small again and would turn the yaw about.
    if (pitch > clamp_X || pitch < kPastThePole)
        pivot.SetRotation(_prevRot);

    // Applied even when the pitch has just been undone, so a drag against the limit still moves
    // sideways.
    pivot.SetRotation(AngleAxis(-dir.x * _coef, kUp) * pivot.Rotation());
}

void MapCameraRotator::SimulateInertia()
{
    if (_currentTimeSimulatingInertia >= maxTimeSimulatingInertia)
        return;
    _coefMultInertia = 1;
    _currentTimeSimulatingInertia += Time::Delta();
    _t_0_1 = Clamp01(_currentTimeSimulatingInertia / maxTimeSimulatingInertia);
    // Scaling the whole vector keeps its direction: with a limit of 2, (4, 1) becomes (2, 0.5).
    // The test for y then works on the scaled value.
    if (std::abs(_dir.x) > maxClampInertia)
        _dir *= std::abs(maxClampInertia / _dir.x);
    if (std::abs(_dir.y) > maxClampInertia)
        _dir *= std::abs(maxClampInertia / _dir.y);
    // _dir itself does not fade; the last factor does, so halfway through the time the step is
    // half as strong.
    RotateByDir(_dir * inertiaDeceleration * (1 - _t_0_1));
}

// --- Cameras -------------------------------------------------------------------------------------------------------

void PlanetCamerasManager::OnCreate()
{
    // Nothing turns the blur camera on, so it needs no texture of its own.
    if (_bluringCamera)
        _bluringCamera->SetEnabled(false);
}

void PlanetCamerasManager::EnableCameraByType(CameraType type)
{
    // Both go off first, so at most one of the two is left on.
    for (const Ref<Camera>& camera : {_mainCamera, _bluringCamera}) {
        if (camera)
            camera->SetEnabled(false);
    }
    if (const Ref<Camera> camera = CameraOf(type))
        camera->SetEnabled(true);
}

void PlanetCamerasManager::DisableCameraByType(CameraType type)
{
    if (const Ref<Camera> camera = CameraOf(type))
        camera->SetEnabled(false);
}

// --- The car -------------------------------------------------------------------------------------------------------

int Map_CarOnMap::DrawIterator() const
{
    return Random::Range(kFlourishMin, kFlourishMax);
}

void Map_CarOnMap::SetOnLevel(Ref<Object> parent, bool animation)
{
    if (!parent || IsStayOnThisTransform(*parent))
        return;
    _iterator = DrawIterator();
    _staingTransform = parent;
    if (!animation) {
        SetCarTransform(parent);
        return;
    }
    // Stops a move still waiting, which would otherwise carry the car to the earlier place after
    // this call.
    _delayer.Stop();
    _delayer = StartSequence(MoveTo(parent));
}

Sequence Map_CarOnMap::MoveTo(Ref<Object> parent)
{
    if (StateAnimator) {
        StateAnimator->SetBool("show", false);
        StateAnimator->SetBool("hide", true);
    }
    // Gives the hiding animation time before the car changes parent, so that the jump is not seen.
    co_await Seconds(kCarSwapDelay);
    SetCarTransform(parent);
    if (StateAnimator) {
        StateAnimator->SetBool("show", true);
        StateAnimator->SetBool("hide", false);
    }
}

void Map_CarOnMap::SetCarTransform(Ref<Object> parent)
{
    if (!parent)
        return;
    // The local pose is then zeroed, so the car ends exactly at the parent's own position and
    // rotation.
    Owner().SetParent(parent, Keep::LocalPose);
    Owner().SetLocalPosition({});
    Owner().SetLocalRotation(kNoRotation);
}

void Map_CarOnMap::OnFrame()
{
    // Counts frames, not seconds: a draw of 300 is about 5 s at 60 frames per second. SetOnLevel
    // draws anew, so a move restarts the wait.
    if (--_iterator > 0)
        return;
    _iterator = DrawIterator();
    if (StateAnimator)
        StateAnimator->SetTrigger("active_01");
}

} // namespace brumvex
