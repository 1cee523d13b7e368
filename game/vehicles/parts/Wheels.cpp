/*
 * Animates wheels and tracks, either on request or from the movement of the object itself. The
 * controller rolls the wheels straight away when told to, but only stores a steering target and
 * approaches it frame by frame. The second component suits cars moved from outside: it compares
 * this frame's pose with the last one and turns the difference into those same two requests.
 */
#include "game/vehicles/parts/Wheels.h"

#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/core/behaviours/Surfaces.h"
#include "game/core/toolkit/GameFuncs.h"

namespace brumvex {

REGISTER_COMPONENT(Car_WheelsArt_Controller)
REGISTER_COMPONENT(RotateWheelsByDirection)

void Car_WheelsArt_Controller::OnStart()
{
    // Without a garage chassis the car is taken to have no tracks, and nothing is switched.
    if (!Chassy_Garage_Obj)
        return;
    Chassy_Garage_Obj->SetActive(false);
    if (Chassy_Game_Obj)
        Chassy_Game_Obj->SetActive(false);
    _isChassyGo = false;
    if (Game::Instance().currentGameScene == Game::Scenes::Garage) {
        Chassy_Garage_Obj->SetActive(true);
        return;
    }
    if (Chassy_Game_Obj)
        Chassy_Game_Obj->SetActive(true);
    _isChassyGo = true;
    if (Chassy_Game_OffsetTexture)
        Chassy_Game_OffsetTexture->SetPercent(0);
}

std::array<const Ref<Object>*, 8> Car_WheelsArt_Controller::AllWheels() const
{
    // Pointers to the members avoid copying eight references; they are good only as long as this
    // component lives.
    return {&Wheel1, &Wheel2, &Wheel3, &Wheel4, &Wheel5, &Wheel6, &Wheel7, &Wheel8};
}

void Car_WheelsArt_Controller::SetRotate(float speed, bool goBack)
{
    const float roll = goBack ? -speed : speed;
    if (_isChassyGo && Chassy_Game_OffsetTexture)
        Chassy_Game_OffsetTexture->SetPercent(roll);
    // Every wheel rolls by the same turn.
    const Quat turn = Euler({roll * SpeedMultiplier, 0, 0});
    for (const Ref<Object>* wheel : AllWheels()) {
        // Multiplying on the right turns the wheel about its own axle, even when it is steered. A
        // `speed` of 0.5 with a multiplier of 7 adds 3.5 degrees.
        if (*wheel)
            (*wheel)->SetLocalRotation((*wheel)->LocalRotation() * turn);
    }
}

void Car_WheelsArt_Controller::SetTargetRotateTurn(float turnAngle)
{
    _targetTurnAngle = invertTurn ? -turnAngle : turnAngle;
}

void Car_WheelsArt_Controller::StopTracks()
{
    if (Chassy_Game_OffsetTexture)
        Chassy_Game_OffsetTexture->IsActive(false);
}

void Car_WheelsArt_Controller::OnFrame()
{
    // Until a first target is given, the front wheels keep the steering they were built with.
    if (!_targetTurnAngle)
        return;
    _curTurnY = GameFuncs::ChangeValToByStep(_curTurnY, *_targetTurnAngle, speedRotateTurn * Time::Delta());
    for (const Ref<Object>& wheel : {Wheel1, Wheel2}) {
        // Only the steering is replaced; the x angle is read back so that the roll from
        // `SetRotate` survives.
        if (wheel)
            wheel->SetLocalEulerAngles({wheel->LocalEulerAngles().x, _curTurnY, 0});
    }
}

void RotateWheelsByDirection::OnFrame()
{
    if (!wheelsArtController)
        return;
    const Vec3 forward = Owner().Forward();
    const Vec3 position = Owner().Position();
    if (_prevForward) {
        float angle = Angle(forward, *_prevForward);
        // `Angle` has no sign, so the cross product supplies it. Turning 0.2 degrees from +Z
        // towards +X gives -0.2 here, and with `turnKoef` 100 a steering target of 20.
        if (Cross(forward, *_prevForward).y < 0)
            angle = -angle;
        wheelsArtController->SetTargetRotateTurn(-(turnKoef * angle));
    }
    const Vec3 delta = position - _prevPos;
    const float distance = glm::length(delta);
    // A car at rest gets a zero direction instead of a division by zero.
    const Vec3 n = distance > 1e-6f ? delta / distance : kZero;
    const Vec3 f = forward;

    float roll = 0;
    bool backwards = false;
    if (n.x != 0 || n.z != 0) {
        // One matching axis is enough, and it is tested before the opposing one: heading (0.7, 0,
        // 0.7) and travel (0.9, 0, -0.4) count as forwards. Travel along Z with a heading along X
        // matches neither, and the wheels don't roll.
        const bool agrees =
            (f.x > 0 && n.x > 0) || (f.x < 0 && n.x < 0) || (f.z > 0 && n.z > 0) || (f.z < 0 && n.z < 0);
        const bool opposes =
            (f.x > 0 && n.x < 0) || (f.x < 0 && n.x > 0) || (f.z > 0 && n.z < 0) || (f.z < 0 && n.z > 0);
        if (agrees) {
            roll = distance;
        } else if (opposes) {
            roll = distance;
            backwards = true;
        }
    }
    wheelsArtController->SetRotate(roll, backwards);
    _prevForward = forward;
    _prevPos = position;
}

} // namespace brumvex
