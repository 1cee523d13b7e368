#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace brumvex {

class Body;
class Map_Planet;

/// Turns a body with the finger by torque, and snaps it to the nearest level when the turn has died away. A scene
/// may carry it in place of the camera pivot.
class RotateObjWithTouch : public Component {
public:
    Ref<Map_Planet> MapPlanet;
    Ref<Body> RotateRB;
    bool UseRotate_OnlyX = false;
    float SpeedRotate = 20; ///< Torque per pixel of drag; also the speed of a turn to a target
    Ref<Object> TargetForTest;
    Ref<Object> TargetToMove;         ///< Put on the target that the body turns to
    float MinAngularVelocity = 0.01f; ///< Below this a finger turn counts as ended
    float MaxDistToLevel_Map = 10;    ///< Farthest level from the camera that a snap goes to
    Vec3 eulerNew{};
    Quat quaternionNew = kNoRotation;
    Vec3 eulerFromPlanetToTarget{};
    Quat quatFromPlanetToTarget = kNoRotation;
    Event<> EventOnRotate;
    Event<> EventOnEndRotate;
    Event<> EventOnClick;

    FIELDS(RotateObjWithTouch, MapPlanet, RotateRB, UseRotate_OnlyX, SpeedRotate, TargetForTest, TargetToMove,
           MinAngularVelocity, MaxDistToLevel_Map)
    METHODS(RotateObjWithTouch, PressButton)

    void Init(float minDistToRotateEvent) { _minDistToRotateEvent = minDistToRotateEvent; }
    void RotateToTransform(Ref<Object> target);
    void FastRotateToGO(const Object& target);
    /// A tap released over its collider.
    void PressButton();
    void CheckRotate_NEW();
    bool IsTurningToTarget() const { return _isTurningToTarget; }

private:
    void OnFrame() override;
    void RotateStep(Vec2 position);
    Quat TargetRotation(Vec3 from, Vec3 to) const;

    Vec3 _defDel{-360, 180, 0};
    bool _isOn = true;
    bool _isTurningToTarget = false;
    float _minDistToRotateEvent = 1;
    float _minAngle = 0.04f;
    float _oldRange = 30;
    float _newRange = 20;
    bool _isRotating = false;
    bool _touchOnGO = false;
    Vec2 _prevTochPos{};
};

} // namespace brumvex
