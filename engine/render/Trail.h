#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace brumvex {

/// What trails and lines share: a band through points.
class Ribbon : public QuadRenderer {
public:
    Sprite sprite; ///< Its middle column gives the band's cross-section; without one the edges are hard
    float width = 0.3f;
    Curve widths = Curve::Constant(1); ///< Multiplies the width, from the head to the tail
    Gradient colors;                   ///< From the head to the tail
    float glow = 0;                    ///< From 0 (covers what lies behind) to 1 (adds its light)
    bool flat = false;                 ///< Lies level, like a skid mark, instead of facing the camera

    FIELDS(Ribbon, sprite, width, widths, colors, glow, flat)

protected:
    struct Knot {
        Vec3 position;
        float along; ///< 0 at the head, 1 at the tail
    };
    void AddBand(QuadList& quads, const Viewpoint& view, std::span<const Knot> knots) const;
};

/// Leaves a fading band behind its object. Switching the object off clears it.
class Trail : public Ribbon {
public:
    bool emitting = true;     ///< Off leaves a gap, and lets the rest fade
    float time = 1;           ///< Seconds until a piece is gone
    float minDistance = 0.4f; ///< Units between its points

    FIELDS(Trail, emitting, time, minDistance)

    /// Forgets what it has left so far; call it after a teleport.
    void Clear();

    void AddQuads(QuadList& quads, const Viewpoint& view) const override;

private:
    void OnLateFrame() override;
    void OnDisable() override;

    struct Point {
        Vec3 position;
        double time;
        bool startsBand;
    };
    /// Oldest first, from `_oldest` on. The room of faded points is reused, so a trail that keeps its length takes no
    /// more memory once it has reached it.
    std::vector<Point> _points;
    std::size_t _oldest = 0;
    bool _wasEmitting = false;
};

/// A band through given points: a beam, a rope or, with jitter, an electric arc.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = false; ///< Whether the points ignore the object's transform
    float jitter = 0;        ///< Units by which it zigzags between its points, anew twenty times a second

    FIELDS(LineRenderer, points, worldSpace, jitter)

    void AddQuads(QuadList& quads, const Viewpoint& view) const override;
};

} // namespace brumvex
