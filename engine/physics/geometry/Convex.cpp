#include "engine/physics/geometry/Convex.h"

#include "engine/physics/geometry/BulletMath.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace brumvex::physics {
namespace {

constexpr float kTiny = 1e-4f;

/// The hulls of two shapes without their radii, as Bullet measures them: near the origin, where floats are finest.
class CorePair {
public:
    CorePair(const Convex& a, const Convex& b) : _origin(a.points[0]), _a(a, _origin), _b(b, _origin) {}

    /// Nothing if the hulls overlap.
    std::optional<Gap> Distance() const
    {
        btGjkEpaSolver2::sResults result;
        if (!btGjkEpaSolver2::Distance(&_a, Identity(), &_b, Identity(), Guess(), result) ||
            result.distance < 2 * kTiny)
            return {};
        return ToGap(result);
    }

    std::optional<Gap> Penetration() const
    {
        btGjkEpaSolver2::sResults result;
        if (!btGjkEpaSolver2::Penetration(&_a, Identity(), &_b, Identity(), Guess(), result, false) ||
            !(result.distance < 0))
            return {};
        return ToGap(result);
    }

private:
    /// A hull's points. Bullet's searches ask them again and again, dozens of times in a search for depth, for the one
    /// that reaches furthest along a direction; each answer is the very point that Bullet's own point cloud gives, only
    /// found four points at a time.
    class Core final : public btConvexPointCloudShape {
    public:
        Core(const Convex& convex, Vec3 origin)
            : btConvexPointCloudShape(points.data(), convex.pointCount, {1, 1, 1}, false), _spread(convex, origin)
        {
            std::ranges::transform(convex.Points(), points.begin(),
                                   [&](Vec3 point) { return ToBullet(point - origin); });
            // Bullet's own dispatch measures a point cloud one point at a time, and asks any shape it does not know here.
            m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        }

        btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override
        {
            return points[std::size_t(_spread.Furthest(FromBullet(direction)))];
        }

        std::array<btVector3, 16> points;

    private:
        Spread _spread;
    };

    static const btTransform& Identity() { return btTransform::getIdentity(); }
    btVector3 Guess() const { return _a.points[0] - _b.points[0]; }
    Gap ToGap(const btGjkEpaSolver2::sResults& result) const
    {
        return {_origin + FromBullet(result.witnesses[0]), FromBullet(result.normal), result.distance};
    }

    Vec3 _origin;
    Core _a;
    Core _b;
};

void AddRing(Convex& box, float halfWidth, float y, float halfLength)
{
    for (const Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        box.points[box.pointCount++] = {side.x * halfWidth, y, side.y * halfLength};
}

void AddFace(Convex& box, int a, int b, int c, int d)
{
    const Vec3 normal = glm::normalize(Cross(box.points[c] - box.points[a], box.points[d] - box.points[b]));
    box.faces[box.faceCount++] = {Dot(normal, box.points[a]) > 0 ? normal : -normal,
                                  {std::uint8_t(a), std::uint8_t(b), std::uint8_t(c), std::uint8_t(d)}};
}

Vec3 Middle(const Convex& shape)
{
    Vec3 sum = kZero;
    for (const Vec3 point : shape.Points())
        sum += point;
    return sum / float(shape.pointCount);
}

/// True if the point lies deeper than `depth` inside a closed hull.
bool IsDeepInside(const Convex& hull, Vec3 point, float depth)
{
    return hull.faceCount >= 4 && std::ranges::all_of(hull.Faces(), [&](const Convex::Face& face) {
               return Dot(face.normal, point - hull.points[face.corners[0]]) < -depth;
           });
}

/// Overlaps that plainly are, as when a car's jaws are deep in another car, found without measuring the distance
/// between the hulls.
bool SurelyOverlap(const Convex& a, const Convex& b)
{
    constexpr float kDepth = 0.01f;
    return IsDeepInside(b, Middle(a), kDepth) || IsDeepInside(a, Middle(b), kDepth);
}

/// True if the point lies inside a closed hull, whatever its radius.
bool IsInside(const Convex& hull, Vec3 point)
{
    return IsDeepInside(hull, point, 0);
}

/// Whether the corner numbered as `Overlap` numbers them lies inside the other shape, which proves an overlap.
bool CornerInside(const Convex& a, const Convex& b, int corner)
{
    if (corner < a.pointCount)
        return IsInside(b, a.points[corner]);
    return corner - a.pointCount < b.pointCount && IsInside(a, b.points[corner - a.pointCount]);
}

/// The number of a corner that lies inside the other shape, or -1.
int FindCornerInside(const Convex& a, const Convex& b)
{
    for (int corner = 0; corner < a.pointCount + b.pointCount; ++corner) {
        if (CornerInside(a, b, corner))
            return corner;
    }
    return -1;
}

/// The outward normal of a face of `faced` beyond which the other lies wholly, if there is one.
std::optional<Vec3> SeparatingFace(const Convex& faced, const Convex& other)
{
    const Spread spread(other);
    const auto found = std::ranges::find_if(faced.Faces(), [&](const Convex::Face& face) {
        return spread.Lowest(face.normal) > Dot(face.normal, faced.points[face.corners[0]]);
    });
    return found != faced.Faces().end() ? std::optional(found->normal) : std::nullopt;
}

/// Whether `b` lies wholly beyond `a` along the direction, with a little room to spare.
bool Parts(const Convex& a, const Convex& b, Vec3 direction)
{
    return direction != kZero && a.Highest(direction) + 2 * kTiny < b.Lowest(direction);
}

/// The directions of a hull's edges, each once, whichever way round.
class EdgeDirections {
public:
    explicit EdgeDirections(const Convex& hull)
    {
        for (const Convex::Face& face : hull.Faces()) {
            for (std::size_t i = 0; i < face.corners.size(); ++i) {
                const Vec3 edge =
                    hull.points[face.corners[(i + 1) % face.corners.size()]] - hull.points[face.corners[i]];
                const float length = SqrLength(edge);
                const auto along = [&](Vec3 known) { return SqrLength(Cross(known, edge)) < 1e-6f * length; };
                if (length > kTiny * kTiny && std::ranges::none_of(Directions(), along))
                    _directions[_count++] = edge / std::sqrt(length);
            }
        }
    }

    std::span<const Vec3> Directions() const { return {_directions.data(), std::size_t(_count)}; }

private:
    std::array<Vec3, 4 * std::tuple_size_v<decltype(Convex::faces)>> _directions;
    int _count = 0;
};

/// Whether a plane along a face of either hull, or across an edge of each, parts them, without their radii: for hulls
/// with flat faces those are all the planes that need trying.
bool AnyPlaneParts(const Convex& a, const Convex& b)
{
    const auto parts = [&](Vec3 axis) {
        return a.Lowest(axis) + a.radius > b.Highest(axis) - b.radius ||
               b.Lowest(axis) + b.radius > a.Highest(axis) - a.radius;
    };
    for (const Convex* hull : {&a, &b}) {
        if (std::ranges::any_of(hull->Faces(), parts, &Convex::Face::normal))
            return true;
    }
    const EdgeDirections edgesOfA(a);
    const EdgeDirections edgesOfB(b);
    for (const Vec3 edgeOfA : edgesOfA.Directions()) {
        for (const Vec3 edgeOfB : edgesOfB.Directions()) {
            const Vec3 across = Cross(edgeOfA, edgeOfB);
            if (SqrLength(across) > 1e-6f && parts(glm::normalize(across)))
                return true;
        }
    }
    return false;
}

/// Whether the hulls, without their radii, lie apart along the normal of the gap that the search found between them by
/// at least half of it.
bool NormalParts(const Convex& a, const Convex& b, const Gap& gap)
{
    return a.Lowest(gap.normal) + a.radius - (b.Highest(gap.normal) - b.radius) >= gap.distance / 2;
}

std::optional<SurfaceHit> RaycastFaces(const Convex& shape, const Ray& ray, float distance)
{
    std::optional<SurfaceHit> entry;
    float exit = distance;
    for (const Convex::Face& face : shape.Faces()) {
        const float height = Dot(face.normal, ray.origin - shape.points[face.corners[0]]);
        const float descent = -Dot(face.normal, ray.direction);
        if (height >= 0 && descent <= 0)
            return {};
        if (height >= 0 && (!entry || height / descent > entry->distance))
            entry = {height / descent, face.normal};
        else if (descent < 0)
            exit = std::min(exit, height / descent);
    }
    return entry && entry->distance <= exit ? entry : std::nullopt;
}

/// Advances to the plane that touches the nearest point, again and again; that never passes the surface.
std::optional<SurfaceHit> RaycastRound(const Convex& shape, const Ray& ray, float distance)
{
    constexpr int kMaxAdvances = 32;
    const Vec3 start = shape.points[0];
    const Vec3 axis = shape.Points().back() - start;
    float travelled = 0;
    for (int advance = 0; advance < kMaxAdvances && travelled <= distance; ++advance) {
        const Vec3 offset = ray.At(travelled) - start;
        const Vec3 away = offset - axis * Clamp01(Dot(offset, axis) / std::max(SqrLength(axis), kTiny));
        const float height = Length(away) - shape.radius;
        const Vec3 normal = Normalized(away);
        const float descent = -Dot(normal, ray.direction);
        if (descent <= 0 || (advance == 0 && height < 0))
            return {};
        if (height < kTiny)
            return SurfaceHit{travelled, normal};
        travelled += height / descent;
    }
    return {};
}

} // namespace

Convex Convex::Box(Vec3 halfSize, float bevel)
{
    const Vec3 half = glm::max(halfSize, Vec3(10 * kTiny));
    const float cut = std::min(bevel, 0.9f * std::min({half.x, half.y, half.z}));
    Convex box;
    if (cut > 10 * kTiny) {
        AddRing(box, half.x - cut, -half.y, half.z - cut);
        AddRing(box, half.x, cut - half.y, half.z);
        AddRing(box, half.x, half.y - cut, half.z);
        AddRing(box, half.x - cut, half.y, half.z - cut);
    } else {
        AddRing(box, half.x, -half.y, half.z);
        AddRing(box, half.x, half.y, half.z);
    }

    const int roof = box.pointCount - 4;
    AddFace(box, 0, 1, 2, 3);
    AddFace(box, roof, roof + 1, roof + 2, roof + 3);
    for (int corner = 0; corner < roof; ++corner) {
        const int next = corner / 4 * 4 + (corner + 1) % 4;
        AddFace(box, corner, next, next + 4, corner + 4);
    }
    return box;
}

Convex Convex::Sphere(Vec3 center, float radius)
{
    Convex sphere;
    sphere.points[0] = center;
    sphere.pointCount = 1;
    sphere.radius = radius;
    return sphere;
}

Convex Convex::Capsule(Vec3 halfAxis, float radius)
{
    Convex capsule = Sphere(halfAxis, radius);
    if (halfAxis != kZero)
        capsule.points[capsule.pointCount++] = -halfAxis;
    return capsule;
}

Convex Convex::Triangle(const std::array<Vec3, 3>& corners, Vec3 normal)
{
    Convex triangle;
    std::ranges::copy(corners, triangle.points.begin());
    triangle.pointCount = 3;
    triangle.faces[0] = {normal, {0, 1, 2, 2}};
    triangle.faceCount = 1;
    return triangle;
}

void Convex::Place(const Convex& local, const Pose& pose)
{
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    pointCount = local.pointCount;
    faceCount = local.faceCount;
    radius = local.radius;
    int point = 0;
    int face = 0;
#if defined(__SSE__)
    // Four at a time, each sum as the turn of a single one sums it.
    const auto turned = [&](int row, __m128 x, __m128 y, __m128 z) {
        return _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(axes[0][row]), x), _mm_mul_ps(_mm_set1_ps(axes[1][row]), y)),
                          _mm_mul_ps(_mm_set1_ps(axes[2][row]), z));
    };
    for (; point + 4 <= pointCount; point += 4) {
        __m128 x, y, z;
        LoadFour(&local.points[std::size_t(point)], x, y, z);
        StoreFour(&points[std::size_t(point)], _mm_add_ps(_mm_set1_ps(pose.position.x), turned(0, x, y, z)),
                  _mm_add_ps(_mm_set1_ps(pose.position.y), turned(1, x, y, z)),
                  _mm_add_ps(_mm_set1_ps(pose.position.z), turned(2, x, y, z)));
    }
    // A face is its normal and the numbers of its corners, which are carried over bit for bit.
    static_assert(sizeof(Face) == 4 * sizeof(float));
    for (; face + 4 <= faceCount; face += 4) {
        // Four faces, one a line, become their four x, y, z and corners.
        const float* from = &local.faces[std::size_t(face)].normal.x;
        __m128 x = _mm_loadu_ps(from);
        __m128 y = _mm_loadu_ps(from + 4);
        __m128 z = _mm_loadu_ps(from + 8);
        __m128 corners = _mm_loadu_ps(from + 12);
        _MM_TRANSPOSE4_PS(x, y, z, corners);
        __m128 turnedX = turned(0, x, y, z);
        __m128 turnedY = turned(1, x, y, z);
        __m128 turnedZ = turned(2, x, y, z);
        _MM_TRANSPOSE4_PS(turnedX, turnedY, turnedZ, corners);
        float* to = &faces[std::size_t(face)].normal.x;
        _mm_storeu_ps(to, turnedX);
        _mm_storeu_ps(to + 4, turnedY);
        _mm_storeu_ps(to + 8, turnedZ);
        _mm_storeu_ps(to + 12, corners);
    }
#endif
    for (; point < pointCount; ++point)
        points[point] = pose.position + axes * local.points[point];
    for (; face < faceCount; ++face)
        faces[face] = {axes * local.faces[face].normal, local.faces[face].corners};
}

Bounds Convex::Extent() const
{
    Bounds bounds{points[0], points[0]};
    for (const Vec3 point : Points())
        bounds = Merged(bounds, {point, point});
    return Grown(bounds, radius);
}

float Convex::Lowest(Vec3 axis) const
{
    float lowest = Dot(points[0], axis);
    int i = 1;
#if defined(__SSE__)
    // Four points at a time, each measure summed as `Dot` sums it.
    if (pointCount >= 4) {
        const __m128 alongX = _mm_set1_ps(axis.x);
        const __m128 alongY = _mm_set1_ps(axis.y);
        const __m128 alongZ = _mm_set1_ps(axis.z);
        const auto measured = [&](int first) {
            __m128 x, y, z;
            LoadFour(&points[std::size_t(first)], x, y, z);
            return _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, alongX), _mm_mul_ps(y, alongY)), _mm_mul_ps(z, alongZ));
        };
        __m128 least = measured(0);
        for (i = 4; i + 4 <= pointCount; i += 4)
            least = _mm_min_ps(measured(i), least);
        least = _mm_min_ps(least, _mm_shuffle_ps(least, least, _MM_SHUFFLE(1, 0, 3, 2)));
        least = _mm_min_ps(least, _mm_shuffle_ps(least, least, _MM_SHUFFLE(2, 3, 0, 1)));
        lowest = _mm_cvtss_f32(least);
    }
#endif
    for (; i < pointCount; ++i)
        lowest = std::min(lowest, Dot(points[i], axis));
    return lowest - radius;
}

std::optional<SurfaceHit> Convex::Raycast(const Ray& ray, float distance) const
{
    return faceCount > 0 ? RaycastFaces(*this, ray, distance) : RaycastRound(*this, ray, distance);
}

std::optional<Gap> GapBetween(const Convex& a, const Convex& b)
{
    const CorePair cores(a, b);
    std::optional<Gap> gap = cores.Distance();
    if (!gap)
        gap = cores.Penetration();
    if (!gap || !(std::abs(SqrLength(gap->normal) - 1) < 0.01f))
        return {};
    gap->point -= gap->normal * a.radius;
    gap->distance -= a.radius + b.radius;
    return gap;
}

bool ClearlyBeside(const Convex& shape, const Convex& triangle)
{
    // A centimetre, where the search's rounding on shapes a hundred units across is a hundredth of a millimetre.
    constexpr float kClearly = 0.01f;
    const Vec3 up = triangle.faces[0].normal;
    const auto& corners = triangle.points;
    for (int from = 0; from < 3; ++from) {
        Vec3 out = Normalized(Cross(corners[(from + 1) % 3] - corners[from], up));
        // Away from the third corner, whichever way round the triangle goes.
        if (Dot(out, corners[(from + 2) % 3] - corners[from]) > 0)
            out = -out;
        const float edge = std::max({Dot(out, corners[0]), Dot(out, corners[1]), Dot(out, corners[2])});
        if (shape.Lowest(out) > edge + triangle.radius + kClearly)
            return true;
    }
    return false;
}

bool Overlap(const Convex& a, const Convex& b)
{
    Vec3 parting = kZero;
    return Overlap(a, b, parting);
}

bool Overlap(const Convex& a, const Convex& b, Vec3& parting)
{
    int inside = -1;
    return Overlap(a, b, parting, inside);
}

bool Overlap(const Convex& a, const Convex& b, Vec3& parting, int& inside)
{
    if (Parts(a, b, parting))
        return false;
    parting = kZero;
    if (inside >= 0 && CornerInside(a, b, inside))
        return true;
    inside = -1;
    if (SurelyOverlap(a, b))
        return true;
    if (const std::optional<Vec3> normal = SeparatingFace(b, a)) {
        parting = -*normal;
        return false;
    }
    if (const std::optional<Vec3> normal = SeparatingFace(a, b)) {
        parting = *normal;
        return false;
    }
    // Most shapes that overlap but not deeply have a corner in the other, which is far cheaper to find than their
    // nearest points.
    if (inside = FindCornerInside(a, b); inside >= 0)
        return true;
    // Now and then the search for distance stops short on hulls that overlap, even deeply, and calls them a little
    // apart, along a normal that parts nothing. Hulls with flat faces are then tried along every plane that could.
    const std::optional<Gap> gap = CorePair(a, b).Distance();
    if (gap && gap->distance > a.radius + b.radius &&
        (NormalParts(a, b, *gap) || a.faceCount == 0 || b.faceCount == 0 || AnyPlaneParts(a, b))) {
        parting = -gap->normal;
        return false;
    }
    return true;
}

Vec3 ClosestPoint(const Convex& shape, Vec3 point)
{
    const std::optional<Gap> gap = CorePair(shape, Convex::Sphere(point, 0)).Distance();
    return gap && gap->distance > shape.radius ? gap->point - gap->normal * shape.radius : point;
}

} // namespace brumvex::physics
