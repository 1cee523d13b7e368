#pragma once

#include "engine/render/gl/MeshPainter.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace brumvex::gl {

/// A second context, on a thread of its own, that draws the outlines and a share of the solid pass while the frame's
/// context draws the shadow map and the rest. A software rasteriser sets up every triangle on the thread that asks for
/// it, so two threads set up the world in about half the time. Both draw into the same target, which the depth test
/// makes one picture.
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
        float outline = 0; ///< The width of all the outlines, as a share of the height, or 0 for none
    };

    /// Starts drawing a share of `queue` into `target`: the outlines, which read no shadows, at once, and the solid
    /// share once `painter` has drawn the shadow map. The queue must stay as it is until Finish.
    void Start(const MeshQueue& queue, Share share, const MeshPainter& painter, const Target& target);

    /// Hands the shadow map, drawn since Start, to the rasteriser, and lets the helper go on to its solid share.
    void ShadowsDrawn();
    /// Hands this context's solid share to the rasteriser; the helper hands over its own only then, so that where two
    /// surfaces meet at one depth the same one shows in every frame.
    void SolidDrawn();

    /// Waits until the share is handed to the rasteriser, so that what the frame's context draws from then on is
    /// filled after it.
    void Finish();

    /// The part of the solid triangles (0 to 1) to give it, so that both sides end at about the same time: each frame
    /// moves it by how much sooner one side ended than the other.
    float SecondShare() const { return _second; }

private:
    using Clock = std::chrono::steady_clock;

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
    bool _shadowsDrawn = false;
    bool _solidDrawn = false;
    Clock::time_point _started;
    Clock::time_point _ended; ///< When the helper had set up its share
    float _second = 0.5f;
    DrawStatistics _statistics;
    bool _quits = false;
    std::jthread _thread;
};

} // namespace brumvex::gl
