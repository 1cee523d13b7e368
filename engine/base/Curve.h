#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <vector>

namespace brumvex {

/// A number that changes smoothly through its keys without overshooting them; two keys give a straight line.
/// In YAML: a constant `2`, evenly spread values `[0, 1, 0]`, or keys `{0: 0, 0.2: 1, 1: 0}`.
struct Curve {
    /// How the keys are joined. `inOut` is `smooth` that also starts and ends at rest.
    NESTED_ENUM(Ease, smooth, inOut, linear, step)

    struct Key {
        float time = 0;
        float value = 0;
    };
    std::vector<Key> keys; ///< In order of time

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Line(float from, float to) { return {{{0, from}, {1, to}}}; }

    /// Holds the first and last value beyond the ends; 0 without keys.
    float Evaluate(float time, Ease ease = Ease::smooth) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

/// A colour that blends through its keys. Written in YAML like a curve.
struct Gradient {
    struct Key {
        float time = 0;
        Color value;
    };
    std::vector<Key> keys; ///< In order of time

    /// White without keys.
    Color Evaluate(float time) const;
};

} // namespace brumvex
