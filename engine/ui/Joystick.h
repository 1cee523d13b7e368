#pragma once

#include "engine/ui/Control.h"

namespace brumvex {

/// A stick on the screen: the pointer pulls it from the middle of its widget towards the rim.
class Joystick : public Control, public DragHandler {
public:
    Ref<Widget> knob;      ///< Shifted along with it
    float reach = 0.7f;    ///< How far the knob travels, as a share of the widget's radius
    float deadZone = 0.1f; ///< A shorter pull counts as none

    FIELDS(Joystick, knob, reach, deadZone)

    /// At most 1 long, and zero while it is let go.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

private:
    void OnDisable() override { Pull({0, 0}); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Pull({0, 0}); }
    void Pull(Vec2 pull);
    float Travel() const;

    Vec2 _direction{0, 0};
};

} // namespace brumvex
