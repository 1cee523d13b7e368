#include "engine/render/gl/SolidHelper.h"

#include "engine/scene/Time.h"

#include <epoxy/egl.h>

#include <future>

namespace brumvex::gl {
namespace {

/// The config of a context, or none for one made without.
std::optional<EGLConfig> ConfigOf(EGLDisplay display, EGLContext context)
{
    EGLint id = 0;
    if (!eglQueryContext(display, context, EGL_CONFIG_ID, &id) || id == 0)
        return epoxy_has_egl_extension(display, "EGL_KHR_no_config_context") ? std::optional(EGL_NO_CONFIG_KHR)
                                                                             : std::nullopt;
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found != 1)
        return std::nullopt;
    return config;
}

} // namespace

std::unique_ptr<SolidHelper> SolidHelper::Make()
{
    // It relies on the rasteriser that all the display's contexts hand their pictures to, which fills them one after
    // another in the order they came: a picture handed over after another is drawn over what that one drew.
    if (!epoxy_has_egl() || !std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
                                 .starts_with("llvmpipe"))
        return nullptr;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLContext frames = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || frames == EGL_NO_CONTEXT ||
        !epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context"))
        return nullptr;
    const std::optional<EGLConfig> config = ConfigOf(display, frames);
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = config ? eglCreateContext(display, *config, frames, kVersion) : EGL_NO_CONTEXT;
    if (context == EGL_NO_CONTEXT)
        return nullptr;
    std::unique_ptr<SolidHelper> helper(new SolidHelper(display, context));
    return helper->_thread.joinable() ? std::move(helper) : nullptr;
}

SolidHelper::SolidHelper(void* display, void* context)
    : _display(display), _context(context)
{
    std::promise<bool> started;
    std::future<bool> isCurrent = started.get_future();
    std::jthread thread([this, &started, unused = UnusedList()] {
        UseUnusedList(unused);
        eglBindAPI(EGL_OPENGL_ES_API);
        const bool current = eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
        started.set_value(current);
        if (current)
            Run();
        UseUnusedList(nullptr);
    });
    if (isCurrent.get())
        _thread = std::move(thread);
}

SolidHelper::~SolidHelper()
{
    if (_thread.joinable()) {
        // A job under way ends first, without waiting for a shadow map that this side will not draw.
        {
            const std::scoped_lock lock(_mutex);
            _quits = true;
        }
        _changed.notify_all();
        _thread.join();
    }
    eglDestroyContext(_display, _context);
}

void SolidHelper::Start(const MeshQueue& queue, Share share, const MeshPainter& painter, const Target& target)
{
    Job job{&queue, std::move(share), &painter, target.Texture(), target.DepthBuffer(), target.Size(), Time::Now()};
    // What this context has drawn so far, the target's clears, goes to the rasteriser before the share does.
    glFlush();
    {
        const std::scoped_lock lock(_mutex);
        _job = std::move(job);
        _busy = true;
        _shadowsDrawn = false;
        _solidDrawn = false;
        _started = Clock::now();
    }
    _changed.notify_all();
}

void SolidHelper::ShadowsDrawn()
{
    glFlush();
    {
        const std::scoped_lock lock(_mutex);
        _shadowsDrawn = true;
    }
    _changed.notify_all();
}

void SolidHelper::SolidDrawn()
{
    glFlush();
    {
        const std::scoped_lock lock(_mutex);
        _solidDrawn = true;
    }
    _changed.notify_all();
}

void SolidHelper::Finish()
{
    std::exception_ptr failure;
    {
        std::unique_lock lock(_mutex);
        const Clock::time_point ended = Clock::now();
        _changed.wait(lock, [&] { return _done; });
        _done = false;
        failure = std::exchange(_failure, nullptr);
        _busy = false;
        // The line moves by half the difference of the two sides' times, as a part of both together: about what it
        // takes them to meet, as time goes with triangles. It moves by a tenth at most, and each side keeps a tenth.
        const float main = std::chrono::duration<float>(ended - _started).count();
        const float helper = std::chrono::duration<float>(_ended - _started).count();
        if (main + helper > 0)
            _second = std::clamp(_second + std::clamp((main - helper) / (main + helper) / 2, -0.1f, 0.1f), 0.1f, 0.9f);
    }
    if (failure)
        std::rethrow_exception(failure);

    DrawStatistics& statistics = DrawStatistics::Instance();
    statistics.sharedTriangles += _statistics.triangles;
    statistics.triangles += std::exchange(_statistics.triangles, 0);
    statistics.drawCalls += std::exchange(_statistics.drawCalls, 0);
}

void SolidHelper::Run()
{
    MeshPainter painter(true, _statistics);
    GLuint array = 0;
    GLuint framebuffer = 0;
    glGenVertexArrays(1, &array);
    glGenFramebuffers(1, &framebuffer);

    for (;;) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _job || _quits; });
        if (_quits)
            break;
        Job job = std::move(*_job);
        _job.reset();
        lock.unlock();

        std::exception_ptr failure;
        try {
            glBindVertexArray(array);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            // Attached at each job: the frame's context makes its target anew when the size changes.
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, job.color, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, job.depth);
            glViewport(0, 0, job.size.x, job.size.y);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
            if (job.share.outline > 0) {
                painter.DrawOutlines(*job.queue, job.share.outline);
                glFlush();
            }
            lock.lock();
            _changed.wait(lock, [&] { return _shadowsDrawn || _quits; });
            lock.unlock();
            painter.Follow(*job.shadowsFrom, job.now);
            painter.DrawSolid(*job.queue, job.share.solid);
            lock.lock();
            _ended = Clock::now();
            _changed.wait(lock, [&] { return _solidDrawn || _quits; });
            lock.unlock();
            glFlush();
        } catch (...) {
            failure = std::current_exception();
        }

        lock.lock();
        _done = true;
        if (failure)
            _ended = Clock::now();
        _failure = failure;
        lock.unlock();
        _changed.notify_all();
    }

    glDeleteFramebuffers(1, &framebuffer);
    glDeleteVertexArrays(1, &array);
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

} // namespace brumvex::gl
