#pragma once

#include "engine/render/Triangles.h"
#include "engine/render/gl/Objects.h"

#include <cstdint>
#include <optional>

namespace brumvex::gl {

/// Triangles on the graphics card.
class Geometry {
public:
    /// What a pass draws of it.
    enum class Part {
        Surface,
        Hull,   ///< A welded copy that can swell into an outline
        Shadow, ///< The whole shape welded, without detail that its shadow would not show
    };

    /// Shadows and outlines are drawn from a welded copy, which scenery can do without. The outline swells only the
    /// first `inked` triangles, where the others are details that its ink would not show.
    Geometry(const Triangles& triangles, bool withHull, std::size_t inked = SIZE_MAX);

    /// Of the surface, which statistics count.
    int TriangleCount() const { return _surface.indexCount / 3; }

    /// Binds the vertex array of a part. Attributes 0 to 2 are position, normal and colour.
    void Bind(Part part) const;
    /// Points the bound vertex array at a part, for a context that shares the buffers but not the arrays.
    void Feed(Part part) const;
    void Draw(Part part, int instances) const;

private:
    struct Buffers {
        explicit Buffers(const Triangles& triangles);
        void Feed() const;

        Name array{Kind::VertexArray};
        Name vertices{Kind::Buffer};
        Name indices{Kind::Buffer};
        int indexCount;
    };

    Buffers _surface;
    std::optional<Buffers> _hull;
    std::optional<Buffers> _shadow;
    std::optional<Buffers> _outline; ///< Fewer triangles than the hull

    const Buffers& Of(Part part) const;
};

} // namespace brumvex::gl
