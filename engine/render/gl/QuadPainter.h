#pragma once

#include "engine/render/gl/Objects.h"

namespace brumvex {
class QuadList;
}

namespace brumvex::gl {

/// Draws quad lists, with whatever depth test and blending are set.
class QuadPainter {
public:
    QuadPainter();

    /// Makes a list's textures. That may draw icons, so it comes before any state is set for the list.
    static void Prepare(const QuadList& quads);

    void Draw(const QuadList& quads, const Mat4& viewProjection);

private:
    void ReserveIndices(std::size_t quadCount);

    Program _plain;
    Program _textured;
    Name _array{Kind::VertexArray};
    Name _vertices{Kind::Buffer};
    Name _indices{Kind::Buffer};
    std::size_t _indexedQuads = 0;
};

} // namespace brumvex::gl
