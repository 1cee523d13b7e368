#include "tools/bake/geometry/Shadows.h"

#include "engine/base/Parallel.h"

#include <algorithm>
#include <map>

namespace brumvex::bake {
namespace {

constexpr float kNothing = -1e9f;
constexpr float kGoldenAngle = 2.399963f;
constexpr int kSpanMargin = 2; ///< Texels either side of a triangle's row that are tested, for the tests' leeway

/// Texels around a point, or a box of them, that its light may be read from with a blur: half the blur either side,
/// the offset along the normal, and a texel's leeway.
float ReadReach(int blur)
{
    return blur / 2.f + 2;
}
constexpr int kBlockShift = 4; ///< A map drawn only in part holds blocks of 16 by 16 texels
constexpr int kInBlock = (1 << kBlockShift) - 1;
constexpr std::uint32_t kBlockTexels = 1u << (2 * kBlockShift);

/// Where a triangle is probed, as weights of its corners.
constexpr std::array<Vec3, 7> kProbes{{{0.8f, 0.1f, 0.1f},
                                       {0.1f, 0.8f, 0.1f},
                                       {0.1f, 0.1f, 0.8f},
                                       {0.45f, 0.45f, 0.1f},
                                       {0.1f, 0.45f, 0.45f},
                                       {0.45f, 0.1f, 0.45f},
                                       {0.34f, 0.33f, 0.33f}}};

} // namespace

ShadowMap::ShadowMap(std::span<const Triangle> casters, Vec3 towardsLight, float texel,
                     std::span<const Extent<Vec3>> groups)
    : _towardsLight(towardsLight), _texel(texel)
{
    Frame(casters, groups.empty() ? CasterGroups(casters) : groups);
    _heights.assign(static_cast<size_t>(_size.x) * _size.y, kNothing);
    for (const auto& [a, b, c] : casters)
        Draw(Project(a.position), Project(b.position), Project(c.position));
}

ShadowMap::ShadowMap(std::span<const Triangle> casters, Vec3 towardsLight, float texel,
                     std::span<const Extent<Vec3>> needed, int blur, std::span<const Extent<Vec3>> groups)
    : _towardsLight(towardsLight), _texel(texel)
{
    const std::vector<Extent<Vec3>> found = groups.empty() ? CasterGroups(casters) : std::vector<Extent<Vec3>>();
    Frame(casters, groups.empty() ? found : groups);
    DrawNeeded(casters, needed, blur, groups.empty() ? found : groups);
}

ShadowMap::ShadowMap(const ShadowMap& placed, std::span<const Triangle> casters, std::span<const Extent<Vec3>> needed,
                     int blur, std::span<const Extent<Vec3>> groups)
    : _towardsLight(placed._towardsLight), _texel(placed._texel), _projection(placed._projection),
      _origin(placed._origin), _size(placed._size)
{
    DrawNeeded(casters, needed, blur, groups);
}

std::vector<Extent<Vec3>> CasterGroups(std::span<const Triangle> casters)
{
    std::vector<Extent<Vec3>> groups((casters.size() + kCasterGroup - 1) / kCasterGroup);
    for (size_t i = 0; i < casters.size(); ++i)
        for (const Vertex& corner : casters[i])
            groups[i / kCasterGroup].Add(corner.position);
    return groups;
}

bool ShadowMap::Wanted(const Extent<Vec2>& texels) const
{
    const auto [from, to] = BlocksOf(texels);
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x)
            if (_blockStarts[static_cast<size_t>(y) * _blockColumns + x] != 0)
                return true;
    return false;
}

void ShadowMap::DrawNeeded(std::span<const Triangle> casters, std::span<const Extent<Vec3>> needed, int blur,
                           std::span<const Extent<Vec3>> groups)
{
    if (needed.empty() || casters.empty())
        return;

    // The blocks of texels that are needed, each drawn with every caster that reaches into it.
    _blockColumns = (_size.x >> kBlockShift) + 1;
    const int blockRows = (_size.y >> kBlockShift) + 1;
    _blockStarts.assign(static_cast<size_t>(_blockColumns) * blockRows, 0);
    _rowTexels.assign(blockRows, glm::ivec2(_size.x, -1));
    std::uint32_t held = 0;
    for (const Extent<Vec3>& box : needed) {
        const auto [from, to] = BlocksOf(Texels(box).Grown(ReadReach(blur)));
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x)
                if (std::uint32_t& start = _blockStarts[static_cast<size_t>(y) * _blockColumns + x]; start == 0)
                    start = ++held * kBlockTexels;
            _rowTexels[y].x = std::min(_rowTexels[y].x, from.x << kBlockShift);
            _rowTexels[y].y = std::max(_rowTexels[y].y, ((to.x + 1) << kBlockShift) - 1);
        }
    }
    _heights.assign(static_cast<size_t>(held + 1) * kBlockTexels, kNothing);
    // A run of casters whose box (and a texel for rounding) reaches no block that is needed has none that does.
    for (size_t group = 0; group < groups.size(); ++group) {
        if (!Wanted(Texels(groups[group]).Grown(1)))
            continue;
        for (const auto& [a, b, c] : casters.subspan(group * kCasterGroup)
                                         .first(std::min(kCasterGroup, casters.size() - group * kCasterGroup))) {
            const Vec3 pa = Project(a.position), pb = Project(b.position), pc = Project(c.position);
            Extent<Vec2> texels;
            for (const Vec3 corner : {pa, pb, pc})
                texels.Add(Vec2(corner));
            if (Wanted(texels))
                Draw(pa, pb, pc);
        }
    }
}

void ShadowMap::Frame(std::span<const Triangle> casters, std::span<const Extent<Vec3>> groups)
{
    const glm::mat3 axes = FrameAlong(_towardsLight, {0, 0, 1});
    _projection = glm::transpose(glm::mat3(axes[2] / _texel, axes[0] / _texel, axes[1]));
    if (casters.empty())
        return;

    // The bounds of all corners as the light sees them. A first corner of each run gives most of their reach, and
    // a run whose box then lies well within them (farther than rounding could carry a corner) adds nothing.
    constexpr float kWithin = 0.5f;
    Extent<Vec3> bounds;
    for (size_t group = 0; group < groups.size(); ++group)
        bounds.Add(Project(casters[group * kCasterGroup][0].position));
    for (size_t group = 0; group < groups.size(); ++group) {
        Extent<Vec3> seen;
        for (int corner = 0; corner < 8; ++corner)
            seen.Add(Project(
                glm::mix(groups[group].min, groups[group].max, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2))));
        if (glm::all(glm::greaterThan(seen.min, bounds.min + kWithin)) &&
            glm::all(glm::lessThan(seen.max, bounds.max - kWithin)))
            continue;
        for (const Triangle& triangle :
             casters.subspan(group * kCasterGroup).first(std::min(kCasterGroup, casters.size() - group * kCasterGroup)))
            for (const Vertex& vertex : triangle)
                bounds.Add(Project(vertex.position));
    }
    _origin = glm::floor(bounds.min);
    _size = glm::ivec2(bounds.max - _origin) + 1;
}

Extent<Vec2> ShadowMap::Texels(const Extent<Vec3>& box) const
{
    Extent<Vec2> texels;
    for (int corner = 0; corner < 8; ++corner)
        texels.Add(Vec2(Project(glm::mix(box.min, box.max, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2)))));
    return texels;
}

std::pair<glm::ivec2, glm::ivec2> ShadowMap::BlocksOf(const Extent<Vec2>& texels) const
{
    const glm::ivec2 last = _size - 1;
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(texels.min)) - 1, glm::ivec2(0), last);
    const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(texels.max)) + 1, glm::ivec2(0), last);
    return {from >> kBlockShift, to >> kBlockShift};
}

Extent<Vec2> ShadowMap::DrawnIn(const Extent<Vec3>& caster) const
{
    // A caster is drawn within its corners, and a texel beyond for rounding.
    return Texels(caster).Grown(1);
}

Extent<Vec2> ShadowMap::ReadFrom(const Extent<Vec3>& box, int blur) const
{
    return Texels(box).Grown(ReadReach(blur));
}

void ShadowMap::Draw(Vec3 a, Vec3 b, Vec3 c)
{
    // Of a closed solid, the side that faces the light is enough.
    const float area = Cross(b - a, c - a);
    if (area < 1e-6f)
        return;

    const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil(glm::min(a, glm::min(b, c)))), glm::ivec2(0));
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), _size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        // Of a map drawn in part, a row of blocks that holds nothing under the triangle is passed over whole.
        glm::ivec2 held(first.x, last.x);
        if (!_blockStarts.empty()) {
            const glm::ivec2 row = _rowTexels[static_cast<size_t>(y >> kBlockShift)];
            held = {std::max(first.x, row.x), std::min(last.x, row.y)};
            if (held.x > held.y) {
                y |= (1 << kBlockShift) - 1;
                continue;
            }
        }
        // Only the texels near the triangle's span of the row are tested, which is all that can pass.
        float from = -kNothing, to = kNothing;
        for (const auto& [p, q] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            if (p.y != q.y && (y - p.y) * (y - q.y) <= 0) {
                const float x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
                from = std::min(from, x);
                to = std::max(to, x);
            }
        }
        const bool spanned = from <= to;
        const int left = spanned ? std::max(held.x, static_cast<int>(std::floor(from)) - kSpanMargin) : held.x;
        const int right = spanned ? std::min(held.y, static_cast<int>(std::ceil(to)) + kSpanMargin) : held.y;
        const size_t blockRow = static_cast<size_t>(y >> kBlockShift) * _blockColumns;
        for (int x = left; x <= right; ++x) {
            if (!_blockStarts.empty() && _blockStarts[blockRow + (x >> kBlockShift)] == 0) {
                x |= (1 << kBlockShift) - 1;
                continue;
            }
            const Vec2 offset = Vec2(x, y) - Vec2(a);
            const float towardsB = Cross(offset, c - a) / area, towardsC = Cross(b - a, offset) / area;
            if (towardsB < -1e-4f || towardsC < -1e-4f || towardsB + towardsC > 1.0001f)
                continue;
            float& height = _heights[TexelAt(x, y)];
            height = std::max(height, a.z + (b.z - a.z) * towardsB + (c.z - a.z) * towardsC);
        }
    }
}

size_t ShadowMap::TexelAt(int x, int y) const
{
    if (_blockStarts.empty())
        return static_cast<size_t>(y) * _size.x + x;
    return _blockStarts[static_cast<size_t>(y >> kBlockShift) * _blockColumns + (x >> kBlockShift)] +
           static_cast<size_t>(((y & kInBlock) << kBlockShift) | (x & kInBlock));
}

Vec2 ShadowMap::SlopeOf(Vec3 normal) const
{
    const Vec3 facing = _projection * normal;
    return Vec2(facing) * (-_texel * _texel / std::max(facing.z, 0.15f));
}

float ShadowMap::Reach(Vec3 position, Vec3 normal, int blur, Vec2 slope) const
{
    // Each texel is compared with the surface's own plane there, so that a slope does not shade itself.
    const Vec3 point = Project(position + normal * (_texel * 0.3f));

    // A box `blur` texels wide, of which the outer texels count by how much of them it covers.
    const Vec2 corner = Vec2(point) - (blur - 1) / 2.f;
    const glm::ivec2 first = glm::floor(corner);
    const Vec2 part = corner - Vec2(first);
    const auto cover = [blur](int i, float fraction) { return i == 0 ? 1 - fraction : i == blur ? fraction : 1; };

    float hidden = 0;
    for (int y = std::max(first.y, 0); y <= std::min(first.y + blur, _size.y - 1); ++y) {
        for (int x = std::max(first.x, 0); x <= std::min(first.x + blur, _size.x - 1); ++x) {
            const float own = point.z + glm::dot(slope, Vec2(x, y) - Vec2(point)) + _texel * 0.3f;
            if (_heights[TexelAt(x, y)] > own)
                hidden += cover(x - first.x, part.x) * cover(y - first.y, part.y);
        }
    }
    return 1 - hidden / (blur * blur);
}

SkyLight::SkyLight(std::span<const Triangle> casters, int directions, float lowestDegrees, float texel,
                   std::optional<std::span<const Extent<Vec3>>> needed)
    : _maps(directions, ShadowMap({}, {0, 1, 0}, texel))
{
    const std::vector<Extent<Vec3>> groups = CasterGroups(casters);
    ParallelFor(_maps.size(), [&](size_t i) {
        const float y = glm::mix(1.f, std::sin(glm::radians(lowestDegrees)), (i + 0.5f) / directions);
        const float radius = std::sqrt(1 - y * y);
        const Vec3 towards{radius * std::cos(i * kGoldenAngle), y, radius * std::sin(i * kGoldenAngle)};
        _maps[i] = needed ? ShadowMap(casters, towards, texel, *needed, 1, groups)
                          : ShadowMap(casters, towards, texel, groups);
    });
}

SkyLight::SkyLight(const SkyLight& placed, std::span<const Triangle> casters, std::span<const Extent<Vec3>> needed,
                   std::span<const Extent<Vec3>> groups)
    : _maps(placed._maps.size(), ShadowMap({}, {0, 1, 0}, 1))
{
    ParallelFor(_maps.size(), [&](size_t i) { _maps[i] = ShadowMap(placed._maps[i], casters, needed, 1, groups); });
}

float SkyLight::Openness(Vec3 position, Vec3 normal) const
{
    float open = 0, all = 0;
    for (const ShadowMap& map : _maps) {
        if (const float weight = glm::dot(normal, map.TowardsLight()); weight > 0.05f) {
            open += weight * map.Reach(position, normal);
            all += weight;
        }
    }
    return all > 0 ? open / all : 1;
}

void SkyLight::FacingOf(Vec3 normal, Facing& facing) const
{
    facing.weights.clear();
    facing.slopes.clear();
    for (const ShadowMap& map : _maps) {
        facing.weights.push_back(glm::dot(normal, map.TowardsLight()));
        facing.slopes.push_back(map.SlopeOf(normal));
    }
}

float SkyLight::Openness(Vec3 position, Vec3 normal, const Facing& facing) const
{
    float open = 0, all = 0;
    for (size_t i = 0; i < _maps.size(); ++i) {
        if (const float weight = facing.weights[i]; weight > 0.05f) {
            open += weight * _maps[i].Reach(position, normal, 1, facing.slopes[i]);
            all += weight;
        }
    }
    return all > 0 ? open / all : 1;
}

void ApplyLight(std::span<Triangle> triangles, const LightProbe& probe, Rgb buried)
{
    // Corners with the same place and normal must end with the same light. The fourth number sums the weights.
    std::map<std::array<int, 6>, Vec4> sums;
    std::vector<Vec4*> sumOfCorner;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) {
            const glm::ivec3 p = glm::round(vertex.position * 1000.f), n = glm::round(vertex.normal * 20.f);
            sumOfCorner.push_back(&sums.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z}, 0).first->second);
        }

        const auto& [a, b, c] = triangle;
        const float area = glm::length(AreaNormal(triangle));
        for (const Vec3 weights : kProbes) {
            const Vec3 normal = glm::normalize(glm::mat3(a.normal, b.normal, c.normal) * weights);
            if (const auto light = probe(glm::mat3(a.position, b.position, c.position) * weights, normal))
                for (int i = 0; i < 3; ++i)
                    *sumOfCorner.end()[i - 3] += Vec4(*light, 1) * (area * weights[i] * weights[i]);
        }
    }

    auto sum = sumOfCorner.begin();
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle) {
            const Vec4 total = **sum++;
            vertex.color *= total.w > 0 ? Rgb(total) / total.w : buried;
        }
    }
}

void RemoveHidden(Model& model)
{
    constexpr int kDirections = 32;
    constexpr float kTexels = 300; // Across the model
    const float size = glm::length(model.Bounds().Size());
    const SkyLight sky(model.Triangles(), kDirections, 0, size / kTexels);
    const auto hidden = [&](const Triangle& triangle) {
        const Vec3 facing = AreaNormal(triangle);
        const glm::mat3 corners(triangle[0].position, triangle[1].position, triangle[2].position);
        // The probes move out to the very edges, which are often all that shows.
        const auto open = [&](Vec3 weights) {
            return sky.Openness(corners * ((weights - 0.1f) / 0.7f), glm::normalize(facing)) > 0;
        };
        // A large triangle might show between the probes.
        return glm::length(facing) < size * size / 50 && std::ranges::none_of(kProbes, open);
    };
    for (Surface& surface : model.surfaces)
        std::erase_if(surface.triangles, hidden);
}

} // namespace brumvex::bake
