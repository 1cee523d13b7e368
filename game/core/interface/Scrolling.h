#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace brumvex {

class ScrollView;
class Slider;
class Widget;

/// Walks a horizontal list to a position, a little in every frame.
class ScrollSystemOld : public Component {
public:
    Ref<Slider> scrollBar;
    Ref<Widget> contentGrid;
    Ref<ScrollView> scrollRect;
    float step = 0.03f; ///< Of the bar's value, per frame

    FIELDS(ScrollSystemOld, scrollBar, contentGrid, scrollRect, step)

    float WidthVizualized() const;
    float WidthMax() const;
    float WidthDelta() const { return WidthMax() - WidthVizualized(); }

    /// From 0 to 1. A list that fits stays at its start.
    void ScrollTo(float percent);
    void StopScroll() { _scrolling.Stop(); }

private:
    Sequence Walk(float target);

    SequenceHandle _scrolling;
};

/// Jumps a vertical list to one of its items.
class ScrollSystem : public Component {
public:
    NESTED_ENUM(Pivot, Top, Center, Bottom)
    NESTED_ENUM(ScrollingType, Horizontal, Vertical)

    Ref<ScrollView> scroll;

    FIELDS(ScrollSystem, scroll)

    float ContentHeight() const;
    float ViewHeight() const;

    /// Puts that edge of the item at the top of the view, as far as the list goes. Horizontal is an `Error`.
    void ScrollTo(Widget& target, Pivot toPivotTarger, ScrollingType scrollingType = ScrollingType::Vertical);
    static float GetVerticalOffsetByPivot(Widget& target, Pivot pivot);
};

/// Tells when the player takes a list over.
class ScrollStopBeginDrag : public Component, public DragHandler {
public:
    Action actionStopScrollBeginDrag;

private:
    void OnBeginDrag(const Pointer&) override { CallIfSet(actionStopScrollBeginDrag); }
};

/// Tells when the pointer goes down on its widget, and up again.
class PointerHandlers : public Component, public PointerHandler {
public:
    Event<> onPointerDown;
    Event<> onPointerUp;

private:
    void OnPointerDown(const Pointer&) override { onPointerDown.Raise(); }
    void OnPointerUp(const Pointer&) override { onPointerUp.Raise(); }
};

} // namespace brumvex
