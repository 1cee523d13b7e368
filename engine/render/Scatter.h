#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace brumvex {

/// Numbers that look random and follow from a seed alone. What is only drawn takes them from here, and so never
/// disturbs the game's own generator.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : _state(Mix(seed)) {}

    /// From 0 up to 1.
    float Next() { return (Mix(_state += 0x9e3779b9u) >> 8) / 16777216.0f; }

    float Signed() { return Next() * 2 - 1; }

    /// A unit vector.
    Vec3 Direction()
    {
        const float height = Signed();
        const float bearing = kPi * Signed();
        return Vec3(std::cos(bearing), 0, std::sin(bearing)) * std::sqrt(1 - height * height) + kUp * height;
    }

    static std::uint32_t Mix(std::uint32_t value)
    {
        value = (value ^ value >> 16) * 0x7feb352du;
        value = (value ^ value >> 15) * 0x846ca68bu;
        return value ^ value >> 16;
    }

private:
    std::uint32_t _state;
};

} // namespace brumvex
