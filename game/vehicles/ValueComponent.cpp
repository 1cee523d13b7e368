/*
 * Keeps a bounded value and tells listeners of changes; increases, decreases and a lowered maximum
 * all go through `SetCurrent`.
 */
#include "game/vehicles/ValueComponent.h"

#include "engine/base/Log.h"

namespace brumvex {

ValueComponent::ValueComponent(int min, int max) : _min(float(min))
{
    SetMax(float(max));
}

void ValueComponent::SetCurrent(float value)
{
    if (value < _min)
        throw Error("Current value can not be smaller than Min value");
    if (value > _max)
        throw Error("Current value can not be bigger than Max value");
    _current = value;
    onChangeCurrent.Raise(value);
    if (_current == 0)
        onCurrentIsOver.Raise();
}

void ValueComponent::SetMax(float max)
{
    if (max < 0)
        throw Error("Max value can not be smaller than zero");
    // Stored before the current value is lowered, so listeners to that change already see the new
    // limit. Going from 80 to a maximum of 50 raises `onChangeCurrent`, then `onChangeMax`.
    _max = max;
    if (max < _current)
        SetCurrent(max);
    onChangeMax.Raise(max);
}

void ValueComponent::Decrease(float value)
{
    SetCurrent(_current < value ? 0 : _current - value);
}

void ValueComponent::Increase(float value)
{
    SetCurrent(_current + value > _max ? _max : _current + value);
}

} // namespace brumvex
