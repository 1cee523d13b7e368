#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>

namespace brumvex {

/// What Screen and the window share: `Service<ScreenState>()`. For engine/platform only.
struct ScreenState {
    int width = 1280;
    int height = 720;
    bool fullscreen = false; ///< As the game wants it; the window follows
    std::optional<glm::ivec2> requestedSize;
    bool hasWindow = false;
    float frameRate = 0;
    std::string clipboard; ///< While there is no window
};

} // namespace brumvex
