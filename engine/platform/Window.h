#pragma once

#include <string>

namespace brumvex {

class Engine;

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

/// Opens a window and runs the engine in it until the game quits, the window is closed or a signal ends it.
/// The logic runs at 60 frames per real second; a slow machine draws fewer of them. F11 or Alt+Enter fills the screen.
/// Returns the program's exit code: 1, after one sentence on standard error, without a display or OpenGL ES 3.
int RunInWindow(Engine& engine, const WindowOptions& options);

} // namespace brumvex
