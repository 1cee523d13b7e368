#include "engine/ui/ScrollView.h"

#include "engine/scene/Register.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Slider.h"

// An offset is how far the view's bottom left corner lies from the content's: from 0 to the range.
namespace brumvex {
namespace {

constexpr float kOverpull = 0.35f;      ///< The share of a drag past the end that the content follows
constexpr float kSpringBack = 0.2f;     ///< The share of the way back that it goes in a frame
constexpr float kBrakeBeyondEnd = 0.5f; ///< The share of its speed that it keeps there in a frame
constexpr float kWheelEase = 0.3f;      ///< The share of a wheel turn that it goes in a frame
constexpr float kFlingBlend = 0.4f;     ///< The weight of a drag's last frame in its speed
constexpr float kRestSpeed = 4;         ///< Units/s
constexpr float kCloseEnough = 0.1f;    ///< Units
constexpr float kSmallestHandle = 0.12f;

/// Content that is smaller than the view may lie anywhere inside it.
float WithinRange(float offset, float range)
{
    return std::clamp(offset, std::min(range, 0.0f), std::max(range, 0.0f));
}

/// Adds up local positions, which still works while an animator scales the panel to nothing.
Vec2 PositionIn(const Object& object, const Object& ancestor)
{
    Vec2 position(0);
    for (const Object* each = &object; each && each != &ancestor; each = each->Parent().Get())
        position += Vec2(each->LocalPosition());
    return position;
}

} // namespace

REGISTER_COMPONENT(ScrollView)

float ScrollView::Range(int axis) const
{
    return content->LastRect().Size()[axis] - GetWidget().LastRect().Size()[axis];
}

float ScrollView::Offset(int axis) const
{
    return (GetWidget().LastRect().min - PositionIn(content->Owner(), Owner()) - content->LastRect().min)[axis];
}

void ScrollView::SetOffset(int axis, float offset)
{
    Vec3 position = content->Owner().LocalPosition();
    position[axis] -= offset - Offset(axis);
    content->Owner().SetLocalPosition(position);
}

float ScrollView::LastPosition(int axis) const
{
    return Range(axis) > 0 ? Offset(axis) / Range(axis) : static_cast<float>(axis);
}

float ScrollView::PositionAlong(int axis)
{
    content->Settle();
    return LastPosition(axis);
}

void ScrollView::SetPositionAlong(int axis, float position)
{
    content->Settle();
    StopMovement();
    if (Range(axis) > 0 && std::isfinite(position))
        SetOffset(axis, position * Range(axis));
    content->Settle();
}

void ScrollView::CentreOn(Widget& item)
{
    item.Settle();
    const Vec2 away = PositionIn(item.Owner(), Owner()) + item.LastRect().Center() - GetWidget().LastRect().Center();
    for (const int axis : {0, 1})
        if (Scrolls(axis) && Range(axis) > 0)
            SetPositionAlong(axis, Clamp01((Offset(axis) + away[axis]) / Range(axis)));
}

void ScrollView::StopMovement()
{
    _velocity = {0, 0};
    _wheeled = 0;
}

void ScrollView::Affect(Appearance& appearance) const
{
    appearance.ClipTo(appearance.widget->LastRect());
}

void ScrollView::OnDisable()
{
    _dragged = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const Pointer&)
{
    _dragged = content && IsUsable();
    StopMovement();
    if (_dragged)
        _dragStart = {Offset(0), Offset(1)};
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    if (!_dragged)
        return;
    const Vec2 pull = GetWidget().ScreenToLocal(pointer.position) - GetWidget().ScreenToLocal(pointer.start);
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis) || Range(axis) <= 0)
            continue;
        const float wanted = _dragStart[axis] - pull[axis];
        const float offset = Lerp(WithinRange(wanted, Range(axis)), wanted, kOverpull);
        _velocity[axis] = Lerp(_velocity[axis], (offset - Offset(axis)) / Time::RealDelta(), kFlingBlend);
        SetOffset(axis, offset);
    }
}

bool ScrollView::OnWheel(float notches)
{
    if (!content || !IsUsable() || Range(MainAxis()) <= 0)
        return false;
    _velocity = {0, 0};
    _wheeled += (vertical ? notches : -notches) * wheelStep;
    return true;
}

void ScrollView::Coast(int axis)
{
    const float before = Offset(axis);
    float offset = before + _velocity[axis] * Time::RealDelta();
    if (axis == MainAxis() && _wheeled != 0) {
        const float step = std::abs(_wheeled) < 1 ? _wheeled : _wheeled * kWheelEase;
        _wheeled -= step;
        offset = WithinRange(offset + step, Range(axis));
    }

    _velocity[axis] *= std::exp(-friction * Time::RealDelta());
    if (const float limit = WithinRange(offset, Range(axis)); limit != offset) {
        _velocity[axis] *= kBrakeBeyondEnd;
        offset = std::abs(limit - offset) < kCloseEnough ? limit : Lerp(offset, limit, kSpringBack);
    }
    if (std::abs(_velocity[axis]) < kRestSpeed)
        _velocity[axis] = 0;
    if (std::abs(offset - before) > 1e-3f)
        SetOffset(axis, offset);
}

void ScrollView::FollowBar()
{
    const int axis = MainAxis();
    if (_barValue && bar->value != *_barValue)
        SetPositionAlong(axis, bar->value);
    else
        bar->value = Clamp01(LastPosition(axis));
    _barValue = bar->value;

    const bool needed = Range(axis) > kCloseEnough;
    if (needed && bar->handleShare > 0)
        bar->handleShare = std::max(kSmallestHandle, 1 - Range(axis) / content->LastRect().Size()[axis]);
    bar->Owner().SetActive(needed);
}

void ScrollView::OnLateFrame()
{
    const bool laidOut = content && GetWidget().LastRect().Size() != Vec2(0);
    if (!laidOut)
        return;
    for (const int axis : {0, 1})
        if (Scrolls(axis) && !_dragged)
            Coast(axis);
    if (bar)
        FollowBar();

    const Vec2 now = content->Owner().LocalPosition();
    if (std::exchange(_lastAt, now) != now)
        scrolled.Raise();
}

} // namespace brumvex
