/*
 * Builds triangle skins for boxes, extrusions, turned shapes, lofts, tubes and balls. All but the
 * ball become a list of rings with equally many points, which Level lays out and Skin joins,
 * capping the ends where asked. Lofts and tubes first pass their sections through Curved, which
 * adds those between. FacingOutwards settles the winding last, so the steps before it only have to
 * agree among themselves.
 */
#include "tools/bake/geometry/Solids.h"

#include "tools/bake/geometry/Model.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace brumvex::bake {
namespace {

using Ring = std::vector<Vec3>;

Ring Level(const Polygon& outline, Vec3 centre, Vec2 scale = Vec2(1))
{
    Ring ring;
    for (const Vec2 point : outline)
        ring.push_back(centre + Vec3(point.x * scale.x, 0, point.y * scale.y));
    return ring;
}

// Drops triangles whose cross product, twice the area, is at most 1e-7 long. Skin relies on this
// where a ring shrinks to a point or two rings coincide, since half or all of a quad is then flat.
void AddFacet(Solid& solid, const Facet& facet)
{
    const auto& [a, b, c] = facet.corners;
    if (glm::length(glm::cross(b - a, c - a)) > 1e-7f)
        solid.push_back(facet);
}

void AddCap(Solid& solid, const Ring& ring, int band)
{
    Vec3 normal(0);
    // The cross products of the fan add up to twice the ring's area along its normal, even for an
    // outline with dents, where single triangles of the fan point the wrong way.
    for (size_t i = 2; i < ring.size(); ++i)
        normal += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    if (glm::length(normal) < 1e-7f)
        return;

    const Mat4 frame = FrameAlong(normal, {0, 0, 1});
    Polygon flat;
    for (const Vec3 point : ring)
        flat.emplace_back(glm::dot(point, Vec3(frame[0])), glm::dot(point, Vec3(frame[2])));
    for (const auto& [a, b, c] : Triangulate(flat))
        AddFacet(solid, {{ring[a], ring[b], ring[c]}, band});
}

Solid FacingOutwards(Solid solid)
{
    // Adds up six times the signed volume of the tetrahedra between the origin and each facet. A
    // negative sum means that the facets wind inwards, and swapping two corners turns all of them.
    float volume = 0;
    for (const Facet& facet : solid)
        volume += glm::dot(facet.corners[0], glm::cross(facet.corners[1], facet.corners[2]));
    if (volume < 0)
        for (Facet& facet : solid)
            std::swap(facet.corners[1], facet.corners[2]);
    return solid;
}

/// Joins rings of equally many points, and either caps the ends, joins them too or leaves them open.
Solid Skin(const std::vector<Ring>& rings, bool closed = false, int ringsPerBand = 1, bool capped = true)
{
    Solid solid;
    const int stretches = static_cast<int>(rings.size()) - (closed ? 0 : 1);
    const int sides = static_cast<int>(rings[0].size());
    for (int i = 0; i < stretches; ++i) {
        const Ring& from = rings[i];
        const Ring& to = rings[(i + 1) % rings.size()];
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            const std::array quad{from[side], to[side], to[next], from[next]};

            // Choosing the diagonal by side keeps a symmetric solid symmetric.
            const int first = side < sides / 2 ? 0 : 1;
            AddFacet(solid, {{quad[first], quad[first + 1], quad[first + 2]}, i / ringsPerBand, side});
            AddFacet(solid, {{quad[first], quad[first + 2], quad[(first + 3) % 4]}, i / ringsPerBand, side});
        }
    }
    if (!closed && capped) {
        AddCap(solid, rings.front(), 0);
        AddCap(solid, Ring(rings.back().rbegin(), rings.back().rend()), (stretches - 1) / ringsPerBand);
    }
    return FacingOutwards(std::move(solid));
}

/// The side view of a bevelled slab from bottom to top, as (inset, y).
Polygon BevelProfile(float height, Bevel bevel)
{
    // A height of 2 with a bevel of 0.5 in one step gives (0.5, -1), (0, -0.5), (0, 0.5), (0.5,
    // 1). When the bevel takes half the height, the two middle points coincide and AddFacet drops
    // the stretch between them.
    const float size = std::min(bevel.size, height / 2);
    const int steps = size > 0 ? bevel.steps : 0;
    Polygon profile;
    for (int step = -steps; step <= 0; ++step) {
        const float angle = glm::radians(90.f * step / bevel.steps);
        profile.emplace_back(size * (1 - std::cos(angle)), size * (1 + std::sin(angle)) - height / 2);
    }
    for (int i = steps; i >= 0; --i)
        profile.emplace_back(profile[i].x, -profile[i].y);
    return profile;
}

// Runs a Catmull-Rom spline that passes through each given section at step 0. Three sections with
// four steps give 9 when open, as the last stands alone, and 12 when closed.
std::vector<Section> Curved(const std::vector<Section>& sections, int steps, bool closed)
{
    const int count = static_cast<int>(sections.size());
    const auto at = [&](int i) -> const Section& {
        return sections[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    std::vector<Section> curved;
    for (int i = 0; i < count; ++i) {
        for (int step = 0; step < (closed || i + 1 < count ? steps : 1); ++step) {
            const auto between = [&](auto field) {
                return glm::catmullRom(at(i - 1).*field, at(i).*field, at(i + 1).*field, at(i + 2).*field,
                                       static_cast<float>(step) / steps);
            };
            // The spline can overshoot below 0 between two sizes, which would turn the outline
            // inside out.
            curved.push_back({between(&Section::centre), glm::max(between(&Section::size), 0.f)});
        }
    }
    return curved;
}

} // namespace

Solid Box(Vec3 size, Bevel bevel)
{
    // Capped at half the shortest side, so that the core, whose corners are the pivots of the
    // rounded edges, never has a negative width.
    bevel.size = std::min({bevel.size, size.x / 2, size.y / 2, size.z / 2});
    const Vec2 core = Vec2(size.x, size.z) / 2.f - bevel.size;
    const int steps = bevel.size > 0 ? bevel.steps : 0;

    std::vector<Ring> rings;
    for (const Vec2 level : BevelProfile(size.y, bevel)) {
        Polygon outline;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 pivot = core * Vec2(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
            for (int step = 0; step <= steps; ++step) {
                const float angle = glm::radians(90 * (corner + static_cast<float>(step) / bevel.steps));
                // The arc's radius shrinks with the inset to about 0 at the ends, where its points
                // fall together on the pivot. Their number stays the same, as Skin needs.
                outline.push_back(pivot + (bevel.size - level.x) * Vec2(std::cos(angle), std::sin(angle)));
            }
        }
        rings.push_back(Level(outline, {0, level.y, 0}));
    }
    return Skin(rings);
}

Solid Extruded(const Polygon& outline, float height, Bevel bevel)
{
    // An outline that runs the other way round has a negative area, and the inset must change sign
    // with it to still go inwards.
    const float inwards = Area(outline) < 0 ? -1 : 1;
    std::vector<Ring> rings;
    for (const Vec2 level : BevelProfile(height, bevel))
        rings.push_back(Level(Shifted(outline, level.x * inwards, true), {0, level.y, 0}));
    return Skin(rings);
}

Solid Turned(const Polygon& profile, int sides, bool closed, bool capped)
{
    std::vector<Ring> rings;
    for (const Vec2 point : profile)
        rings.push_back(Level(Circle(sides, point.x), {0, point.y, 0}));
    return Skin(rings, closed, 1, capped);
}

Solid Lofted(const Polygon& outline, const std::vector<Section>& sections, int steps)
{
    std::vector<Ring> rings;
    for (const Section& section : Curved(sections, steps, false))
        rings.push_back(Level(outline, section.centre, section.size));
    return Skin(rings, false, steps);
}

Solid Swept(const Polygon& outline, const std::vector<Section>& sections, int steps, bool closed)
{
    const std::vector<Section> path = Curved(sections, steps, closed);
    const size_t count = path.size();
    // Neighbouring centres must differ, since a leg of length 0 has no direction to normalise.
    const auto leg = [&](size_t i) { return glm::normalize(path[(i + 1) % count].centre - path[i].centre); };

    std::vector<Ring> rings;
    glm::mat3 axes = FrameAlong(leg(0), {0, 1, 0});
    for (size_t i = 0; i < count; ++i) {
        const Vec3 in = leg(i > 0 ? i - 1 : closed ? count - 1 : 0);
        const Vec3 out = closed || i + 1 < count ? leg(i) : in;
        const Vec3 heading = glm::length(in + out) > 1e-3f ? glm::normalize(in + out) : in;

        // Carrying the axes along keeps the tube from twisting, and the mitre keeps it as thick in a bend.
        axes = glm::mat3_cast(FromToRotation(axes[1], heading)) * axes;
        const Vec3 bend = glm::length(out - in) > 1e-3f ? glm::normalize(out - in) : Vec3(0);
        // The dot is the cosine of half the bend: a right angle gives 1 / 0.707 - 1, about 0.41
        // more width across the bend. The floor of 0.5 stops the stretch at twice the width.
        const float mitre = 1 / std::max(glm::dot(heading, in), 0.5f) - 1;
        Ring& ring = rings.emplace_back(Level(outline, Vec3(0), path[i].size));
        for (Vec3& point : ring) {
            const Vec3 spoke = axes * point;
            point = path[i].centre + spoke + bend * (glm::dot(spoke, bend) * mitre);
        }
    }
    return Skin(rings, closed, steps);
}

Solid Geodesic(int detail)
{
    // An icosahedron: two rings of five between two poles.
    const auto ring = [](int i) {
        const float angle = glm::radians(36.f * (i % 10));
        return glm::normalize(Vec3(std::cos(angle), i % 2 ? 0.5f : -0.5f, std::sin(angle)));
    };
    Solid solid;
    for (int i = 0; i < 10; ++i) {
        // `a` and `b` lie two steps apart on one ring, with ring(i + 1) between them on the other.
        // Swapping them by parity keeps all facets wound alike.
        const Vec3 a = ring(i % 2 ? i : i + 2), b = ring(i % 2 ? i + 2 : i);
        solid.push_back({{a, b, ring(i + 1)}, 1, i});
        solid.push_back({{b, a, Vec3(0, i % 2 ? 1 : -1, 0)}, i % 2 ? 2 : 0, i});
    }
    for (int level = 0; level < detail; ++level) {
        Solid finer;
        for (const Facet& facet : solid) {
            const auto& [a, b, c] = facet.corners;
            // Both facets at an edge add the same two corners, so they get the same midpoint and
            // no crack opens. Each level turns one facet into four: 20, 80, 320.
            const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
            for (const auto& corners : {std::array{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}})
                finer.push_back({corners, facet.band, facet.stripe});
        }
        solid = std::move(finer);
    }
    return FacingOutwards(std::move(solid));
}

} // namespace brumvex::bake
