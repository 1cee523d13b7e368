#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Car_Player;
class Joystick;

/// Steers the car towards where the joystick points on the screen.
class HUD_Joistick : public Component {
public:
    enum class Turn { None, Left, Right };

    Ref<brumvex::Joystick> Joystick;
    float amplitude = 0.08f; ///< Degrees; a smaller correction is not made
    float offset = 25;       ///< Degrees by which the car's heading is read as turned to the left

    FIELDS(HUD_Joistick, Joystick, amplitude, offset)

    void Init(Ref<Car_Player> carPlayer);
    /// Which way a car of that turning speed must turn. The yaws are degrees.
    Turn TurnFor(Vec2 stick, float carYaw, float cameraYaw, float turnSpeed) const;

private:
    void OnStep() override;

    Ref<Car_Player> _player;
};

} // namespace brumvex
