#include "engine/physics/geometry/Contacts.h"

#include <limits>

namespace brumvex::physics {
namespace {

constexpr float kGraze = 0.05f;      ///< A plane that is broken by less than this still parts two shapes
constexpr float kFaceBonus = 0.005f; ///< Settles ties in favour of faces, which give several points
constexpr float kLevel = 0.02f;      ///< The sine of an angle too small to count
constexpr float kSinking = 0.01f;    ///< More than its weight alone pulls a body down in a step
constexpr float kSameNormal = 0.999f;

/// A direction along which the shapes could be kept apart.
struct Parting {
    Vec3 normal = kUp;
    float least = 0; ///< The smallest gap along it during the step
    /// From 0 to 1, when in the step it is broken; above 1 it holds, and below 0 it is broken already.
    float merit = std::numeric_limits<float>::lowest();
    const Convex::Face* face = nullptr;
    bool faceOfFirst = false;

    bool Holds() const { return least > -kGraze; }
};

/// Inlined, as the search for the best face judges every face of a hull.
[[gnu::always_inline]] inline Parting Judge(Vec3 normal, float gap, Vec3 motion)
{
    const float closing = std::max(0.0f, -Dot(normal, motion));
    const float room = gap + kGraze;
    const float merit = room < 0 ? room : room >= closing ? 1 + room - closing : room / closing;
    return {normal, gap - closing, merit};
}

/// `other` holds the points of the other shape.
Parting BestFace(const Convex& faced, const Spread& other, bool facedIsFirst, const Approach& approach)
{
    Parting best;
    for (const Convex::Face& face : faced.Faces()) {
        const float gap = other.Lowest(face.normal) - Dot(face.normal, faced.points[face.corners[0]]);
        const Parting parting = Judge(facedIsFirst ? -face.normal : face.normal, gap, approach.motion);
        if (parting.merit > best.merit) {
            best = parting;
            best.face = &face;
        }
        if (best.least > approach.margin)
            break;
    }
    best.faceOfFirst = facedIsFirst;
    best.merit += facedIsFirst ? kFaceBonus : 2 * kFaceBonus;
    return best;
}

struct Polygon {
    std::array<Vec3, 12> points;
    int count = 0;

    void Add(Vec3 point)
    {
        if (count < int(points.size()))
            points[count++] = point;
    }

    /// The part behind a plane.
    Polygon Clipped(Vec3 onPlane, Vec3 normal) const
    {
        // Each corner's height serves both edges that meet there.
        std::array<float, std::tuple_size_v<decltype(points)>> heights;
        for (int i = 0; i < count; ++i)
            heights[i] = Dot(points[i] - onPlane, normal);
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const int next = i + 1 == count ? 0 : i + 1;
            const Vec3 from = points[i];
            const Vec3 to = points[next];
            const float fromHeight = heights[i];
            const float toHeight = heights[next];
            if (fromHeight <= 0)
                kept.Add(from);
            if ((fromHeight <= 0) != (toHeight <= 0))
                kept.Add(from + (to - from) * (fromHeight / (fromHeight - toHeight)));
        }
        return kept;
    }
};

Polygon Outline(const Convex& shape, const Convex::Face& face)
{
    Polygon outline;
    for (int i = 0; i < (face.corners[3] == face.corners[2] ? 3 : 4); ++i)
        outline.Add(shape.points[face.corners[i]]);
    return outline;
}

/// The face, line or point of a shape that leads in a direction; `spread` holds its points.
Polygon LeadingSide(const Convex& shape, const Spread& spread, Vec3 direction)
{
    if (shape.faceCount == 0) {
        Polygon side;
        for (const Vec3 point : shape.Points())
            side.Add(point + direction * shape.radius);
        return side;
    }

    // Of the faces round the tip, the first that faces that way most.
    const int tip = spread.Furthest(direction);
    const auto lean = [&](const Convex::Face& face) { return face.HasCorner(tip) ? Dot(face.normal, direction) : -2.0f; };
    const Convex::Face* leading = &shape.faces[0];
    float most = lean(*leading);
    for (const Convex::Face& face : shape.Faces().subspan(1)) {
        if (const float leaning = lean(face); most < leaning) {
            most = leaning;
            leading = &face;
        }
    }
    return Outline(shape, *leading);
}

/// Adds the corners of what lies over the parting face at the moment of meeting. False if nothing does. `leading`
/// holds the points of the shape that meets the face.
bool AddFaceContacts(const Convex& a, const Convex& b, const Parting& parting, const Approach& approach,
                     const Spread& leading, std::vector<Contact>& contacts)
{
    const Vec3 up = parting.face->normal;
    const Polygon face = Outline(parting.faceOfFirst ? a : b, *parting.face);
    const float time = parting.Holds() ? 0 : Clamp01(parting.merit);
    const Vec3 shift = approach.motion * (parting.faceOfFirst ? time : -time);

    Polygon side = LeadingSide(parting.faceOfFirst ? b : a, leading, -up);
    const bool clockwise = Dot(Cross(face.points[1] - face.points[0], face.points[2] - face.points[0]), up) < 0;
    for (int i = 0; i < face.count && side.count > 0; ++i) {
        const Vec3 edge = face.points[(i + 1) % face.count] - face.points[i];
        side = side.Clipped(face.points[i] + shift, Cross(edge, clockwise ? -up : up));
    }

    const float reach = approach.margin + std::max(0.0f, -Dot(parting.normal, approach.motion));
    const std::size_t before = contacts.size();
    for (const Vec3 point : std::span(side.points.data(), side.count)) {
        const float distance = Dot(point - face.points[0], up);
        if (distance > reach)
            continue;
        const Vec3 onFirst = parting.faceOfFirst ? point - up * distance - ProjectOnPlane(shift, up) : point;
        contacts.push_back({onFirst, parting.normal, distance});
    }
    return contacts.size() > before;
}

/// Tells which points lie over a facet, seen along its normal, with its edges worked out once for them all.
class Over {
public:
    explicit Over(const Facet& facet)
        : _facet(facet), _edges{facet.corners[1] - facet.corners[0], facet.corners[2] - facet.corners[1],
                                facet.corners[0] - facet.corners[2]}
    {}

    bool operator()(Vec3 point) const
    {
        constexpr float kRounding = 1e-4f;
        const auto within = [&](int from) {
            return Dot(Cross(_edges[from], point - _facet.corners[from]), _facet.normal) > -kRounding;
        };
        return within(0) && within(1) && within(2);
    }

private:
    const Facet& _facet;
    std::array<Vec3, 3> _edges;
};

bool IsOver(const Facet& facet, Vec3 point)
{
    return Over(facet)(point);
}

void AddCornerContacts(const Convex& a, const Facet& b, Vec3 up, float margin, std::vector<Contact>& contacts)
{
    // The corners' heights over the facet, four at a time, and then only those near enough, one by one.
    const Over over(b);
    std::array<float, 16> distances;
    for (unsigned near = Spread(a, b.corners[0]).AtMost(up, margin, distances); near != 0; near &= near - 1) {
        const auto corner = std::size_t(std::countr_zero(near));
        if (over(a.points[corner]))
            contacts.push_back({a.points[corner] - up * a.radius, up, distances[corner]});
    }
}

/// `allowed` may refuse a normal; `inA` holds the points of `a`. `b` may be a facet's triangle.
template <class Allowed>
void AddContacts(const Convex& a, const Spread& inA, const Convex& b, bool isFacet, Parting best,
                 const Approach& approach, Allowed allowed, std::vector<Contact>& contacts)
{
    const Spread inB(b);
    if (const Parting own = BestFace(a, inB, true, approach); own.face && (!best.face || own.merit > best.merit))
        best = own;
    if (best.face && best.least > approach.margin)
        return;

    const bool holds = best.face && best.Holds();
    const auto addFace = [&] {
        return best.face && allowed(best.normal) &&
               AddFaceContacts(a, b, best, approach, best.faceOfFirst ? inB : inA, contacts);
    };
    // Over the face but off its facet, which happens all along a patch's edge, the nearest points would only find the
    // shape beside it, where it touches nothing.
    if (holds && (addFace() || best.least > 0 || (isFacet && ClearlyBeside(a, b))))
        return;

    // Edges, corners and round shapes part along the line between their nearest points.
    const std::optional<Gap> gap = GapBetween(a, b);
    if (!gap) {
        if (!holds)
            addFace();
        return;
    }
    const Parting nearest = Judge(gap->normal, gap->distance, approach.motion);
    if (nearest.least > approach.margin || (holds && gap->distance > 0))
        return;
    if (!holds && best.merit > nearest.merit && addFace())
        return;
    if (allowed(gap->normal))
        contacts.push_back({gap->point, gap->normal, gap->distance});
}

/// Moves the contact that scores highest to the front of the range, and drops it from the range.
template <class Score>
Vec3 TakeBest(std::span<Contact>& rest, Score score)
{
    std::iter_swap(rest.begin(), std::ranges::max_element(rest, {}, score));
    const Vec3 point = rest.front().point;
    rest = rest.subspan(1);
    return point;
}

void BringWidestFourToFront(std::span<Contact> rest)
{
    constexpr float kDepthWeight = 20;
    const Vec3 normal = rest.front().normal;
    Vec3 middle = kZero;
    for (const Contact& contact : rest)
        middle += contact.point / float(rest.size());

    const Vec3 a =
        TakeBest(rest, [&](const Contact& c) { return Distance(c.point, middle) - kDepthWeight * c.distance; });
    const Vec3 b = TakeBest(rest, [&](const Contact& c) { return SqrDistance(c.point, a); });
    const Vec3 aside = Cross(b - a, normal);
    TakeBest(rest, [&](const Contact& c) { return Dot(c.point - a, aside); });
    TakeBest(rest, [&](const Contact& c) { return -Dot(c.point - a, aside); });
}

} // namespace

void FindContacts(const Convex& a, const Convex& b, const Approach& approach, std::vector<Contact>& contacts)
{
    const Spread inA(a);
    const Parting face = BestFace(b, inA, false, approach);
    if (!face.face || face.least <= approach.margin)
        AddContacts(
            a, inA, b, false, face, approach, [](Vec3) { return true; }, contacts);
}

namespace {

/// `inA` lays out the points of `a` at the first facet that needs them, and keeps them for the rest.
void FindContacts(const Convex& a, std::optional<Spread>& inA, const Facet& b, const Approach& approach,
                  std::vector<Contact>& contacts)
{
    const float level = Dot(b.normal, b.corners[0]);
    const float gapInFront = a.Lowest(b.normal) - level;
    const float gapBehind = gapInFront > -kGraze ? -kGraze : level - a.Highest(b.normal);
    const Vec3 up = gapInFront >= gapBehind ? b.normal : -b.normal;
    const float gap = std::max(gapInFront, gapBehind);
    if (Judge(up, gap, approach.motion).least > approach.margin)
        return;

    // Amid level or hollow ground nothing but the face can be touched. Sliding along, as most things do most of the
    // time, needs no more than a look at the corners.
    const bool hasRim = std::ranges::any_of(b.beyond, [&](Vec3 on) { return on == kZero || Dot(on, up) < -kLevel; });
    const bool faceOnly = !hasRim && gap > -kGraze;
    if (faceOnly && -Dot(up, approach.motion) < kSinking) {
        AddCornerContacts(a, b, up, approach.margin, contacts);
        return;
    }

    // A normal that leans over the neighbour belongs to an edge that does not stick out.
    const auto allowed = [&](Vec3 normal) {
        const auto rear = std::ranges::min_element(b.corners, {}, [&](Vec3 corner) { return Dot(corner, normal); });
        return normal == up || Dot(normal, b.beyond[rear - b.corners.begin()]) < kLevel;
    };
    const Convex triangle = Convex::Triangle(b.corners, up);
    if (!inA)
        inA.emplace(a);
    const Parting face = BestFace(triangle, *inA, false, approach);
    const std::size_t before = contacts.size();
    if (!faceOnly)
        AddContacts(a, *inA, triangle, true, face, approach, allowed, contacts);

    // A shape that has been forced in deep would rather leave a small facet sideways, and would then find no hold at
    // all.
    const bool sunk = gap <= -kGraze && contacts.size() == before && IsOver(b, a.Extent().Center());
    if (faceOnly || sunk)
        AddFaceContacts(a, triangle, face, approach, *inA, contacts);
}

} // namespace

void FindContacts(const Convex& a, std::span<const Facet> facets, const Approach& approach,
                  std::vector<Contact>& contacts)
{
    std::optional<Spread> inA;
    for (const Facet& facet : facets)
        FindContacts(a, inA, facet, approach, contacts);
}

void ThinOut(std::vector<Contact>& contacts)
{
    constexpr int kKept = 4;
    for (auto first = contacts.begin(); contacts.end() - first > kKept;) {
        const Vec3 normal = first->normal;
        const auto last = std::partition(first + 1, contacts.end(),
                                         [&](const Contact& c) { return Dot(c.normal, normal) > kSameNormal; });
        if (last - first <= kKept) {
            first = last;
            continue;
        }
        BringWidestFourToFront({first, last});
        first = contacts.erase(first + kKept, last);
    }
}

} // namespace brumvex::physics
