#include "engine/render/gl/SolidHelper.h"

#include "engine/render/gl/Shaders.h"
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

/// Makes a texture of `size` anew, or the first time.
void Fit(GLuint& texture, glm::ivec2 size, GLenum format, GLenum layout, GLenum type)
{
    if (texture != 0)
        glDeleteTextures(1, &texture);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, layout, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

} // namespace

std::unique_ptr<SolidHelper> SolidHelper::Make()
{
    if (!epoxy_has_egl())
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
    : _display(display), _context(context), _merge(kDepthMergeShader.vertex, kDepthMergeShader.fragment)
{
    _merge.Use();
    _merge.SetUnit("depth", 1);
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
        if (_busy)
            Finish();
        {
            const std::scoped_lock lock(_mutex);
            _quits = true;
        }
        _changed.notify_all();
        _thread.join();
    }
    eglDestroyContext(_display, _context);
}

void SolidHelper::Start(const MeshQueue& queue, Share share, const MeshPainter& painter, glm::ivec2 size)
{
    // Outlines swell past their boxes by up to two of their widths.
    const int margin = static_cast<int>(std::ceil(2 * share.outline * size.y)) + 2;
    const glm::ivec2 low = glm::ivec2(glm::floor((Vec2(share.area) + 1.0f) / 2.0f * Vec2(size))) - margin;
    const glm::ivec2 high =
        glm::ivec2(glm::ceil((Vec2(share.area.z, share.area.w) + 1.0f) / 2.0f * Vec2(size))) + margin;
    _area = glm::ivec4(glm::max(low, 0), glm::max(glm::min(high, size) - glm::max(low, 0), 0));
    Job job{
        &queue, std::move(share), &painter, size, _area, Time::Now(), glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)};
    // The fence must reach the driver before another context can wait for it.
    glFlush();
    {
        const std::scoped_lock lock(_mutex);
        _job = std::move(job);
        _busy = true;
    }
    _changed.notify_all();
}

void SolidHelper::Finish()
{
    GLsync drawn = nullptr;
    std::exception_ptr failure;
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _done; });
        _done = false;
        drawn = std::exchange(_drawn, nullptr);
        failure = std::exchange(_failure, nullptr);
        _busy = false;
    }
    if (failure)
        std::rethrow_exception(failure);

    DrawStatistics& statistics = DrawStatistics::Instance();
    statistics.sharedTriangles += _statistics.triangles;
    statistics.triangles += std::exchange(_statistics.triangles, 0);
    statistics.drawCalls += std::exchange(_statistics.drawCalls, 0);

    // Each context hands its pictures to the rasteriser on its own, so only the processor's wait orders them.
    if (drawn) {
        glClientWaitSync(drawn, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(drawn);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(_area.x, _area.y, _area.z, _area.w);
    _merge.Use();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _picture);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
}

void SolidHelper::Run()
{
    MeshPainter painter(true, _statistics);
    GLuint array = 0;
    GLuint framebuffer = 0;
    glGenVertexArrays(1, &array);
    glGenFramebuffers(1, &framebuffer);
    glm::ivec2 size{};

    for (;;) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _job || _quits; });
        if (_quits)
            break;
        Job job = std::move(*_job);
        _job.reset();
        lock.unlock();

        std::exception_ptr failure;
        GLsync drawn = nullptr;
        try {
            glBindVertexArray(array);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            if (job.size != size) {
                size = job.size;
                Fit(_picture, size, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
                Fit(_depth, size, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
                glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
                glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
            }
            glViewport(0, 0, size.x, size.y);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
            // Only its share's area is cleared, drawn and laid over the frame's picture.
            const glm::ivec4 area = job.area;
            glEnable(GL_SCISSOR_TEST);
            glScissor(area.x, area.y, area.z, area.w);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            // Its shadow map, and the meshes made for this frame, must be ready before this context reads them.
            glClientWaitSync(job.ready, 0, GL_TIMEOUT_IGNORED);
            painter.Follow(*job.shadowsFrom, job.now);
            painter.DrawSolid(*job.queue, job.share.solid);
            if (!job.share.outlined.empty())
                painter.DrawOutlines(*job.queue, job.share.outline, job.share.outlined);
            glDisable(GL_SCISSOR_TEST);
            drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            glFlush();
            if (!drawn)
                glFinish();
        } catch (...) {
            failure = std::current_exception();
        }

        lock.lock();
        glDeleteSync(job.ready);
        _done = true;
        _drawn = drawn;
        _failure = failure;
        lock.unlock();
        _changed.notify_all();
    }

    glDeleteTextures(1, &_picture);
    glDeleteTextures(1, &_depth);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteVertexArrays(1, &array);
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

} // namespace brumvex::gl
