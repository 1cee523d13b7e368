#pragma once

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
    MeshPainter();

    /// Fills the shadow map for the passes that follow.
    void DrawShadows(const MeshQueue& queue);

    void DrawSolid(const MeshQueue& queue);
    void DrawOutlines(const MeshQueue& queue, float shareOfHeight);
    void DrawBlended(const MeshQueue& queue);

private:
    using Item = MeshQueue::Item;
    using Items = std::vector<const Item*>;

    void DrawSurfaces(const MeshQueue& queue, const Items& items);

    /// Draws each run of items that differ only in their instance, after calling `prepare` with its first.
    void DrawRuns(const Items& items, Geometry::Part part, const std::function<void(const Item&)>& prepare = {});

    Program& SurfaceProgram(const Item& item);
    void SetScene(Program& program, const MeshQueue& queue) const;

    struct Shadows {
        Mat4 fromWorld; ///< To texture coordinates and depth
        float texelSize;
    };

    std::map<std::vector<std::string_view>, Program> _surfacePrograms; ///< By their features
    Program _shadowProgram;
    Program _outlineProgram;
    Name _instances{Kind::Buffer};
    std::unique_ptr<Target> _shadowMap;
    std::optional<Shadows> _shadows;
};

} // namespace brumvex::gl
