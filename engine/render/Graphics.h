#pragma once

#include "engine/render/Texture.h"

namespace brumvex {

/// What the player can trade for speed. A change shows in the next frame.
struct GraphicsSettings {
    float renderScale = 0.9f; ///< The world's share of the screen's width and height; the interface is at full size
    bool shadows = true;
    bool outlines = true;
    bool secondThread = true; ///< Where the processor draws, a second thread sets up a share of the solid world

    static GraphicsSettings& Instance();
};

/// What the world's last frame took.
struct DrawStatistics {
    int triangles = 0;       ///< Of the meshes in view, counted once
    int sharedTriangles = 0; ///< Of those, what the second thread set up
    int quads = 0;
    int drawCalls = 0;

    static DrawStatistics& Instance();
};

/// For programs without a window. The first call of any of these makes a graphics context, or throws one sentence that
/// says why it cannot.
namespace Offscreen {

/// Draws the current frame, interface included, at the size of the Screen, and waits until it is finished.
void Draw();

/// Draws the current frame and returns it: `Offscreen::Capture().Save("shot.png")`.
Picture Capture();

/// Only makes the context.
void Open();

} // namespace Offscreen
} // namespace brumvex
