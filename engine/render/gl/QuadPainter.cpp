/*
 * Uploads a quad list's vertices in one go and draws it batch by batch, switching program, texture
 * and clip between batches. The vertex array made in the constructor holds the attribute layout
 * and the index buffer, so Draw has to bind it before ReserveIndices fills that buffer. The index
 * pattern is the same for every list and is rebuilt only when a list outgrows it. Depth test and
 * blending are left to the caller, but the scissor test is always off after a list has been drawn.
 */
#include "engine/render/gl/QuadPainter.h"

#include "engine/render/Graphics.h"
#include "engine/render/QuadList.h"
#include "engine/render/gl/Shaders.h"

#include <bit>

namespace brumvex::gl {
namespace {

constexpr std::string_view kTexturedFeature[] = {"TEXTURED"};
// Two triangles share the diagonal from corner 0 to 2, so the four vertices of a quad must go
// round its edge in order.
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

void SetClip(const std::optional<QuadList::Clip>& clip)
{
    if (!clip)
        return glDisable(GL_SCISSOR_TEST);
    // Rounds both edges and then subtracts, so that clips sharing an edge meet without a gap: 10.4
    // to 20.6 becomes corner 10, size 11. An inverted clip gets size 0 and hides everything, as
    // glScissor rejects negative sizes.
    const glm::ivec2 corner = glm::round(clip->min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

QuadPainter::QuadPainter()
    : _plain(kQuadShader.vertex, kQuadShader.fragment),
      _textured(kQuadShader.vertex, kQuadShader.fragment, kTexturedFeature)
{
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    Attribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, color));
}

void QuadPainter::Prepare(const QuadList& quads)
{
    for (const QuadList::Batch& batch : quads.Batches()) {
        if (batch.texture)
            batch.texture->Prepare();
    }
}

void QuadPainter::Draw(const QuadList& quads, const Mat4& viewProjection)
{
    if (quads.Empty())
        return;
    glBindVertexArray(_array);
    ReserveIndices(quads.Vertices().size() / 4);
    // Unlike the index buffer, this binding is not part of the vertex array, so it is set again
    // before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, quads.Vertices().size_bytes(), quads.Vertices().data(), GL_STREAM_DRAW);
    for (Program* program : {&_plain, &_textured}) {
        program->Use();
        program->Set("viewProjection", viewProjection);
    }

    DrawStatistics& statistics = DrawStatistics::Instance();
    for (const QuadList::Batch& batch : quads.Batches()) {
        (batch.texture ? _textured : _plain).Use();
        if (batch.texture)
            glBindTexture(GL_TEXTURE_2D, batch.texture->Prepare());
        SetClip(batch.clip);
        // The offset is in bytes: with 24 per quad, a batch from quad 3 starts at byte 72, where
        // the indices begin at 12.
        glDrawElements(GL_TRIANGLES, batch.quadCount * std::size(kQuadIndices), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstQuad * sizeof kQuadIndices));
        ++statistics.drawCalls;
        statistics.quads += batch.quadCount;
    }
    // A scissor left on would also cut later clears and blits.
    SetClip(std::nullopt);
}

void QuadPainter::ReserveIndices(std::size_t quadCount)
{
    if (quadCount <= _indexedQuads)
        return;
    // Rounding up to a power of two, such as 5 to 8, keeps a slowly growing list from rebuilding
    // the buffer each time. Quad 2 gets 8, 9, 10, 8, 10, 11.
    _indexedQuads = std::bit_ceil(quadCount);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < _indexedQuads; ++quad) {
        for (const std::uint32_t corner : kQuadIndices)
            indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

} // namespace brumvex::gl
