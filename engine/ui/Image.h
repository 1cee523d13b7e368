#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace brumvex {

/// Where a partly filled image begins.
ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// Shows a sprite, tinted by `color`. One that has a border is drawn as nine slices.
class Image : public Graphic {
public:
    Sprite sprite;  ///< Without one it is a plain rectangle
    float fill = 1; ///< The share that shows
    FillFrom fillFrom = FillFrom::Left;
    float fillAngle = 0;     ///< Where a round fill begins, in degrees clockwise from the top
    bool keepAspect = false; ///< Fits inside the rectangle without being squeezed
    bool cover = false;      ///< Fills the rectangle without being squeezed, and is cut off
    float borderScale = 1;   ///< Thins or thickens the nine-slice border
    float glow = 0;          ///< From 0 (covers what lies behind) to 1 (adds its light)

    FIELDS(Image, sprite, fill, fillFrom, fillAngle, keepAspect, cover, borderScale, glow)

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Paint(Painter& painter) override;
};

} // namespace brumvex
