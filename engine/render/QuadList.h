#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brumvex {

class Sprite;
class Texture;

/// A corner of a quad. On the screen its position is in pixels from the bottom left, and z is 0.
struct QuadVertex {
    Vec3 position{};
    Vec2 uv{};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255}; ///< From PackColor
};

/// A colour as a vertex holds it. `glow` goes from 0 (covers what lies behind) to 1 (adds its light to it).
std::array<std::uint8_t, 4> PackColor(const Color& color, float glow = 0);

/// Textured quads, drawn in the order in which they were added. Neighbours with one texture and clip are drawn at once.
/// A null texture is plain white. Textures must live until the list has been drawn.
class QuadList {
public:
    /// The corners go round the quad, either way. For a triangle, repeat the last one.
    void Add(const Texture* texture, const std::array<QuadVertex, 4>& corners);

    /// A quad of one colour. The corners are bottom left, top left, top right, bottom right; so are Sprite::Uvs.
    void Add(const Texture* texture, const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs,
             const Color& color, float glow = 0);

    /// A whole sprite from `centre - right - up` to `centre + right + up`.
    void Add(const Sprite& sprite, Vec3 centre, Vec3 right, Vec3 up, const Color& color, float glow = 0);

    /// On the screen, confines what is added until the matching PopClip to these pixels. Clips nest.
    void PushClip(Vec2 min, Vec2 max);
    void PopClip();

    void Clear();
    bool Empty() const { return _vertices.empty(); }

    /// Draws over the whole picture, at full size. Call it in the DrawInterface or DrawOverlay phase.
    void DrawOnScreen() const;

    struct Clip {
        Vec2 min, max;
        bool operator==(const Clip&) const = default;
    };
    struct Batch {
        const Texture* texture;
        std::optional<Clip> clip;
        int firstQuad;
        int quadCount;
    };
    std::span<const QuadVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    std::vector<QuadVertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Clip> _clips;
};

} // namespace brumvex
