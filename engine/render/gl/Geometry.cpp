#include "engine/render/gl/Geometry.h"

namespace brumvex::gl {
namespace {

/// Finer detail than this does not show in the shadow map, whose texels are about this wide, units.
constexpr float kShadowDetail = 0.15f;

/// Smaller things keep their whole shape in their shadows, in widths of that detail.
constexpr float kSimplifyFrom = 4;

/// Below this share of the triangles left over, simplifying is worth an extra copy.
constexpr float kWorthSimplifying = 0.75f;

/// The largest side of the box round the corners in use.
float Size(const Triangles& triangles)
{
    if (triangles.indices.empty())
        return 0;
    Vec3 low = triangles.vertices[triangles.indices.front()].position;
    Vec3 high = low;
    for (const std::uint32_t index : triangles.indices) {
        low = glm::min(low, triangles.vertices[index].position);
        high = glm::max(high, triangles.vertices[index].position);
    }
    const Vec3 size = high - low;
    return std::max({size.x, size.y, size.z});
}

/// The first `count` triangles, with only the corners that they use.
Triangles FirstOf(const Triangles& triangles, std::size_t count)
{
    Triangles first;
    std::vector<std::uint32_t> renumbered(triangles.vertices.size(), UINT32_MAX);
    for (const std::uint32_t index : std::span(triangles.indices).first(3 * count)) {
        if (renumbered[index] == UINT32_MAX) {
            renumbered[index] = static_cast<std::uint32_t>(first.vertices.size());
            first.vertices.push_back(triangles.vertices[index]);
        }
        first.indices.push_back(renumbered[index]);
    }
    return first;
}

} // namespace

Geometry::Buffers::Buffers(const Triangles& triangles) : indexCount(static_cast<int>(triangles.indices.size()))
{
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(triangles.vertices).size_bytes(), triangles.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(triangles.indices).size_bytes(), triangles.indices.data(),
                 GL_STATIC_DRAW);
    Feed();
}

void Geometry::Buffers::Feed() const
{
    using Vertex = Triangles::Vertex;
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

Geometry::Geometry(const Triangles& triangles, bool withHull, std::size_t inked) : _surface(triangles)
{
    if (!withHull)
        return;
    const Triangles welded = triangles.Welded();
    _hull.emplace(welded);
    if (inked < triangles.indices.size() / 3)
        _outline.emplace(FirstOf(triangles, inked).Welded());
    if (Size(welded) < kSimplifyFrom * kShadowDetail)
        return;
    // Software rasterisers pay for each triangle, however small, and a shadow pass draws every caster once more.
    const Triangles simpler = welded.Simplified(kShadowDetail);
    const auto left = static_cast<float>(simpler.indices.size()) / static_cast<float>(welded.indices.size());
    if (!simpler.indices.empty() && left < kWorthSimplifying && Size(simpler) > Size(welded) - 2 * kShadowDetail)
        _shadow.emplace(simpler);
}

const Geometry::Buffers& Geometry::Of(Part part) const
{
    if (part == Part::Shadow && _shadow)
        return *_shadow;
    if (part == Part::Hull && _outline)
        return *_outline;
    return part != Part::Surface && _hull ? *_hull : _surface;
}

void Geometry::Bind(Part part) const
{
    glBindVertexArray(Of(part).array);
}

void Geometry::Feed(Part part) const
{
    Of(part).Feed();
}

void Geometry::Draw(Part part, int instances) const
{
    glDrawElementsInstanced(GL_TRIANGLES, Of(part).indexCount, GL_UNSIGNED_INT, nullptr, instances);
}

} // namespace brumvex::gl
