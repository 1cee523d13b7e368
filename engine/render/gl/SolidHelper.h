#pragma once

#include "engine/render/gl/MeshPainter.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace brumvex::gl {

/// A second context, on a thread of its own, that draws a share of the solid pass while the frame's context draws
/// the rest. A software rasteriser sets up every triangle on the thread that asks for it, so two threads set up the
/// solid world in about half the time. Both draw into the same target, which the depth test makes one picture.
class SolidHelper {
public:
    /// Nothing where the frame's context cannot share its objects with one on another thread.
    static std::unique_ptr<SolidHelper> Make();

    ~SolidHelper();
    SolidHelper(const SolidHelper&) = delete;
    SolidHelper& operator=(const SolidHelper&) = delete;

    /// Its share of a scene's meshes.
    struct Share {
        MeshPainter::Items solid;
        MeshPainter::Items outlined;
        float outline = 0; ///< The outlines' width, as a share of the height
    };

    /// Starts drawing a share of `queue` into `target`, with the shadows that `painter` has drawn. The queue must stay
    /// as it is until Finish.
    void Start(const MeshQueue& queue, Share share, const MeshPainter& painter, const Target& target);

    /// Waits until the share is handed to the rasteriser, so that what the frame's context draws from then on is
    /// filled after it.
    void Finish();

private:
    struct Job {
        const MeshQueue* queue = nullptr;
        Share share;
        const MeshPainter* shadowsFrom = nullptr;
        GLuint color = 0; ///< The target's colour texture and depth buffer, which both contexts see
        GLuint depth = 0;
        glm::ivec2 size{};
        float now = 0;
    };

    SolidHelper(void* display, void* context);
    void Run();

    void* _display;
    void* _context;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<Job> _job;     ///< Waiting for the thread
    bool _busy = false;          ///< A job is started and not finished
    bool _done = false;          ///< The thread has handed its share over, or failed to
    std::exception_ptr _failure; ///< Why it could not
    DrawStatistics _statistics;
    bool _quits = false;
    std::jthread _thread;
};

} // namespace brumvex::gl
