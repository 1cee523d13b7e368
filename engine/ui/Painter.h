#pragma once

#include "engine/base/Math.h"

#include <array>
#include <optional>

namespace brumvex {

class QuadList;
class Sprite;
class Texture;
class Widget;

/// The upright rectangle around one that a matrix has moved.
Rect BoundsOf(const Rect& rect, const Mat4& matrix);
/// Its size is negative along an axis where the two do not meet.
Rect Overlap(const Rect& a, const Rect& b);
/// The point of the x-y plane that the matrix takes to a pixel; none if it flattens the plane.
std::optional<Vec2> Unproject(Vec2 pixel, const Mat4& matrix);

/// How a widget is shown, with all that those above it have to say worked in.
struct Appearance {
    Widget* widget = nullptr;
    Mat4 matrix{1}; ///< From its own space to pixels, or to the world
    Color tint = kWhite;
    std::optional<Rect> clip; ///< Pixels
    int order = 0;
    bool catchesPointer = true;
    bool interactable = true;

    // These are not handed down.
    float swell = 1;                 ///< Scales it about its middle, for the eye only
    float highlight = 0;             ///< How much light its image gains
    const Sprite* standIn = nullptr; ///< Replaces its image's sprite

    /// Cuts off what lies outside a rectangle of its own space.
    void ClipTo(const Rect& rect);
};

/// Turns a widget's shapes into quads.
class Painter {
public:
    /// `density` is the pixels that a unit is expected to take.
    Painter(QuadList& quads, const Appearance& appearance, float density, bool onScreen)
        : _quads(quads), _appearance(appearance), _density(density), _onScreen(onScreen)
    {}

    const Appearance& Look() const { return _appearance; }
    float Density() const { return _density; }
    /// The pixels that a unit does take.
    float ActualDensity() const;
    /// Moves a point of the widget onto a pixel's corner, if the widget is upright on the screen.
    Vec2 Snap(Vec2 point) const;

    /// `uv` belongs to the corners `min` and `max`. `slant` shifts the top edge to the right.
    void Fill(const Texture* texture, const Rect& rect, const Rect& uv, Color color, float glow = 0, float slant = 0);
    void Fill(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color,
              float glow = 0);

private:
    QuadList& _quads;
    const Appearance& _appearance;
    float _density;
    bool _onScreen;
};

} // namespace brumvex
