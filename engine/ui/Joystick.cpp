/*
 * Turns the pointer's place into a direction of length 0 to 1 and moves the knob to match.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(Joystick)

float Joystick::Travel() const
{
    const Vec2 size = GetWidget().LastRect().Size();
    // At least 1, because OnDrag divides by it.
    return std::max(std::min(size.x, size.y) / 2 * reach, 1.0f);
}

void Joystick::OnDrag(const Pointer& pointer)
{
    const Vec2 point = GetWidget().ScreenToLocal(pointer.position);
    Pull(IsUsable() ? (point - GetWidget().LastRect().Center()) / Travel() : Vec2(0));
}

void Joystick::Pull(Vec2 pull)
{
    const float length = glm::length(pull);
    // Shortens long pulls only: (3, 4) becomes (0.6, 0.8).
    pull /= std::max(length, 1.0f);
    _direction = length < deadZone ? Vec2(0) : pull;
    if (knob)
        knob->shift = pull * Travel();
}

} // namespace brumvex
