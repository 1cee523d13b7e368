/*
 * Moves lists in two ways. The horizontal one walks its bar's value towards a target over several
 * frames, and a new request stops the walk before it. The vertical one turns an item's distance
 * from the list's start into a position and jumps there at once.
 */
#include "game/core/interface/Scrolling.h"

#include "engine/scene/Register.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/core/toolkit/GameFuncs.h"

namespace brumvex {

REGISTER_COMPONENT(ScrollSystemOld)
REGISTER_COMPONENT(ScrollSystem)
REGISTER_COMPONENT(ScrollStopBeginDrag)
REGISTER_COMPONENT(PointerHandlers)

float ScrollSystemOld::WidthVizualized() const
{
    return scrollRect->GetWidget().Size().x;
}

float ScrollSystemOld::WidthMax() const
{
    return contentGrid->Size().x;
}

void ScrollSystemOld::ScrollTo(float percent)
{
    StopScroll();
    // NaN equals nothing, so a walk towards it would not end; it becomes 0, as does any request on
    // a list that fits.
    const bool canScroll = WidthDelta() > 0 && !std::isnan(percent);
    _scrolling = StartSequence(Walk(canScroll ? Clamp01(percent) : 0));
}

Sequence ScrollSystemOld::Walk(float target)
{
    // It keeps its own count, because the view rounds what it writes back into the bar.
    for (float value = scrollBar->value; value != target;) {
        // The loop ends on exact equality, so this has to land on the target and not step over it.
        value = GameFuncs::ChangeValToByStep(value, target, step);
        scrollBar->SetValue(value);
        co_await NextFrame();
    }
}

float ScrollSystem::ContentHeight() const
{
    return scroll->content->Size().y;
}

float ScrollSystem::ViewHeight() const
{
    return scroll->GetWidget().Size().y;
}

void ScrollSystem::ScrollTo(Widget& target, Pivot toPivotTarger, ScrollingType scrollingType)
{
    if (scrollingType != ScrollingType::Vertical)
        throw Error("A list cannot be scrolled sideways to an item");

    const float offset = GetVerticalOffsetByPivot(target, toPivotTarger);
    const float range = ContentHeight() - ViewHeight();
    // With content of 1000, a view of 400 and a distance of 150, the position is 1 - 150 / 600 =
    // 0.75. Here 1 is the start of the list, also used when nothing can scroll, which avoids
    // dividing by zero.
    scroll->SetVerticalPosition(range > 0 ? Clamp01(1 - std::abs(target.at.y - offset) / range) : 1);
}

float ScrollSystem::GetVerticalOffsetByPivot(Widget& target, Pivot pivot)
{
    const Rect rect = target.LocalRect();
    switch (pivot) {
    case Pivot::Top: return rect.min.y;
    case Pivot::Center: return rect.Center().y;
    case Pivot::Bottom: return rect.max.y;
    }
    throw Error("Pivot type: " + EnumName(pivot));
}

} // namespace brumvex
