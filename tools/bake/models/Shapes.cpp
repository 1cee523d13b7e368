/*
 * Builds the coloured triangles of a single shape from its entry. The entry's key picks a row of a
 * table, whose function makes an upright solid; BuildShape then deforms it, lays it along its
 * axis, roughens it, works out normals and paints it. The order counts, because tapering and
 * twisting run along the upright y, and normals and colours depend on where the corners end up.
 * Painting matches triangles to facets by index, so no step between may drop or reorder them.
 */
#include "tools/bake/models/Shapes.h"

#include "tools/bake/geometry/Noise.h"
#include "tools/bake/geometry/Solids.h"

#include <algorithm>
#include <map>

namespace brumvex::bake {
namespace {

constexpr int kMostSides = 96;
constexpr int kMostSteps = 16;
constexpr float kCrease = 50;     ///< Degrees between two faces of a round shape from which their edge stays sharp
constexpr float kTopSlope = 0.6f; ///< Faces whose normal rises more than this take the `top` colour

/// A shape's entry, as its builder sees it.
struct Request {
    Value entry;
    Value size; ///< The value of the key that names the shape
    Style style;
    std::string axis;

    /// A size is given in x, y and z whatever the axis, while the solid is built upright.
    Vec3 UprightSize() const
    {
        // Undoes in advance what LayAlong will do: along x a size of 4, 1, 2 is built as 2, 4, 1,
        // and laying it down gives 4, 1, 2 again.
        const Vec3 given = size.Size();
        return axis == "x" ? Vec3(given.z, given.x, given.y) : axis == "z" ? Vec3(given.x, given.z, given.y) : given;
    }
    int Sides(int usual) const { return style.sides.Integer(usual, 3, kMostSides); }
    int Curve() const { return entry["curve"].Integer(1, 1, kMostSteps); }
    Bevel Edges() const { return {entry["bevel"].Number(0), Curve()}; }
};

Polygon Outline(const Value& points, const Value& round, bool closed)
{
    const Polygon outline = Rounded(points.Points(closed ? 3 : 2), round.Number(0), closed, 30);
    // Tested after rounding, on the outline that is really built. An open one encloses nothing and
    // is let through.
    if (closed && (CrossesItself(outline) || Area(outline) == 0))
        points.Fail("this outline crosses itself or has no area");
    return outline;
}

// Moving the corners is enough, since normals are worked out only later, from the stretched
// facets.
Solid Stretched(Solid solid, Vec3 scale)
{
    for (Facet& facet : solid)
        for (Vec3& corner : facet.corners)
            corner *= scale;
    return solid;
}

/// A ball from the latitude `lowest` up.
Solid Ball(const Request& request, float lowest)
{
    const int sides = request.Sides(10);
    // Makes rings about as tall as the sides are wide: 10 sides give a sphere 5 rings and a dome
    // 3, as 2.5 is rounded up.
    const int usualRings = std::max(2, static_cast<int>(std::ceil(sides * (90 - lowest) / 360)));
    const int rings = request.entry["rings"].Integer(usualRings, 2, kMostSides);
    Polygon profile;
    for (int ring = 0; ring < rings; ++ring) {
        const float latitude = glm::radians(glm::mix(lowest, 90.f, static_cast<float>(ring) / rings));
        // At the lower pole the rounded cosine can fall just below zero, and a radius must not.
        profile.emplace_back(std::max(std::cos(latitude), 0.f), std::sin(latitude));
    }
    // The loop stops short of the top, so the pole is added here exactly on the axis. The profile
    // has radius 1, which makes the three sizes radii.
    profile.emplace_back(0, 1);
    return Stretched(Turned(profile, sides), request.UprightSize());
}

// A cylinder or cone centred on the origin, with a radius for each end.
Solid Frustum(const Request& request, float bottom, float top, float height)
{
    const Polygon profile{{0, -height / 2}, {bottom, -height / 2}, {top, height / 2}, {0, height / 2}};
    const Bevel bevel = request.Edges();
    // No more than half the height, or the bevels of the two ends would run into each other.
    const float size = std::min(bevel.size, height / 2);
    if (size <= 0)
        return Turned({profile[1], profile[2]}, request.Sides(10));

    Polygon bevelled;
    // Only the two rim points are bevelled. Their neighbours on the axis just give the direction
    // of the flat ends.
    for (const int corner : {1, 2}) {
        const Vec2 at = profile[corner];
        const auto towards = [&](Vec2 to) {
            // Goes `size` along the edge, but not past its other end, where the edge is shorter
            // than the bevel.
            return at + glm::normalize(to - at) * std::min(size, glm::distance(at, to));
        };
        for (int step = 0; step <= bevel.steps && at.x > 0; ++step) {
            const float t = static_cast<float>(step) / bevel.steps;
            // Runs along a curve from one edge to the other that is pulled towards the corner.
            // With one step just the two ends remain, a plain chamfer: radius 2, height 4 and
            // bevel 0.5 give (1.5, -2) and (2, -1.5) at the foot of a cylinder.
            bevelled.push_back(glm::mix(glm::mix(towards(profile[corner - 1]), at, t),
                                        glm::mix(at, towards(profile[corner + 1]), t), t));
        }
        // A radius of zero is the tip of a cone, which stays a single point.
        if (at.x <= 0)
            bevelled.push_back(at);
    }
    return Turned(bevelled, request.Sides(10));
}

Solid BuildBox(const Request& request)
{
    return Box(request.UprightSize(), request.Edges());
}

Solid BuildSphere(const Request& request)
{
    return Ball(request, -90);
}

Solid BuildDome(const Request& request)
{
    return Ball(request, 0);
}

Solid BuildRock(const Request& request)
{
    return Stretched(Geodesic(request.entry["detail"].Integer(0, 0, 3)), request.UprightSize());
}

Solid BuildCylinder(const Request& request)
{
    const std::vector<float> size = request.size.Numbers(2, 3);
    // With two numbers, the last but one is also the first, so both ends share a radius. With
    // three they are bottom, top and height.
    return Frustum(request, size[0], size[size.size() - 2], size.back());
}

Solid BuildCone(const Request& request)
{
    const Vec2 size = request.size.Point();
    return Frustum(request, size.x, 0, size.y);
}

// The first number is the radius of the ring, the second that of its tube, whose circle is moved
// out from the axis by the first.
Solid BuildTorus(const Request& request)
{
    const Vec2 radii = request.size.Point();
    Polygon profile = Circle(request.entry["rings"].Integer(6, 3, kMostSides), radii.y);
    for (Vec2& point : profile)
        point.x += radii.x;
    return Turned(profile, request.Sides(12), true);
}

Solid BuildLathe(const Request& request)
{
    const bool closed = request.entry["closed"].Flag(false);
    return Turned(Outline(request.size, request.entry["round"], closed), request.Sides(12), closed,
                  !request.entry["open"].Flag(false));
}

Solid BuildExtrusion(const Request& request)
{
    return Extruded(Outline(request.size, request.entry["round"], true), request.entry.Need("depth").Number(),
                    request.Edges());
}

/// The cross-section of a loft or a tube, reaching 1 each way unless the recipe draws its own.
Polygon CrossSection(const Request& request, int usualSides)
{
    if (const Value section = request.entry["section"])
        return Outline(section, request.entry["round"], true);

    Polygon outline = Circle(request.Sides(usualSides));
    // Runs from 1, which leaves the circle alone, to 0.1, which pushes points out towards a
    // square: 0.707 becomes 0.966.
    const float exponent = 1 - 0.9f * std::clamp(request.entry["square"].Number(0), 0.f, 1.f);
    // The rounding clears away tiny remainders that should be zero. A small power would blow them
    // up: 1e-8 to the power 0.1 is 0.158.
    for (Vec2& point : outline)
        point = glm::sign(point) * glm::pow(glm::abs(glm::round(point * 1e4f) / 1e4f), Vec2(exponent));
    // A polygon with few sides need not reach 1 each way, so it is centred and stretched until it
    // does.
    const Extent<Vec2> extent = ExtentOf(outline);
    for (Vec2& point : outline)
        point = (point - extent.Centre()) / extent.Size() * 2.f;
    return outline;
}

Solid BuildLoft(const Request& request)
{
    // The usual outline is 2 across, so halving makes the numbers full widths. A drawn section is
    // multiplied by them as it is.
    const float scale = request.entry["section"] ? 1 : 0.5f;
    std::vector<Section> sections;
    for (const Value& item : request.size.Items(2)) {
        std::vector<float> numbers = item.Numbers(3, 5);
        // The last two numbers may be left out and are then zero. Along the usual z axis the first
        // is the place on that axis, the fourth raises the section and the fifth moves it
        // sideways.
        numbers.resize(5);
        sections.push_back({{numbers[4], numbers[0], numbers[3]}, Vec2(numbers[1], numbers[2]) * scale});
    }
    return Lofted(CrossSection(request, 12), sections, request.Curve());
}

Solid BuildTube(const Request& request)
{
    const std::vector<Value> points = request.size.Items(2);
    // A drawn section already has a size, so its radius may be missing and counts as 1.
    const Value radius = request.entry["section"] ? request.entry["radius"] : request.entry.Need("radius");
    const std::vector<float> radii = radius.IsList() ? radius.Numbers(1, points.size()) : std::vector{radius.Number(1)};

    std::vector<Section> sections;
    for (const Value& point : points) {
        // Spreads the radii evenly over the points: with 3 radii and 5 points, the second point
        // has place 0.5, halfway between the first two radii. As there are never more radii than
        // points, and at least two points, the place stays within the list.
        const float place = static_cast<float>(sections.size() * (radii.size() - 1)) / (points.size() - 1);
        const float here = glm::mix(radii[std::floor(place)], radii[std::ceil(place)], glm::fract(place));
        // Between two equal points the tube would have no direction.
        if (!sections.empty() && point.Vector() == sections.back().centre)
            point.Fail("this point repeats the one before it");
        sections.push_back({point.Vector(), Vec2(here)});
    }
    const bool closed = request.entry["closed"].Flag(false);
    // Closing joins the last point to the first, so repeating it would leave a stretch of no
    // length.
    if (closed && sections.front().centre == sections.back().centre)
        points.back().Fail("a closed tube does not repeat its first point");
    return Swept(CrossSection(request, 6), sections, request.Curve(), closed);
}

struct ShapeType {
    std::string_view name;
    Solid (*build)(const Request&);
    Keys keys;
    // What applies when the entry's style has no `smooth`.
    float crease = kCrease;
    std::string_view axis = "y";
};

// The number is the crease in degrees. A rock's 0 keeps its facets flat, while 65 lets the coarse
// rings of a ball blend.
const std::vector<ShapeType> kShapeTypes{
    {"box", BuildBox, {"bevel", "curve"}, 35},
    {"sphere", BuildSphere, {"rings"}, 65},
    {"dome", BuildDome, {"rings"}, 65},
    {"rock", BuildRock, {"detail"}, 0},
    {"cylinder", BuildCylinder, {"bevel", "curve"}},
    {"cone", BuildCone, {"bevel", "curve"}, 62},
    {"torus", BuildTorus, {"rings"}, 65},
    {"lathe", BuildLathe, {"round", "closed", "open"}},
    {"extrude", BuildExtrusion, {"depth", "round", "bevel", "curve"}, 35, "z"},
    {"loft", BuildLoft, {"section", "round", "square", "curve"}, kCrease, "z"},
    {"tube", BuildTube, {"radius", "section", "round", "square", "curve", "closed"}, 65},
};

const Keys kCommonKeys{"axis", "taper", "lean", "twist", "jitter", "seed", "fade", "bands", "stripes", "top"};

// The first row whose name the entry has as a key, or null if it names no shape. The keys of a
// second shape are then not among those that ShapeKeys allows.
const ShapeType* TypeOf(const Value& entry)
{
    const auto type = std::ranges::find_if(kShapeTypes, [&](const ShapeType& each) { return bool(entry[each.name]); });
    return type == kShapeTypes.end() ? nullptr : &*type;
}

Extent<Vec3> BoundsOf(const Solid& solid)
{
    Extent<Vec3> bounds;
    for (const Facet& facet : solid)
        for (const Vec3 corner : facet.corners)
            bounds.Add(corner);
    return bounds;
}

/// Tapers, leans and twists a solid from its foot to its head.
void Deform(Solid& solid, const Value& entry)
{
    const Value taperValue = entry["taper"];
    // One number narrows both ways alike, two narrow x and z separately.
    const Vec2 taper = taperValue.IsList() ? taperValue.Point() : Vec2(taperValue.Number(1));
    const Vec2 lean = entry["lean"] ? entry["lean"].Point() : Vec2(0);
    const float twist = glm::radians(entry["twist"].Number(0));
    // Measured before any corner moves, so that all are judged against the same foot and head.
    const Extent<Vec3> bounds = BoundsOf(solid);
    for (Facet& facet : solid) {
        for (Vec3& corner : facet.corners) {
            // 0 at the foot and 1 at the head. With a taper of 0.5 the middle is 0.75 as wide. The
            // lower limit keeps a solid without height from dividing by zero.
            const float t = (corner.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f);
            const Vec2 narrowed = Vec2(corner.x, corner.z) * glm::mix(Vec2(1), taper, t);
            const Vec2 moved = narrowed * std::cos(twist * t) - LeftOf(narrowed) * std::sin(twist * t) + lean * t;
            corner = {moved.x, corner.y, moved.y};
        }
    }
}

/// Lays a solid along x or z. What was drawn in (x, z) is then seen from the side as (z, y), or from behind as (x, y).
void LayAlong(Solid& solid, std::string_view axis)
{
    if (axis == "y")
        return;
    for (Facet& facet : solid) {
        for (Vec3& corner : facet.corners)
            corner = axis == "x" ? Vec3(corner.y, corner.z, corner.x) : Vec3(corner.x, corner.z, corner.y);
        // Swapping two axes mirrors the solid and would turn its faces inside out, so the order of
        // the corners is reversed too. Along x all three axes move round, which mirrors nothing.
        if (axis == "z")
            std::swap(facet.corners[1], facet.corners[2]);
    }
}

// The shift depends only on a corner's place and the seed, so facets that share a corner move it
// alike and no gap opens. Each axis has a seed of its own, or corners would all move along one
// diagonal.
void Roughen(Solid& solid, float amount, int seed)
{
    for (Facet& facet : solid)
        for (Vec3& corner : facet.corners)
            corner +=
                amount * Vec3(Chance(corner, seed * 3), Chance(corner, seed * 3 + 1), Chance(corner, seed * 3 + 2));
}

/// Triangles whose normals blend across every edge that is flatter than `crease` degrees.
std::vector<Triangle> WithNormals(const Solid& solid, float crease)
{
    struct Face {
        Vec3 normal;
        float weight;
    };
    // Rounds to a grid of 1/4096, so that corners which differ by a rounding error usually count
    // as one.
    const auto key = [](Vec3 corner) {
        const glm::ivec3 cell = glm::round(corner * 4096.f);
        return std::array{cell.x, cell.y, cell.z};
    };

    std::vector<Triangle> triangles;
    std::map<std::array<int, 3>, std::vector<Face>> facesAt;
    for (const auto& [corners, band, stripe] : solid) {
        const Vec3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        // A triangle without area gets a stand-by normal and is kept, since Paint counts on one
        // triangle for each facet. Its weight is zero, so it does not bend its neighbours'
        // normals.
        const Vec3 normal = glm::length(cross) > 0 ? glm::normalize(cross) : Vec3(0, 1, 0);
        triangles.push_back({{{corners[0], normal}, {corners[1], normal}, {corners[2], normal}}});
        for (int i = 0; i < 3; ++i) {
            // Weighing by the corner's angle makes it immaterial how a quad was split; by size, keeps big faces flat.
            const Vec3 a = corners[(i + 1) % 3] - corners[i], b = corners[(i + 2) % 3] - corners[i];
            const float angle = std::atan2(glm::length(cross), glm::dot(a, b));
            facesAt[key(corners[i])].push_back({normal, angle * std::sqrt(glm::length(cross))});
        }
    }

    // At least one degree, because rounding can put the product of a normal with itself just below
    // 1, and a face would then miss its own plane.
    const float limit = std::cos(glm::radians(std::max(crease, 1.f)));
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle) {
            Vec3 sum(0);
            // Each corner compares with the normal of its own face, so a corner on a sharp edge
            // gets a different normal on each side.
            for (const Face& face : facesAt[key(vertex.position)])
                if (glm::dot(face.normal, vertex.normal) >= limit)
                    sum += face.normal * face.weight;
            if (glm::length(sum) > 1e-9f)
                vertex.normal = glm::normalize(sum);
        }
    }
    return triangles;
}

// `smooth` may be a flag or a number of degrees. True gives 89, which rounds a lot but keeps right
// angles sharp, and false gives 0.
float CreaseOf(const Value& smooth, float usual)
{
    return !smooth ? usual : smooth.IsFlag() ? (smooth.Flag(false) ? 89 : 0) : smooth.Number();
}

void Paint(std::vector<Triangle>& triangles, const Solid& solid, const Value& entry, const Style& style, int seed)
{
    const auto gradients = [](const Value& list) {
        std::vector<Gradient> all;
        for (const Value& item : list.Items())
            all.push_back(item.Colors());
        return all;
    };
    // White if neither the entry nor anything round it sets a colour.
    const Gradient plain = style.color ? style.color.Colors() : Gradient{{Rgb(1)}};
    const std::vector<Gradient> bands = gradients(entry["bands"]), stripes = gradients(entry["stripes"]);
    const Gradient top = entry["top"] ? entry["top"].Colors() : Gradient();
    const std::string fade = entry["fade"].Choice({"y", "x", "z", "out"});
    const float vary = style.vary.Number(0);

    const Extent<Vec3> bounds = BoundsOf(solid);
    for (size_t i = 0; i < triangles.size(); ++i) {
        const Vec3 facing = AreaNormal(triangles[i]);
        // `top` goes before stripes, stripes before bands, and these before the plain colour. The
        // lists start over when they run out: with 3 bands, band 4 takes the second. A face counts
        // as top when it lies within about 53 degrees of level.
        const Gradient& gradient = !top.stops.empty() && facing.y > kTopSlope * glm::length(facing) ? top
                                   : !stripes.empty() ? stripes[solid[i].stripe % stripes.size()]
                                   : !bands.empty()   ? bands[solid[i].band % bands.size()]
                                                      : plain;
        // Depends on the rounded direction of the face, so the two halves of a flat quad get the
        // same tone.
        const float tone = 1 + vary * Chance(glm::round(facing / (glm::length(facing) + 1e-9f) * 20.f), seed);
        for (Vertex& vertex : triangles[i]) {
            const Vec3 place = (vertex.position - bounds.min) / glm::max(bounds.Size(), 1e-6f);
            // "out" measures from the upright line through the middle: 0 there and 1 at the middle
            // of a side. The other choices run from 0 to 1 along their axis of the bounds.
            const float t = fade == "out" ? 2 * glm::length(Vec2(place.x, place.z) - 0.5f) : place[fade[0] - 'x'];
            vertex.color = Toned(gradient.At(t), tone);
        }
    }
}

} // namespace

// What the entry sets wins, and the rest comes from the style round it. The values must follow the
// order of the members.
Style Style::With(const Value& entry) const
{
    return {entry["color"].Or(color), entry["material"].Or(material), entry["smooth"].Or(smooth),
            entry["sides"].Or(sides), entry["vary"].Or(vary)};
}

// The shape's own name comes first, and Builder::Add depends on that. An entry without a shape
// gives an empty list.
Keys ShapeKeys(const Value& entry)
{
    const ShapeType* type = TypeOf(entry);
    return type ? Keys{type->name} + type->keys + kCommonKeys : Keys();
}

Surface BuildShape(const Value& entry, const Style& style, int seed)
{
    // The entry must name a shape, as the result is not tested for null. Callers ask ShapeKeys
    // first.
    const ShapeType& type = *TypeOf(entry);
    const Value size = entry[type.name];
    const std::string axis = entry["axis"] ? entry["axis"].Choice({"x", "y", "z"}) : std::string(type.axis);
    // Leaves the last three digits to the entry: outer seed 3 and own seed 7 give 3007, so no two
    // pairs meet.
    seed = seed * 1000 + entry["seed"].Integer(0, 0, 999);

    Solid solid = type.build({entry, size, style, axis});
    if (solid.empty())
        size.Fail("this shape has no size");
    Deform(solid, entry);
    LayAlong(solid, axis);
    // Only rocks are rough unless told otherwise, by 8 percent of their height: 0.16 for one that
    // is 2 high.
    const float usualJitter = type.name == "rock" ? 0.08f * BoundsOf(solid).Size().y : 0;
    Roughen(solid, entry["jitter"].Number(usualJitter), seed);

    Surface surface{WithNormals(solid, CreaseOf(style.smooth, type.crease)), style.material.Text("lit")};
    Paint(surface.triangles, solid, entry, style, seed);
    return surface;
}

} // namespace brumvex::bake
