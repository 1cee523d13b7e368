#pragma once

#include "engine/base/Random.h"
#include "engine/platform/Input.h"

#include <set>

namespace brumvex {

/// Hammers on the keys, the pointer and the window's focus at random, to shake out what no sensible player would do.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    /// Once a frame.
    void Act();
    /// Releases whatever it holds.
    void LetGo();

private:
    void ToggleKey();
    void PressPointer();
    void MovePointer();

    RandomStream _random;
    std::set<Key> _held;
    Vec2 _pointer{};
    Vec2 _dragStep{};
    int _framesUntilRelease = 0;
};

} // namespace brumvex
