#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Objects.h"

#include <functional>
#include <map>
#include <optional>

namespace brumvex::gl {

/// Draws a queue of meshes, pass by pass. Equal meshes go in one call.
class MeshPainter {
public:
    using Item = MeshQueue::Item;
    using Items = std::vector<const Item*>;

    /// One that `feedsArrays` points a vertex array of its own at each mesh, for a context that shares the meshes'
    /// buffers but not their vertex arrays. It counts what it draws into `statistics`.
    explicit MeshPainter(bool feedsArrays = false, DrawStatistics& statistics = DrawStatistics::Instance());

    /// Fills the shadow map for the passes that follow.
    void DrawShadows(const MeshQueue& queue);
    /// Draws from now on as `painter` does, with the shadows it drew last, and at the time `now`: from a context that
    /// shares its objects, on a thread that leaves the engine's services alone.
    void Follow(const MeshPainter& painter, float now);

    void DrawSolid(const MeshQueue& queue);
    /// Some of the solid items, in runs.
    void DrawSolid(const MeshQueue& queue, const Items& items);
    /// The solid items in two shares, in runs: those left of a line across the screen, and those right of it, with
    /// about `second` of the triangles (0 to 1) on the right.
    static std::array<Items, 2> Share(const MeshQueue& queue, float second = 0.5f);

    void DrawOutlines(const MeshQueue& queue, float shareOfHeight);
    /// Some of the outlined items, in runs.
    void DrawOutlines(const MeshQueue& queue, float shareOfHeight, const Items& items);
    void DrawBlended(const MeshQueue& queue);

private:
    void DrawSurfaces(const MeshQueue& queue, const Items& items);

    /// Draws each run of items that differ only in their instance, after calling `prepare` with its first.
    void DrawRuns(const Items& items, Geometry::Part part, const std::function<void(const Item&)>& prepare = {});

    Program& SurfaceProgram(const Item& item);
    void SetScene(Program& program, const MeshQueue& queue) const;

    struct Shadows {
        Mat4 fromWorld; ///< To texture coordinates and depth
        float texelSize;
    };

    const bool _feedsArrays;
    DrawStatistics& _statistics;
    std::map<std::vector<std::string_view>, Program> _surfacePrograms; ///< By their features
    Program _shadowProgram;
    Program _outlineProgram;
    Name _instances{Kind::Buffer};
    std::unique_ptr<Target> _shadowMap;
    std::optional<Shadows> _shadows;
    GLuint _shadowTexture = 0; ///< This painter's map, or the one it takes its shadows from
    std::optional<float> _now; ///< Instead of the engine's clock
};

} // namespace brumvex::gl
