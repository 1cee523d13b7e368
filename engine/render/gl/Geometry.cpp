#include "engine/render/gl/Geometry.h"

namespace brumvex::gl {

Geometry::Buffers::Buffers(const Triangles& triangles)
{
    using Vertex = Triangles::Vertex;
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(triangles.vertices).size_bytes(), triangles.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(triangles.indices).size_bytes(), triangles.indices.data(),
                 GL_STATIC_DRAW);
    Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

Geometry::Geometry(const Triangles& triangles, bool withHull)
    : _indexCount(static_cast<int>(triangles.indices.size())), _surface(triangles)
{
    if (withHull)
        _hull.emplace(triangles.Welded());
}

void Geometry::Bind(bool hull) const
{
    glBindVertexArray(hull && _hull ? _hull->array : _surface.array);
}

void Geometry::Draw(int instances) const
{
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, instances);
}

} // namespace brumvex::gl
