/*
 * Holds the shared graphics settings and frame counts, and draws frames without a window. The
 * first offscreen call builds one EGL context, and its constructor throws if that cannot be done.
 * A draw fits a colour target to the Screen, binds and clears it, and runs the engine's own draw;
 * a capture does the same and then reads the pixels back.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Screen.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Engine.h"

#include <epoxy/egl.h>

namespace brumvex {
namespace {

/// A context with no window, and a framebuffer in the window's place.
class OffscreenContext {
public:
    OffscreenContext()
    {
        constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // Extensions are asked for with no display, because none exists yet.
        if (epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
            _display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // The display must be initialised and the API bound before the context is made. A failure
        // at any step leaves _context empty, so the one throw below covers them all.
        if (_display && eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
        if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
            throw Error("Nothing can be drawn, because this machine offers no OpenGL ES 3 without a window.");
    }

    ~OffscreenContext()
    {
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

    void Draw()
    {
        gl::Target::Fit(_screen, Screen::Size(), gl::Target::Layout::Color);
        _screen->Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Engine::Current().Draw();
        glFinish();
    }

private:
    EGLDisplay _display = EGL_NO_DISPLAY;
    EGLContext _context = EGL_NO_CONTEXT;
    std::unique_ptr<gl::Target> _screen;
};

} // namespace

GraphicsSettings& GraphicsSettings::Instance()
{
    return Service<GraphicsSettings>();
}

DrawStatistics& DrawStatistics::Instance()
{
    return Service<DrawStatistics>();
}

void Offscreen::Open()
{
    Service<OffscreenContext>();
}

void Offscreen::Draw()
{
    Service<OffscreenContext>().Draw();
}

Picture Offscreen::Capture()
{
    Draw();
    return gl::Renderer::ReadPixels(Screen::Size());
}

} // namespace brumvex
