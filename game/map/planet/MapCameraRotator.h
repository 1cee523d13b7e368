#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class Camera;
class Map_Level_Item;

/// The pivot that carries the planet's camera at the planet's centre. The planet stands still and the camera goes
/// round it: a drag yaws about the world's up axis and pitches about the pivot's own right axis, and the turn goes on
/// for a while after the finger lifts. The camera sits on the pivot's local up axis, looking at the centre, so a
/// pivot rotation is a view of the surface point under it.
class MapCameraRotator : public Component {
public:
    bool isCanRotateWithTouch = true;
    float speedRotating = 5;               ///< Degrees per pixel of drag per second; also the speed of turns
    float clamp_X = 350;                   ///< Highest pitch (Euler x, 0 to 360) that a drag may reach
    float multiplySpeedToPole = 2;         ///< Yaw speed factor reached at `clamp_X`
    float maxTimeSimulatingInertia = 2.5f; ///< Seconds
    float inertiaDeceleration = 0.45f;     ///< Share of the last drag step that the inertia applies
    float maxClampInertia = 0.45f;         ///< Largest step per axis that the inertia starts from
    Event<> EventOnRotate;                 ///< A drag moved far enough to count as a turn

    FIELDS(MapCameraRotator, isCanRotateWithTouch, speedRotating, clamp_X, multiplySpeedToPole,
           maxTimeSimulatingInertia, inertiaDeceleration, maxClampInertia)

    void RotateToTargetRot(Quat target);
    void RotateToLevel(const Map_Level_Item& level);
    void RotateToTarget_RocketButton();
    void RotateToTarget_CinemaMarker();
    /// Leaves a running smooth turn going.
    void RotateToTargetRotFast(Quat target);

    void Init(float minDistToRotateEvent) { _minDistToRotateEvent = minDistToRotateEvent; }
    void SetLockRotate_bySwipe(bool locked) { _lockRotate = locked; }
    bool IsLockedRotate() const { return _lockRotate; }
    void SetCanRotateWithTouch(bool can) { _isCanRotateWithTouch = can; }
    bool IsRotatingToTarget() const { return _isRotatingToTargetRot; }
    /// Degrees left of a smooth turn.
    float AngleToTarget() const { return _angle; }

    /// One drag step, as the finger gives it: x yaws, y pitches.
    void RotateByDir(Vec2 dir);
    void RotateWithTouch(Vec2 position);

private:
    void OnEnable() override;
    void OnFrame() override;
    void SimulateInertia();

    Quat _targetRot = kNoRotation;
    Quat _prevRot = kNoRotation;
    Vec2 _dir{};
    Vec2 _prevTochPos{};
    float _minDistToRotateEvent = 1;
    float _dist = 0;
    float _angle = 0;
    float _minAngleToStopRot = 0.01f;
    float _currentTimeSimulatingInertia = 0;
    float _t_0_1 = 0;
    float _coefMultInertia = 1;
    float _coef = 1;
    bool _isRotatingToTargetRot = false;
    bool _touchOnGO = false;
    bool _isRotatingWithTouch = false;
    bool _lockRotate = false;
    bool _isCanRotateWithTouch = true;
};

/// The planet's main camera and the small blur camera beside it.
class PlanetCamerasManager : public Component {
public:
    NESTED_ENUM(CameraType, Main, Bluring)

    Ref<Camera> _mainCamera;
    Ref<Camera> _bluringCamera;

    FIELDS(PlanetCamerasManager, _mainCamera, _bluringCamera)

    /// Both off, then the one asked for on.
    void EnableCameraByType(CameraType type);
    void DisableCameraByType(CameraType type);

private:
    void OnCreate() override;
    Ref<Camera> CameraOf(CameraType type) const { return type == CameraType::Main ? _mainCamera : _bluringCamera; }
};

/// The player's car standing on the chosen level, with an idle flourish now and then.
class Map_CarOnMap : public Component {
public:
    Ref<Animator> StateAnimator;

    FIELDS(Map_CarOnMap, StateAnimator)

    /// Nothing if it already stands there. With animation it sinks away and comes up on the new level.
    void SetOnLevel(Ref<Object> parent, bool animation);
    bool IsStayOnThisTransform(const Object& parent) const { return _staingTransform.Get() == &parent; }
    void SetCarTransform(Ref<Object> parent);
    Ref<Object> StandingOn() const { return _staingTransform; }

private:
    void OnFrame() override;
    Sequence MoveTo(Ref<Object> parent);
    int DrawIterator() const;

    Ref<Object> _staingTransform;
    SequenceHandle _delayer;
    int _iterator = 300;
};

} // namespace brumvex
