/*
 * Turns the stick's direction into presses of the car's left and right steering. Each step
 * compares the car's yaw with where the stick points as seen by the camera, and holds at most one
 * side.
 */
#include "game/hud/controls/HUD_Joistick.h"

#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Joystick.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(HUD_Joistick)

namespace {

constexpr float kDegreesPerRadian = 57.2957763671875f;
constexpr float kLerpPerTurnSpeed = 0.045f / 3;

} // namespace

void HUD_Joistick::Init(Ref<Car_Player> carPlayer)
{
    _player = std::move(carPlayer);
    if (!_player)
        return;
    _player->GUI_LeftButton(false);
    _player->GUI_RightButton(false);
}

HUD_Joistick::Turn HUD_Joistick::TurnFor(Vec2 stick, float carYaw, float cameraYaw, float turnSpeed) const
{
    // Measured clockwise from up: right is 90, and left is -90, which becomes 270. A centred stick
    // gives 0.
    float deg = std::atan2(stick.x, stick.y) * kDegreesPerRadian;
    if (deg < 0)
        deg += 360;
    // Straight up reads as no input at all.
    if (deg == 0)
        return Turn::None;
    float playerY = carYaw - offset;
    float tempY = LerpAngle(playerY, deg + cameraYaw, turnSpeed * kLerpPerTurnSpeed);
    const float difference = std::abs(tempY - playerY);
    // The two angles lie on either side of the 0/360 seam. With the car at 350 and the step at 5,
    // the car becomes -10, so the turn is right, not left.
    if (difference > 180) {
        if (tempY > 180)
            tempY -= 360;
        else
            playerY -= 360;
    }
    // This is the eased step, not the whole gap: at turn speed 10 it is 0.15 of the gap, so a gap
    // of 0.5 gives 0.075 and is ignored.
    if (difference <= amplitude)
        return Turn::None;
    return tempY > playerY ? Turn::Right : Turn::Left;
}

void HUD_Joistick::OnStep()
{
    if (!_player || !Joystick)
        return;
    // Released first, so the side pressed in the last step does not stay held.
    _player->GUI_LeftButton(false);
    _player->GUI_RightButton(false);
    const Ref<Body> body = _player->Rigidbody();
    const Ref<Camera> camera = Camera::Main();
    const float carYaw = body ? body->Owner().EulerAngles().y : _player->Owner().EulerAngles().y;
    const float cameraYaw = camera ? camera->Owner().EulerAngles().y : 0;
    switch (TurnFor(Joystick->Direction(), carYaw, cameraYaw, _player->Turn_Speed)) {
    case Turn::Left: _player->GUI_LeftButton(true); break;
    case Turn::Right: _player->GUI_RightButton(true); break;
    case Turn::None: break;
    }
}

} // namespace brumvex
