#pragma once

#include "engine/base/Math.h"
#include "engine/content/Fields.h"

namespace brumvex {

class Node;

/// A point or a span of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right. In YAML: `center`,
/// `left`, `top`, `top-left` and so on; `fill`; a strip `fill-top`, `fill-bottom`, `fill-left`, `fill-right`, `fill-x`
/// or `fill-y`; `[x, y]`; or `[left, bottom, right, top]`.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    FIELDS(Anchor, min, max)

    static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
    static constexpr Anchor Fill() { return {{0, 0}, {1, 1}}; }

    Vec2 Middle() const { return (min + max) * 0.5f; }
    /// Along x (0) or y (1).
    bool Stretches(int axis) const { return min[axis] != max[axis]; }

    void Load(const Node& node);
};

/// Space along the edges of a rectangle. In YAML: one number, `[x, y]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    FIELDS(Insets, left, top, right, bottom)

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    void Load(const Node& node);
};

} // namespace brumvex
