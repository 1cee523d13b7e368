#pragma once

#include "engine/ui/Control.h"

namespace brumvex {

class Slider;

/// Lets the player drag, fling and wheel a larger widget about inside this one, which masks it.
class ScrollView : public Control, public DragHandler {
public:
    Ref<Widget> content; ///< Below this widget. Anchor it `fill-top` or `fill-left`, and let a layout size it
    bool horizontal = false;
    bool vertical = true;
    Ref<Slider> bar;      ///< Optional: follows and steers it, and is hidden while everything fits
    float friction = 3;   ///< How fast a fling dies away, per second
    float wheelStep = 90; ///< Units to a notch

    Event<> scrolled; ///< The content has moved in this frame

    FIELDS(ScrollView, content, horizontal, vertical, bar, friction, wheelStep)

    // 0 is the left or the bottom, and 1 the right or the top. From beyond those it springs back.
    float HorizontalPosition() { return PositionAlong(0); }
    float VerticalPosition() { return PositionAlong(1); }
    void SetHorizontalPosition(float position) { SetPositionAlong(0, position); }
    void SetVerticalPosition(float position) { SetPositionAlong(1, position); }

    /// Jumps so that an item is as near the middle as can be.
    void CentreOn(Widget& item);
    void StopMovement();
    bool IsDragged() const { return _dragged; }

    void Affect(Appearance& appearance) const override;

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer&) override { StopMovement(); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { _dragged = false; }
    bool OnWheel(float notches) override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    int MainAxis() const { return vertical ? 1 : 0; }
    float Range(int axis) const;
    float Offset(int axis) const;
    void SetOffset(int axis, float offset);
    float LastPosition(int axis) const;
    float PositionAlong(int axis);
    void SetPositionAlong(int axis, float position);
    void Coast(int axis);
    void FollowBar();

    bool _dragged = false;
    Vec2 _dragStart{};  ///< The offsets when the drag began
    Vec2 _velocity{};   ///< Of the offsets, units/s
    float _wheeled = 0; ///< Units that the wheel has yet to move it
    Vec2 _lastAt{};
    std::optional<float> _barValue; ///< As this view left it
};

} // namespace brumvex
