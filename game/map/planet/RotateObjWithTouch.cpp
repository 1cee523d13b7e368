/*
 * Turns a body in one of two ways, chosen anew in OnFrame. While a turn to TargetToMove is on, the
 * owner's rotation is set directly and touches are not read; otherwise a drag goes through
 * RotateStep and becomes torque on RotateRB. When that spin has died down on the map,
 * CheckRotate_NEW puts TargetToMove on the closest level and calls RotateToTransform, whose flag
 * starts the direct turn on the next frame.
 */
#include "game/map/planet/RotateObjWithTouch.h"

#include "engine/physics/Body.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/ui/Pointer.h"
#include "game/core/Game.h"
#include "game/map/Map_Controller.h"
#include "game/map/planet/Map_Planet.h"

namespace brumvex {

REGISTER_COMPONENT(RotateObjWithTouch)

namespace {
constexpr float kTargetSpeed = 7;
constexpr float kSpeedCurveTop = 30;
} // namespace

Quat RotateObjWithTouch::TargetRotation(Vec3 from, Vec3 to) const
{
    const Vec3 e = EulerAngles(LookRotation(to - from));
    // With the default _defDel, angles of (10, 30) give (-350, -210, 0). The roll is 0 whatever
    // the direction.
    return Euler(e.x + _defDel.x, -(e.y + _defDel.y), 0);
}

void RotateObjWithTouch::RotateToTransform(Ref<Object> target)
{
    if (!target)
        return;
    // The position is taken once, so a target that moves later is not followed.
    if (TargetToMove && TargetToMove != target)
        TargetToMove->SetPosition(target->Position());
    _isTurningToTarget = true;
}

void RotateObjWithTouch::FastRotateToGO(const Object& target)
{
    quaternionNew = TargetRotation(Owner().Position(), target.Position());
    Owner().SetRotation(quaternionNew);
}

void RotateObjWithTouch::PressButton()
{
    if (!IsPointerOverInterface())
        EventOnClick.Raise();
}

void RotateObjWithTouch::OnFrame()
{
    const float dt = Time::Delta();
    if (_isTurningToTarget && TargetToMove) {
        quaternionNew = TargetRotation(Owner().LocalPosition(), TargetToMove->LocalPosition());
        eulerNew = EulerAngles(quaternionNew);
        const Quat now = Owner().Rotation();
        const float a = Angle(now, quaternionNew);
        // The two branches meet at 30, where 30 * 20 / 30 + 10 is 30 again. The + 10 keeps the
        // turn from creeping near its end: at an angle of 3, k1 is 12 and k2 about 0.67, where the
        // plain angle would give 0.17.
        const float k1 = a >= kSpeedCurveTop ? a : a * _newRange / _oldRange + 10;
        const float k2 = k1 * 10 / 180;
        Owner().SetRotation(RotateTowards(now, quaternionNew, SpeedRotate * kTargetSpeed * k2 * dt));
        if (Angle(Owner().Rotation(), quaternionNew) < _minAngle) {
            Owner().SetRotation(quaternionNew);
            _isTurningToTarget = false;
        }
        return;
    }
    // Leaving here also puts off the check for the end of a spin below.
    if (!_isOn || IsPointerOverInterface())
        return;

    const std::span<const Touch> touches = Input::Touches();
    if (!touches.empty()) {
        const Touch& touch = touches.front();
        if (touch.phase == TouchPhase::Began) {
            _prevTochPos = touch.position;
            _touchOnGO = true;
        } else if (touch.phase == TouchPhase::Moved && _touchOnGO) {
            RotateStep(touch.position);
        }
    }
    // _isRotating makes the end count once per spin. CheckRotate_NEW runs before the event, so its
    // listeners can already see a new turn in IsTurningToTarget.
    if (_isRotating && RotateRB && Length(RotateRB->AngularVelocity()) < MinAngularVelocity) {
        if (Game::CurrentState() == GameState::Map)
            CheckRotate_NEW();
        _isRotating = false;
        EventOnEndRotate.Raise();
    }
}

void RotateObjWithTouch::RotateStep(Vec2 position)
{
    if (!RotateRB)
        return;
    RotateRB->SetVelocity(kZero);
    Vec2 v = (position - _prevTochPos) * SpeedRotate;
    // The test on scale and step prevents a division by zero while time stands still. A scale of
    // 0.5 and a step of 0.02 divide by 0.005, which makes v 200 times larger.
    if (Game::CurrentState() == GameState::TestRoom && Time::Scale() > 0 && Time::Step() > 0)
        v /= Time::Scale() * Time::Scale() * Time::Step();
    const Vec2 step = v * Time::Delta();
    // Measured from the last handled move, not from the start of the drag.
    if (glm::length(position - _prevTochPos) > _minDistToRotateEvent) {
        EventOnRotate.Raise();
        _isRotating = true;
    }
    RotateRB->AddTorque(-kUp * step.x);
    if (!UseRotate_OnlyX)
        RotateRB->AddTorque(kRight * step.y);
    _prevTochPos = position;
}

void RotateObjWithTouch::CheckRotate_NEW()
{
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : Ref<Map_Planet>();
    const Ref<Camera> camera = Camera::Main();
    if (!planet || !camera || !TargetToMove)
        return;
    Ref<Object> nearest;
    // Starting at the limit rules out levels beyond it. With a limit of 10, distances of 12, 8 and
    // 8 pick the third, since a tie goes to the later one.
    float best = MaxDistToLevel_Map;
    for (const Ref<Map_Level_Item>& level : planet->Levels) {
        if (!level || !level->TransformLevelBase)
            continue;
        const float distance = Distance(level->TransformLevelBase->Position(), camera->Position());
        if (distance <= best) {
            best = distance;
            nearest = level->TransformLevelBase;
        }
    }
    if (!nearest)
        return;
    // Moved here because RotateToTransform leaves the position alone when it is given TargetToMove
    // itself.
    TargetToMove->SetPosition(nearest->Position());
    RotateToTransform(TargetToMove);
}

} // namespace brumvex
