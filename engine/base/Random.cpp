/*
 * Turns a 64-bit state into whole numbers, floats, points and rotations. Every draw advances that
 * state, so a seed repeats its results only while the calls keep their order. The functions of
 * `Random` share one stream held as a service, so they need a running engine.
 */
#include "engine/base/Random.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"

namespace brumvex {

// The standard distributions differ between libraries, and a seed must give the same run everywhere.
std::uint64_t RandomStream::Next()
{
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max)
{
    // Held in 64 bits, since max - min can overflow an int. Range(5, 2) has span -3 and offset
    // 0..2, so it gives 5, 4 or 3.
    const std::int64_t span = std::int64_t(max) - min;
    if (span == 0)
        return min;
    const auto offset = std::int64_t(Next() % std::uint64_t(std::abs(span)));
    return int(span > 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max)
{
    constexpr float kLargest = (1 << 24) - 1;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1 and reaches max.
    return std::lerp(min, max, float(Next() >> 40) / kLargest);
}

Vec2 RandomStream::InsideCircle()
{
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideSphere()
{
    const Vec3 direction = Direction();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::Direction()
{
    // Equal slices of height cover equal areas of a sphere, so directions come out even.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation()
{
    const Quat facing = LookRotation(Direction());
    return Normalized(facing * AngleAxis(Range(0.0f, 360.0f), kForward));
}

RandomStream& Random::Stream()
{
    return Service<RandomStream>();
}

void Random::Seed(std::uint64_t seed)
{
    Stream() = RandomStream(seed);
}

int Random::Range(int min, int max)
{
    return Stream().Range(min, max);
}

float Random::Range(float min, float max)
{
    return Stream().Range(min, max);
}

float Random::Value()
{
    return Stream().Value();
}

std::size_t Random::Index(std::size_t size)
{
    if (size == 0)
        throw Error("Picked from an empty list");
    return Stream().Next() % size;
}

} // namespace brumvex
