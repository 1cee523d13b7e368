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

    /// A unit vector within an angle of +y, given by its cosine.
    Vec3 Direction(float lowest = -1)
    {
        const float y = lowest + (1 - lowest) * Next();
        const Vec2 level = OnCircle() * std::sqrt(std::max(1 - y * y, 0.0f));
        return {level.x, y, level.y};
    }

    Vec2 OnCircle()
    {
        const float angle = glm::radians(360 * Next());
        return {std::cos(angle), std::sin(angle)};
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
