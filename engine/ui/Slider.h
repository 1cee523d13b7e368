#pragma once

#include "engine/ui/Control.h"

namespace brumvex {

/// A number to drag. Not interactable, it is a progress bar; with a `handleShare`, a scroll bar.
class Slider : public Control, public DragHandler {
public:
    float value = 0; ///< Writing it raises nothing
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false; ///< Grows upwards instead of to the right
    Ref<Widget> fill;      ///< Stretched over that share of its parent
    Ref<Widget> handle;    ///< Moved along its parent
    float handleShare = 0; ///< Above 0, the handle is stretched over that share of its parent

    Event<float> changed;

    FIELDS(Slider, value, minValue, maxValue, wholeNumbers, vertical, fill, handle, handleShare)
    METHODS(Slider, SetValue)

    /// Keeps it within the limits, and raises `changed` if that is a change.
    void SetValue(float newValue);
    /// The value from 0 to 1.
    float Share() const { return InverseLerp(minValue, maxValue, value); }

    void Prepare() override;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    float ShareAt(Vec2 pixel);

    float _grip = 0; ///< From the pointer to the handle's middle, as a share
};

} // namespace brumvex
