/*
 * Welds meshes into one vertex for each position, and simplifies them by folding edges. Folding
 * groups vertices into places, gives each place a quadric of the planes round it, and works
 * through a queue of directed edges, cheapest first, until the queue is empty. Triangles go on
 * indexing vertices while distances and neighbours are judged by place, which lets seams in normal
 * or colour survive. The constructor, Run and Result have to be called in that order. Welded does
 * its own grouping, on an equally fine grid.
 */
#include "engine/render/Triangles.h"

#include <algorithm>
#include <map>
#include <queue>

namespace brumvex {
namespace {

/// The sum of squared distances to a set of planes, as x·Ax + 2b·x + c.
struct Quadric {
    glm::dmat3 a{0.0};
    glm::dvec3 b{0.0};
    double c = 0;

    // Expands (normal·x + offset)² into the three sums, so the normal must have unit length; a
    // zero normal adds nothing. The plane through (5, 2, 0) with normal (0, 1, 0) has offset -2,
    // and At((0, 3, 0)) gives 9 - 12 + 4 = 1.
    void AddPlane(glm::dvec3 normal, glm::dvec3 through)
    {
        const double offset = -glm::dot(normal, through);
        a += glm::outerProduct(normal, normal);
        b += normal * offset;
        c += offset * offset;
    }

    double At(glm::dvec3 x) const { return glm::dot(x, a * x) + 2 * glm::dot(b, x) + c; }

    Quadric& operator+=(const Quadric& other)
    {
        a += other.a;
        b += other.b;
        c += other.c;
        return *this;
    }
};

/// A key for an edge, whichever way it runs.
std::uint64_t EdgeKey(std::uint32_t from, std::uint32_t to)
{
    // The smaller index goes into the upper half: 7 to 3 and 3 to 7 both give 3 << 32 | 7.
    return std::uint64_t(std::min(from, to)) << 32 | std::max(from, to);
}

/// Folds a mesh's edges. Vertices in one place are folded together; a place folds onto a neighbour.
class Folding {
public:
    Folding(const Triangles& mesh, double error) : _mesh(mesh), _error(error)
    {
        constexpr double kSharp = 0.5; ///< Faces that meet at over 60 degrees make a sharp edge
        constexpr float kStepsPerUnit = 2048;
        std::map<std::array<long, 3>, std::uint32_t> byPosition;
        _placeOf.reserve(mesh.vertices.size());
        for (std::uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
            // Positions that round to the same 1/2048 of a unit share a place: 0.50001 becomes
            // 1024, as 0.5 does. The place takes the position of its first vertex.
            const Vec3 steps = mesh.vertices[vertex].position * kStepsPerUnit;
            const std::array key{std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
            const auto [entry, isNew] = byPosition.try_emplace(key, static_cast<std::uint32_t>(_places.size()));
            if (isNew)
                _places.push_back({mesh.vertices[vertex].position});
            _placeOf.push_back(entry->second);
            _places[entry->second].vertices.push_back(vertex);
        }

        // The same edges counted twice over, by vertex and by place. Where two faces meet at a
        // seam they use different vertices, so the edge counts 1 here but 2 by place.
        std::map<std::uint64_t, int> vertexEdges;
        std::map<std::uint64_t, std::pair<int, glm::dvec3>> placeEdges; ///< Faces and the sum of their normals
        for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            const std::array corners{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
            const auto triangle = static_cast<std::uint32_t>(_triangles.size());
            _triangles.push_back({corners, true});
            // No place has the index ~0u, so no corner is moved.
            const glm::dvec3 normal = NormalOf(corners, ~0u, {});
            for (int corner = 0; corner < 3; ++corner) {
                const std::uint32_t from = corners[corner];
                const std::uint32_t to = corners[(corner + 1) % 3];
                ++vertexEdges[EdgeKey(from, to)];
                auto& [faces, normals] = placeEdges[EdgeKey(_placeOf[from], _placeOf[to])];
                ++faces;
                normals += normal;
                _places[_placeOf[from]].triangles.push_back(triangle);
            }
        }

        // A second pass, because an edge can be classed only once the faces on it have all been
        // counted.
        for (const Corners& triangle : _triangles) {
            const glm::dvec3 normal = NormalOf(triangle.corners, ~0u, {});
            if (glm::length(normal) == 0)
                continue;
            for (int corner = 0; corner < 3; ++corner) {
                const std::uint32_t from = triangle.corners[corner];
                const std::uint32_t to = triangle.corners[(corner + 1) % 3];
                Place& start = _places[_placeOf[from]];
                Place& end = _places[_placeOf[to]];
                start.quadric.AddPlane(normal, start.position);
                // With two faces on the edge, the sum less this face's normal is the other face's
                // normal, and its dot product with this one is the cosine of the angle between
                // them. A locked place never folds away, though others may still fold onto it.
                const auto& [faces, normals] = placeEdges[EdgeKey(_placeOf[from], _placeOf[to])];
                if (faces != 2) {
                    start.locked = end.locked = true; // An open border, or more than two faces meet
                } else if (vertexEdges[EdgeKey(from, to)] == 1 || glm::dot(normals - normal, normal) < kSharp) {
                    // A crease, a sharp edge or an edge between colours: folding across it moves it, which the
                    // planes of the faces alone do not see where they meet at a steep angle.
                    const glm::dvec3 along = glm::dvec3(end.position) - glm::dvec3(start.position);
                    if (const double length = glm::length(along); length > 0) {
                        // This plane holds the edge and stands upright on the face. Sliding along
                        // the edge then costs nothing, while leaving it sideways does.
                        const glm::dvec3 across = glm::normalize(glm::cross(along / length, normal));
                        start.quadric.AddPlane(across, start.position);
                        end.quadric.AddPlane(across, start.position);
                    }
                }
            }
        }
    }

    // Queued costs are not updated when a fold changes them; each entry is checked again as it
    // comes out. That is enough because places never move and quadrics only gain planes, so an old
    // cost can be too low but, rounding aside, not too high.
    void Run()
    {
        using Candidate = std::tuple<double, std::uint32_t, std::uint32_t>;
        std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
        const auto consider = [&](std::uint32_t from, std::uint32_t to) {
            if (const double cost = Cost(from, to); cost <= _error)
                queue.emplace(cost, from, to);
        };
        // Both directions are considered, since they cost differently: the place folded onto keeps
        // its position.
        for (const Corners& triangle : _triangles) {
            for (int corner = 0; corner < 3; ++corner) {
                consider(_placeOf[triangle.corners[corner]], _placeOf[triangle.corners[(corner + 1) % 3]]);
                consider(_placeOf[triangle.corners[(corner + 1) % 3]], _placeOf[triangle.corners[corner]]);
            }
        }
        while (!queue.empty()) {
            const auto [cost, from, to] = queue.top();
            queue.pop();
            if (_places[from].gone || _places[to].gone)
                continue;
            // The margin keeps differences of rounding from sending an entry round again.
            if (const double now = Cost(from, to); now > cost * (1 + 1e-9) + 1e-12) {
                if (now <= _error)
                    queue.emplace(now, from, to);
                continue;
            }
            if (!Fold(from, to))
                continue;
            // The triangles taken over bring neighbours that `to` did not have before, and its
            // larger quadric changes the cost of the old ones. A fold refused earlier gets another
            // chance here too.
            for (const std::uint32_t triangle : _places[to].triangles) {
                if (!_triangles[triangle].alive)
                    continue;
                for (const std::uint32_t vertex : _triangles[triangle].corners) {
                    if (const std::uint32_t other = _placeOf[vertex]; other != to) {
                        consider(other, to);
                        consider(to, other);
                    }
                }
            }
        }
    }

    Triangles Result() const
    {
        Triangles result;
        // Vertices are numbered in the order of first use, so those that no living triangle uses
        // drop out.
        std::vector<std::uint32_t> renumbered(_mesh.vertices.size(), ~0u);
        for (const Corners& triangle : _triangles) {
            if (!triangle.alive)
                continue;
            for (const std::uint32_t vertex : triangle.corners) {
                if (renumbered[vertex] == ~0u) {
                    renumbered[vertex] = static_cast<std::uint32_t>(result.vertices.size());
                    result.vertices.push_back(_mesh.vertices[vertex]);
                    // Normal and colour come from the vertex itself, but the position from the
                    // place that it has ended up in.
                    result.vertices.back().position = _places[_placeOf[vertex]].position;
                }
                result.indices.push_back(renumbered[vertex]);
            }
        }
        return result;
    }

private:
    // Places are marked as gone rather than erased, so that indices in _placeOf and in the queue
    // stay valid.
    struct Place {
        Vec3 position;
        std::vector<std::uint32_t> vertices;
        std::vector<std::uint32_t> triangles; ///< Some may be gone
        Quadric quadric;
        bool locked = false;
        bool gone = false;
    };
    struct Corners {
        std::array<std::uint32_t, 3> corners;
        bool alive;
    };

    /// How far folding `from` onto `to` moves the shape, at most.
    double Cost(std::uint32_t from, std::uint32_t to) const
    {
        // Infinity fails every comparison with a finite error, so neither a triangle's collapsed
        // side nor a locked start gets into the queue.
        if (from == to || _places[from].locked)
            return std::numeric_limits<double>::infinity();
        Quadric sum = _places[from].quadric;
        sum += _places[to].quadric;
        // The root of the summed squares is at least the distance to the farthest plane: distances
        // of 0.03 and 0.04 give 0.05. Rounding can take the sum just below zero, where the root
        // would be NaN.
        return std::sqrt(std::max(sum.At(glm::dvec3(_places[to].position)), 0.0));
    }

    /// The unnormalised normal of a triangle, with the corners in place `moved` put at `to`.
    glm::dvec3 NormalOf(const std::array<std::uint32_t, 3>& corners, std::uint32_t moved, Vec3 to) const
    {
        std::array<glm::dvec3, 3> at;
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t place = _placeOf[corners[corner]];
            at[corner] = place == moved ? glm::dvec3(to) : glm::dvec3(_places[place].position);
        }
        const glm::dvec3 normal = glm::cross(at[1] - at[0], at[2] - at[0]);
        const double length = glm::length(normal);
        // Of unit length, or zero for a triangle without area, so that the dot product of two
        // results is a cosine. It points the opposite way from the normals in Welded, which does
        // not matter as results are compared only with each other.
        return length > 0 ? normal / length : glm::dvec3(0);
    }

    bool Contains(const Corners& triangle, std::uint32_t place) const
    {
        return std::ranges::any_of(triangle.corners, [&](std::uint32_t vertex) { return _placeOf[vertex] == place; });
    }

    std::vector<std::uint32_t> NeighboursOf(std::uint32_t place) const
    {
        std::vector<std::uint32_t> neighbours;
        for (const std::uint32_t triangle : _places[place].triangles) {
            if (!_triangles[triangle].alive)
                continue;
            for (const std::uint32_t vertex : _triangles[triangle].corners) {
                if (_placeOf[vertex] != place)
                    neighbours.push_back(_placeOf[vertex]);
            }
        }
        // Sorted for unique, which drops only adjacent duplicates, and for the intersection in
        // Fold.
        std::ranges::sort(neighbours);
        neighbours.erase(std::ranges::unique(neighbours).begin(), neighbours.end());
        return neighbours;
    }

    // Does its checks before it changes anything, so a refused fold leaves the mesh as it was.
    bool Fold(std::uint32_t from, std::uint32_t to)
    {
        Place& start = _places[from];
        Place& end = _places[to];

        // Each vertex becomes one at the other end that it shares a triangle with, which keeps its side of a seam.
        std::map<std::uint32_t, std::uint32_t> onto;
        int shared = 0;
        for (const std::uint32_t triangle : start.triangles) {
            const Corners& corners = _triangles[triangle];
            if (!corners.alive || !Contains(corners, to))
                continue;
            ++shared;
            for (const std::uint32_t vertex : corners.corners) {
                if (_placeOf[vertex] != from)
                    continue;
                for (const std::uint32_t other : corners.corners) {
                    if (_placeOf[other] == to)
                        onto.try_emplace(vertex, other);
                }
            }
        }
        // The queued edge may have lost its last triangle to other folds since.
        if (shared == 0)
            return false;

        // The ends may share no neighbour but those across the folded triangles, or the surface would pinch.
        std::vector<std::uint32_t> common;
        std::ranges::set_intersection(NeighboursOf(from), NeighboursOf(to), std::back_inserter(common));
        // Each folded triangle accounts for one common neighbour, its third corner. Two shared
        // triangles allow two; a third neighbour would leave separate sheets stuck together along
        // an edge.
        if (std::ssize(common) > shared)
            return false;

        // No triangle that stays may turn over.
        for (const std::uint32_t triangle : start.triangles) {
            const Corners& corners = _triangles[triangle];
            if (!corners.alive || Contains(corners, to))
                continue;
            const glm::dvec3 before = NormalOf(corners.corners, ~0u, {});
            const glm::dvec3 after = NormalOf(corners.corners, from, end.position);
            // A turn of more than about 78 degrees is refused. So is a triangle that has no area
            // before or after, as its zero normal makes the product 0.
            if (glm::dot(before, after) < 0.2)
                return false;
        }

        // Sorted out before any vertex moves: the next loop puts vertices into `to`, after which
        // Contains would take staying triangles for folded ones.
        std::vector<std::uint32_t> staying;
        for (const std::uint32_t triangle : start.triangles) {
            Corners& corners = _triangles[triangle];
            if (corners.alive && Contains(corners, to))
                corners.alive = false;
            else if (corners.alive)
                staying.push_back(triangle);
        }
        for (const std::uint32_t triangle : staying) {
            Corners& corners = _triangles[triangle];
            for (std::uint32_t& vertex : corners.corners) {
                if (_placeOf[vertex] != from)
                    continue;
                if (const auto partner = onto.find(vertex); partner != onto.end())
                    vertex = partner->second;
                else
                    _placeOf[vertex] = to; // A face of its own, as in flat shading: it keeps its normal and colour
            }
            end.triangles.push_back(triangle);
        }
        // The planes go along, so later folds are measured against the original faces and not
        // against a shape that has already drifted. Planes that both ends hold count twice, which
        // errs on the side of a higher cost.
        end.quadric += start.quadric;
        start.gone = true;
        start.triangles.clear();
        return true;
    }

    // Not copied: the mesh must outlive the folding, as Result reads its vertices.
    const Triangles& _mesh;
    const double _error;
    std::vector<Place> _places;
    // For each vertex of the mesh, the index of its place. Folding may redirect it.
    std::vector<std::uint32_t> _placeOf;
    std::vector<Corners> _triangles;
};

} // namespace

Triangles Triangles::Welded() const
{
    constexpr float kStepsPerUnit = 2048;

    Triangles welded;
    std::map<std::array<long, 3>, std::uint32_t> byPosition;
    std::vector<std::uint32_t> renumbered;
    for (const Vertex& vertex : vertices) {
        const Vec3 steps = vertex.position * kStepsPerUnit;
        const std::array key{std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
        const auto [entry, isNew] = byPosition.try_emplace(key, welded.vertices.size());
        // A trace of the vertex's own normal is kept, for positions where no triangle with an area
        // adds one. Against the angles summed below it hardly counts.
        if (isNew)
            welded.vertices.push_back({vertex.position, vertex.normal * 1e-3f});
        renumbered.push_back(entry->second);
    }
    for (const std::uint32_t index : indices)
        welded.indices.push_back(renumbered[index]);

    // Weighting by the angle at each corner makes the result independent of how a face is cut into triangles.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            const auto at = [&](int step) -> Vertex& {
                return welded.vertices[welded.indices[first + (corner + step) % 3]];
            };
            const Vec3 next = at(1).position - at(0).position;
            const Vec3 previous = at(2).position - at(0).position;
            const Vec3 outward = glm::cross(previous, next);
            // The arc tangent of cross and dot product gives the angle, also beyond 90 degrees. A
            // square face's corner adds a weight of π/2 whether it is whole or cut into π/4 + π/4.
            // The sums are not scaled back to unit length here.
            if (const float area = glm::length(outward); area > 0)
                at(0).normal += outward / area * std::atan2(area, glm::dot(previous, next));
        }
    }
    return welded;
}

Triangles Triangles::Simplified(float error) const
{
    Folding folding(*this, error);
    folding.Run();
    return folding.Result();
}

} // namespace brumvex
