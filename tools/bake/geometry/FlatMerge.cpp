#include "tools/bake/geometry/FlatMerge.h"

#include "engine/base/Parallel.h"
#include "tools/bake/geometry/Gltf.h"

#include <glm/gtc/color_space.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace brumvex::bake {
namespace {

constexpr float kLeastUp = 0.5f;      ///< Of a triangle's normal, for it to count as ground
constexpr float kFlat = 1 - 2e-6f;    ///< Of the normals around a corner, against each other
constexpr float kLeastArea = 1e-5f;   ///< Twice the area across of a triangle that a merge may leave
constexpr size_t kMostWatched = 8192; ///< Samples that one merge may check, so that vast plains stay quick
constexpr int kMostPasses = 8;
constexpr float kStraight = 0.006f; ///< How far a corner on a colour's edge may lie off the line of its neighbours

struct Key {
    int kind;
    glm::ivec3 steps;
    glm::ivec3 shown;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const
    {
        size_t hash = static_cast<size_t>(key.kind);
        for (const int value : {key.steps.x, key.steps.y, key.steps.z, key.shown.x, key.shown.y, key.shown.z})
            hash = hash * 0x100000001b3ull ^ static_cast<size_t>(static_cast<unsigned>(value));
        return hash;
    }
};

struct StepsHash {
    size_t operator()(const glm::ivec3& steps) const { return KeyHash()({0, steps, {}}); }
};

constexpr auto PlaceOrder = [](glm::ivec3 steps) { return std::tuple(steps.x, steps.y, steps.z); };

glm::ivec3 StepsOf(Vec3 position, const FlatMergeBounds& bounds)
{
    return glm::round(position * bounds.stepsPerUnit);
}

float AcrossArea(Vec3 a, Vec3 b, Vec3 c)
{
    return Cross(Vec2(b.x - a.x, b.z - a.z), Vec2(c.x - a.x, c.z - a.z));
}

class Merger {
public:
    /// The corners at `pinned` stay.
    /// `pinned` is sorted by x, then y, then z.
    Merger(Model& model, const FlatMergeBounds& bounds, std::span<const glm::ivec3> pinned)
        : _model(model), _bounds(bounds)
    {
        std::unordered_map<Key, int, KeyHash> vertices;
        std::unordered_map<glm::ivec3, int, StepsHash> places;
        for (const Surface& surface : model.surfaces) {
            const auto [kind, added] =
                _kinds.try_emplace({surface.material, surface.node, surface.shaded}, static_cast<int>(_kinds.size()));
            for (const Triangle& triangle : surface.triangles) {
                std::array<int, 3> corners{};
                for (int i = 0; i < 3; ++i) {
                    const Vertex& vertex = triangle[i];
                    const Key key{kind->second, StepsOf(vertex.position, bounds), ScreenBytes(vertex.color)};
                    const auto [place, isNew] = vertices.try_emplace(key, static_cast<int>(_corners.size()));
                    if (isNew) {
                        const Vec3 shown(key.shown);
                        _corners.push_back({Vec3(key.steps) / bounds.stepsPerUnit, vertex.normal,
                                            glm::convertSRGBToLinear(shown / 255.f)});
                        _shown.push_back(shown);
                        _samples.push_back({_corners.back().position, shown});
                        const auto [spot, newSpot] = places.try_emplace(key.steps, static_cast<int>(_places.size()));
                        if (newSpot)
                            _places.emplace_back();
                        _places[spot->second].push_back(place->second);
                        _placeOf.push_back(spot->second);
                    }
                    corners[i] = place->second;
                }
                _triangles.push_back({corners, kind->second});
            }
        }

        _locked.resize(_places.size());
        for (const auto& [steps, place] : places)
            _locked[place] = std::ranges::binary_search(pinned, PlaceOrder(steps), {}, PlaceOrder);
        _changed.resize(_places.size(), true);
        _around.resize(_corners.size());
        for (int triangle = 0; triangle < std::ssize(_triangles); ++triangle) {
            const auto& corners = _triangles[triangle].corners;
            for (const int corner : corners)
                _around[corner].push_back(triangle);
            if (!IsGround(triangle))
                for (const int corner : corners)
                    _locked[_placeOf[corner]] = true;
        }
        // The middles of the triangles and their edges are watched as well, since a merge may turn a colour's
        // slope another way without moving any corner's colour. An edge between two triangles is watched once.
        _watched.resize(_triangles.size());
        std::unordered_set<std::uint64_t> edges;
        const auto once = [&](int from, int to) {
            return edges.insert(std::uint64_t(std::min(from, to)) << 32 | unsigned(std::max(from, to))).second;
        };
        for (int triangle = 0; triangle < std::ssize(_triangles); ++triangle) {
            const auto& [a, b, c] = _triangles[triangle].corners;
            for (const Vec3 weights : {Vec3(1.f / 3), Vec3(0.5f, 0.5f, 0), Vec3(0, 0.5f, 0.5f), Vec3(0.5f, 0, 0.5f)}) {
                if ((weights.z == 0 && !once(a, b)) || (weights.x == 0 && !once(b, c)) ||
                    (weights.y == 0 && !once(a, c)))
                    continue;
                const Vec3 position = weights.x * At(a) + weights.y * At(b) + weights.z * At(c);
                const Vec3 shown = weights.x * _shown[a] + weights.y * _shown[b] + weights.z * _shown[c];
                _watched[triangle].push_back(static_cast<int>(_samples.size()));
                _samples.push_back({position, shown});
            }
        }
    }

    void Run()
    {
        for (int pass = 0; pass < kMostPasses; ++pass) {
            int merged = 0;
            for (int place = 0; place < std::ssize(_places); ++place) {
                if (!_changed[place])
                    continue;
                _changed[place] = false;
                merged += TryToRemove(place) ? 1 : 0;
            }
            if (merged == 0)
                break;
        }

        std::vector<Surface> surfaces(_kinds.size());
        for (const auto& [kind, index] : _kinds)
            surfaces[index] = {{}, std::get<0>(kind), std::get<1>(kind), std::get<2>(kind)};
        for (const Face& face : _triangles)
            if (face.kind >= 0)
                surfaces[face.kind].triangles.push_back(
                    {_corners[face.corners[0]], _corners[face.corners[1]], _corners[face.corners[2]]});
        _model.surfaces = std::move(surfaces);
    }

private:
    struct Face {
        std::array<int, 3> corners;
        int kind; ///< Negative once merged away
    };

    /// The corners around one of a place's corners, in the order of the triangles' windings: a ring if they close
    /// around it, else a chain from one edge of its colour to the other.
    struct Fan {
        int corner;
        std::vector<int> chain;
        bool closed;
    };

    Vec3 At(int corner) const { return _corners[corner].position; }

    Vec3 UnitNormal(int triangle) const
    {
        const auto& [a, b, c] = _triangles[triangle].corners;
        const Vec3 normal = glm::cross(At(b) - At(a), At(c) - At(a));
        const float length = glm::length(normal);
        return length > 0 ? normal / length * (normal.y < 0 ? -1.f : 1.f) : Vec3(0);
    }

    bool IsGround(int triangle) const
    {
        const auto& [a, b, c] = _triangles[triangle].corners;
        return a != b && b != c && c != a && UnitNormal(triangle).y > kLeastUp;
    }

    std::optional<Fan> FanOf(int corner) const
    {
        std::vector<std::pair<int, int>> edges;
        for (const int triangle : _around[corner]) {
            const auto& corners = _triangles[triangle].corners;
            const auto at = std::ranges::find(corners, corner) - corners.begin();
            edges.emplace_back(corners[(at + 1) % 3], corners[(at + 2) % 3]);
        }
        if (edges.empty())
            return std::nullopt;
        // A chain starts where no edge ends.
        int first = edges[0].first;
        for (const auto& [from, to] : edges)
            if (std::ranges::find(edges, from, &std::pair<int, int>::second) == edges.end())
                first = from;
        std::vector<int> chain{first};
        for (size_t step = 0; step < edges.size(); ++step) {
            const auto next = std::ranges::find(edges, chain.back(), &std::pair<int, int>::first);
            if (next == edges.end())
                return std::nullopt;
            chain.push_back(next->second);
        }
        const bool closed = chain.back() == chain.front();
        if (closed)
            chain.pop_back();
        std::vector<int> sorted = chain;
        std::ranges::sort(sorted);
        if (std::ranges::adjacent_find(sorted) != sorted.end())
            return std::nullopt;
        return Fan{corner, std::move(chain), closed};
    }

    /// How far a sample strays from the triangles, as a share of the bounds, and in which of them it lies.
    std::pair<float, int> Stray(int sample, std::span<const std::array<int, 3>> triangles) const
    {
        const Vec3 point = _samples[sample].position;
        for (int index = 0; index < std::ssize(triangles); ++index) {
            const auto& [a, b, c] = triangles[index];
            const float whole = AcrossArea(At(a), At(b), At(c));
            const Vec3 weights = Vec3(AcrossArea(point, At(b), At(c)), AcrossArea(At(a), point, At(c)),
                                      AcrossArea(At(a), At(b), point)) /
                                 whole;
            if (glm::any(glm::lessThan(weights, Vec3(-1e-4f))))
                continue;
            const float height = glm::dot(weights, Vec3(At(a).y, At(b).y, At(c).y));
            const Vec3 shown = weights.x * _shown[a] + weights.y * _shown[b] + weights.z * _shown[c];
            const Vec3 colourOff = glm::abs(shown - _samples[sample].shown);
            const float off = std::max({colourOff.x, colourOff.y, colourOff.z}) / _bounds.colourError;
            return {std::max(off, std::abs(height - point.y) / _bounds.heightError), index};
        }
        return {std::numeric_limits<float>::infinity(), -1};
    }

    /// The triangles around a corner once it has moved onto another, if none of them turns over or vanishes.
    std::optional<std::vector<std::array<int, 3>>> Moved(int corner, int target) const
    {
        const std::vector<int>& around = _around[corner];
        const auto& first = _triangles[around[0]].corners;
        const float winding = AcrossArea(At(first[0]), At(first[1]), At(first[2]));
        std::vector<std::array<int, 3>> moved;
        for (const int triangle : around) {
            std::array<int, 3> corners = _triangles[triangle].corners;
            if (std::ranges::find(corners, target) != corners.end())
                continue;
            std::ranges::replace(corners, corner, target);
            const float area = AcrossArea(At(corners[0]), At(corners[1]), At(corners[2]));
            if (area * winding <= 0 || std::abs(area) < kLeastArea)
                return std::nullopt;
            moved.push_back(corners);
        }
        return moved;
    }

    /// The samples in the triangles around a corner, and the corner itself, which is its own sample.
    std::vector<int> Watched(int corner) const
    {
        std::vector<int> watched{corner};
        for (const int triangle : _around[corner])
            watched.insert(watched.end(), _watched[triangle].begin(), _watched[triangle].end());
        return watched;
    }

    /// The places that the corners of a place may all move onto: any neighbour for a corner inside its colour, and
    /// for those on a colour's edge or the edge of the ground, the two places along that edge if it runs straight.
    std::vector<glm::ivec2> Targets(const std::vector<Fan>& fans) const
    {
        std::vector<glm::ivec2> targets;
        if (fans.size() == 1 && fans[0].closed) {
            for (const int next : fans[0].chain)
                targets.push_back({_placeOf[next], 0});
            return targets;
        }
        if (fans.size() > 2 || fans[0].closed || (fans.size() == 2 && fans[1].closed))
            return targets;
        const auto placeOf = [&](int corner) { return _placeOf[corner]; };
        const int ahead = placeOf(fans[0].chain.back()), behind = placeOf(fans[0].chain.front());
        if (ahead == behind ||
            (fans.size() == 2 && (placeOf(fans[1].chain.front()) != ahead || placeOf(fans[1].chain.back()) != behind)))
            return targets;
        const Vec3 point = At(fans[0].corner), a = At(fans[0].chain.back()), b = At(fans[0].chain.front());
        const Vec2 along = Vec2(b.x - a.x, b.z - a.z);
        const Vec2 off = Vec2(point.x - a.x, point.z - a.z);
        const float length = glm::length(along);
        if (std::abs(Cross(along, off)) / length > kStraight || glm::dot(along, off) <= 0 ||
            glm::dot(along, off) >= length * length)
            return targets;
        return {{ahead, 1}, {behind, 1}};
    }

    bool TryToRemove(int place)
    {
        if (_locked[place])
            return false;
        std::vector<Fan> fans;
        for (const int corner : _places[place]) {
            std::optional<Fan> fan = FanOf(corner);
            if (!fan) {
                _locked[place] = true;
                return false;
            }
            fans.push_back(std::move(*fan));
        }
        const Vec3 normal = UnitNormal(_around[fans[0].corner][0]);
        for (const Fan& fan : fans)
            for (const int triangle : _around[fan.corner])
                if (glm::dot(UnitNormal(triangle), normal) <= kFlat) {
                    _locked[place] = true;
                    return false;
                }
        const std::vector<glm::ivec2> targets = Targets(fans);
        if (targets.empty()) {
            _locked[place] = true;
            return false;
        }

        std::vector<std::vector<int>> watched;
        size_t count = 0;
        for (const Fan& fan : fans)
            count += watched.emplace_back(Watched(fan.corner)).size();
        if (count > kMostWatched)
            return false;

        // Moves the corners onto the neighbour that keeps the look best.
        std::vector<int> best;
        float bestStray = 1;
        for (const glm::ivec2 target : targets) {
            std::vector<int> moves;
            float stray = 0;
            for (size_t i = 0; i < fans.size() && stray <= bestStray; ++i) {
                const auto onto =
                    std::ranges::find(fans[i].chain, target.x, [&](int corner) { return _placeOf[corner]; });
                const auto moved = Moved(fans[i].corner, *onto);
                if (!moved) {
                    stray = std::numeric_limits<float>::infinity();
                    break;
                }
                moves.push_back(*onto);
                for (size_t w = 0; w < watched[i].size() && stray <= bestStray; ++w)
                    stray = std::max(stray, Stray(watched[i][w], *moved).first);
            }
            if (stray <= bestStray) {
                best = std::move(moves);
                bestStray = stray;
            }
        }
        if (best.empty())
            return false;
        for (size_t i = 0; i < fans.size(); ++i)
            Move(fans[i].corner, best[i], watched[i]);
        _locked[place] = true;
        return true;
    }

    void Move(int corner, int target, const std::vector<int>& watched)
    {
        std::vector<int> survivors;
        for (const int triangle : _around[corner]) {
            Face& face = _triangles[triangle];
            if (std::ranges::find(face.corners, target) != face.corners.end()) {
                face.kind = -1;
                for (const int other : face.corners)
                    if (other != corner)
                        std::erase(_around[other], triangle);
            } else {
                std::ranges::replace(face.corners, corner, target);
                _around[target].push_back(triangle);
                survivors.push_back(triangle);
            }
            for (const int other : face.corners)
                _changed[_placeOf[other]] = true;
            _watched[triangle].clear();
        }
        std::vector<std::array<int, 3>> kept;
        for (const int triangle : survivors)
            kept.push_back(_triangles[triangle].corners);
        for (const int point : watched)
            _watched[survivors[std::max(Stray(point, kept).second, 0)]].push_back(point);
        _around[corner].clear();
    }

    Model& _model;
    FlatMergeBounds _bounds;
    std::map<std::tuple<std::string, int, bool>, int> _kinds;
    std::vector<Vertex> _corners;
    std::vector<Vec3> _shown; ///< Of each corner
    struct Sample {
        Vec3 position;
        Vec3 shown; ///< Its colour as the screen shows it, in steps of its bytes
    };
    std::vector<Sample> _samples;          ///< The corners first, then points inside the first triangles
    std::vector<int> _placeOf;             ///< Of each corner
    std::vector<std::vector<int>> _places; ///< The corners at each place, one for each colour and kind
    std::vector<Face> _triangles;
    std::vector<bool> _locked;              ///< Of each place
    std::vector<bool> _changed;             ///< Of each place, since it was last tried
    std::vector<std::vector<int>> _around;  ///< The triangles of each corner
    std::vector<std::vector<int>> _watched; ///< The samples that lie inside each triangle, but for its corners
};

} // namespace

glm::ivec2 MergeSquareOf(const Triangle& triangle, const FlatMergeBounds& bounds)
{
    const Vec3 centre = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.f;
    return glm::floor(Vec2(centre.x, centre.z) / bounds.squareSize);
}

std::vector<glm::ivec3> MergePlaces(const Model& square, const FlatMergeBounds& bounds)
{
    std::vector<glm::ivec3> places;
    for (const Surface& surface : square.surfaces)
        for (const Triangle& triangle : surface.triangles)
            for (const Vertex& corner : triangle)
                places.push_back(StepsOf(corner.position, bounds));
    std::ranges::sort(places, {}, PlaceOrder);
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

void MergeSquares(std::span<Model* const> squares, const std::vector<glm::ivec3>& pinned,
                  const FlatMergeBounds& bounds)
{
    // Each square looks its own places up among them, on its own thread.
    ParallelFor(squares.size(), [&](size_t index) { Merger(*squares[index], bounds, pinned).Run(); });
}

std::map<std::pair<int, int>, Model> MergeSquaresOf(Model model, const FlatMergeBounds& bounds)
{
    std::map<std::pair<int, int>, Model> squares;
    for (Surface& surface : model.surfaces) {
        std::map<std::pair<int, int>, Surface> shares;
        for (const Triangle& triangle : surface.triangles) {
            const glm::ivec2 square = MergeSquareOf(triangle, bounds);
            auto [share, added] =
                shares.try_emplace({square.x, square.y}, Surface{{}, surface.material, surface.node, surface.shaded});
            share->second.triangles.push_back(triangle);
        }
        for (auto& [square, share] : shares)
            squares[square].surfaces.push_back(std::move(share));
    }
    return squares;
}

void MergeFlatGround(Model& model, const FlatMergeBounds& bounds)
{
    // Squares of the map are merged side by side; the corners that they share stay.
    std::map<std::pair<int, int>, Model> squares = MergeSquaresOf(std::move(model), bounds);
    std::unordered_map<glm::ivec3, int, StepsHash> shares;
    std::vector<Model*> order;
    for (Model& square : squares | std::views::values) {
        order.push_back(&square);
        for (const glm::ivec3 place : MergePlaces(square, bounds))
            ++shares[place];
    }
    std::vector<glm::ivec3> pinned;
    for (const auto& [place, count] : shares)
        if (count > 1)
            pinned.push_back(place);
    std::ranges::sort(pinned, {}, PlaceOrder);
    MergeSquares(order, pinned, bounds);

    model.surfaces.clear();
    for (Model* square : order)
        for (Surface& surface : square->surfaces)
            model.surfaces.push_back(std::move(surface));
}

} // namespace brumvex::bake
