#pragma once

#include "engine/base/Event.h"

namespace brumvex {

/// A value between a minimum and a maximum, such as health. Setting it outside them is an `Error`.
class ValueComponent {
public:
    explicit ValueComponent(int min = 0) : _min(float(min)) {}
    ValueComponent(int min, int max);

    Event<float> onChangeCurrent;
    Event<float> onChangeMax;
    Event<> onCurrentIsOver; ///< It was set to 0

    float Current() const { return _current; }
    void SetCurrent(float value);
    float Max() const { return _max; }
    /// Takes the current value down with it.
    void SetMax(float max);

    // These stop at 0 and at the maximum.
    void Decrease(float value);
    void Increase(float value);

private:
    float _current = 0;
    float _max = 0;
    float _min;
};

using IReadOnlyValueComponent = const ValueComponent;

} // namespace brumvex
