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
/// solid world in about half the time. The two pictures meet by depth, as if one had drawn them.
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
        float outline = 0;       ///< The outlines' width, as a share of the height
        Vec4 area{-1, -1, 1, 1}; ///< Where its boxes lie on the screen: their corners, from -1 to 1
    };

    /// Starts drawing a share of `queue` into a picture of `size`, with the shadows that `painter` has drawn. The
    /// queue must stay as it is until Finish.
    void Start(const MeshQueue& queue, Share share, const MeshPainter& painter, glm::ivec2 size);

    /// Waits for that picture and lays it over the bound target where it is nearer, within the share's area.
    void Finish();

private:
    struct Job {
        const MeshQueue* queue = nullptr;
        Share share;
        const MeshPainter* shadowsFrom = nullptr;
        glm::ivec2 size{};
        glm::ivec4 area{}; ///< In pixels
        float now = 0;
        GLsync ready = nullptr; ///< When the frame's context has drawn what the job reads
    };

    SolidHelper(void* display, void* context);
    void Run();

    void* _display;
    void* _context;
    Program _merge;
    Name _noVertices{Kind::VertexArray};

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<Job> _job;     ///< Waiting for the thread
    bool _busy = false;          ///< A job is started and not finished
    bool _done = false;          ///< The thread has drawn its share, or failed to
    GLsync _drawn = nullptr;     ///< When the rasteriser has filled it
    std::exception_ptr _failure; ///< Or this, if it could not draw it
    GLuint _picture = 0;         ///< The thread's colour and depth textures, which both contexts see
    GLuint _depth = 0;
    glm::ivec4 _area{}; ///< The pixels that the job under way covers: its corner, width and height
    DrawStatistics _statistics;
    bool _quits = false;
    std::jthread _thread;
};

} // namespace brumvex::gl
