#include "engine/render/Triangles.h"

#include <map>

namespace brumvex {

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
            if (const float area = glm::length(outward); area > 0)
                at(0).normal += outward / area * std::atan2(area, glm::dot(previous, next));
        }
    }
    return welded;
}

Triangles Triangles::Coarsened(float cell) const
{
    struct Gathered {
        Vec3 sum{};
        int count = 0;
        std::uint32_t index = 0;
    };
    std::map<std::array<long, 3>, Gathered> cubes;
    std::vector<Gathered*> cubeOf;
    cubeOf.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        const Vec3 at = glm::floor(vertex.position / cell);
        Gathered& cube = cubes[{std::lround(at.x), std::lround(at.y), std::lround(at.z)}];
        cube.sum += vertex.position;
        ++cube.count;
        cubeOf.push_back(&cube);
    }

    Triangles coarse;
    for (auto& [key, cube] : cubes) {
        cube.index = static_cast<std::uint32_t>(coarse.vertices.size());
        coarse.vertices.push_back({cube.sum / static_cast<float>(cube.count)});
    }
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array corners{cubeOf[indices[first]]->index, cubeOf[indices[first + 1]]->index,
                                 cubeOf[indices[first + 2]]->index};
        if (corners[0] != corners[1] && corners[1] != corners[2] && corners[2] != corners[0])
            coarse.indices.insert(coarse.indices.end(), corners.begin(), corners.end());
    }
    return coarse;
}

} // namespace brumvex
