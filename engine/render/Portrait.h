#pragma once

#include "engine/render/Texture.h"

#include <optional>

namespace brumvex {

class Camera;
class Model;

/// How a model sits for its picture. It fills the frame from any side.
struct PortraitOptions {
    int width = 256;
    int height = 256;
    float pitch = 24; ///< Degrees by which the camera looks down
    float yaw = 222;  ///< The way it looks; 180 is at the model's face
    float outline = 3.5f;        ///< Pixels
    std::optional<Color> ground; ///< A floor that takes the shadow; without one the background is transparent
};

/// These need a graphics context: call them while drawing, or after Offscreen::Open.
Picture DrawPortrait(const Model& model, const PortraitOptions& options);

/// What a camera sees, enabled or not, at the best quality and without the interface.
Picture DrawCameraView(const Camera& camera, int width, int height);

} // namespace brumvex
