#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace brumvex {

/// A seedable stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// Without `max`; `min` if they are equal.
    int Range(int min, int max);
    /// With `max`.
    float Range(float min, float max);
    /// Within 0..1.
    float Value() { return Range(0.0f, 1.0f); }
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 Direction();
    Quat Rotation();

private:
    std::uint64_t _state;
};

/// The running engine's one stream, for everything that decides play. Looks and sounds keep streams of their own.
namespace Random {

RandomStream& Stream();
void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

/// An index into a list of that size; an `Error` if it is empty.
std::size_t Index(std::size_t size);

template <class List>
decltype(auto) Pick(List& list)
{
    return list[Index(std::size(list))];
}

template <class List>
void Shuffle(List& list)
{
    for (std::size_t left = std::size(list); left > 1; --left)
        std::swap(list[left - 1], list[Index(left)]);
}

} // namespace Random
} // namespace brumvex
