#pragma once

#include "engine/render/Triangles.h"
#include "engine/render/gl/Objects.h"

#include <optional>

namespace brumvex::gl {

/// Triangles on the graphics card.
class Geometry {
public:
    /// Shadows and outlines are drawn from a welded copy, which scenery can do without.
    Geometry(const Triangles& triangles, bool withHull);

    int TriangleCount() const { return _indexCount / 3; }

    /// Binds the vertex array of the surface or of the hull. Attributes 0 to 2 are position, normal and colour.
    void Bind(bool hull) const;
    void Draw(int instances) const;

private:
    struct Buffers {
        explicit Buffers(const Triangles& triangles);

        Name array{Kind::VertexArray};
        Name vertices{Kind::Buffer};
        Name indices{Kind::Buffer};
    };

    int _indexCount;
    Buffers _surface;
    std::optional<Buffers> _hull;
};

} // namespace brumvex::gl
