/*
 * Keeps a number within limits, shows it by anchoring the fill and handle within their parents,
 * and turns pointer positions back into values. `Prepare` and `ShareAt` must stay inverse to each
 * other, or the handle drifts from the pointer.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(Slider)

void Slider::SetValue(float newValue)
{
    // Rounds before limiting, so a fractional limit can still be the result.
    newValue = std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(newValue) : newValue));
    if (std::exchange(value, newValue) != newValue)
        changed.Raise(newValue);
}

void Slider::Prepare()
{
    const int axis = vertical ? 1 : 0;
    if (fill) {
        fill->anchor = Anchor::Fill();
        fill->anchor.max[axis] = Share();
        fill->size[axis] = 0; // An empty span is a point, where the size counts.
    }
    if (handle) {
        // With a `handleShare` of 0.25, a full value spans 0.75 to 1.
        handle->anchor.min[axis] = Share() * (1 - handleShare);
        handle->anchor.max[axis] = handle->anchor.min[axis] + handleShare;
    }
}

float Slider::ShareAt(Vec2 pixel)
{
    const int axis = vertical ? 1 : 0;
    Widget& rail = handle ? *handle->Parent() : fill ? *fill->Parent() : GetWidget();
    const float point = rail.ScreenToLocal(pixel)[axis] - rail.LastRect().min[axis];
    const float length = rail.LastRect().Size()[axis];
    // On a rail of 200 with a `handleShare` of 0.25, point 100 gives (100 - 25) / 150 = 0.5.
    return (point - length * handleShare / 2) / std::max(length * (1 - handleShare), 1.0f);
}

void Slider::OnPointerDown(const Pointer& pointer)
{
    // A handle that is taken off its middle does not jump.
    const bool onHandle = handle && handle->ScreenRect().Contains(pointer.position);
    _grip = onHandle ? Share() - ShareAt(pointer.position) : 0;
    if (!onHandle)
        OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer)
{
    if (IsUsable())
        SetValue(Lerp(minValue, maxValue, ShareAt(pointer.position) + _grip));
}

} // namespace brumvex
