/*
 * Moves, joins and measures models whose triangles and frames all share one space, so a transform
 * touches each directly without walking the node tree. Nodes are known by index, so joining and
 * wrapping shift parents and surfaces together.
 */
#include "tools/bake/geometry/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brumvex::bake {

void Model::Transform(const Mat4& matrix)
{
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // A mirroring matrix turns the winding around, so two corners of each triangle trade places to
    // keep its front outward.
    const bool mirrors = glm::determinant(matrix) < 0;
    for (Surface& surface : surfaces) {
        for (Triangle& triangle : surface.triangles) {
            for (Vertex& vertex : triangle) {
                vertex.position = matrix * Vec4(vertex.position, 1);
                vertex.normal = glm::normalize(normalMatrix * vertex.normal);
            }
            if (mirrors)
                std::swap(triangle[1], triangle[2]);
        }
    }
    for (ModelNode& node : nodes) {
        const Mat4 moved = matrix * node.frame;
        // Takes only directions, so stretching and mirroring drop out; the pivot is put back
        // afterwards, as these axes carry no translation.
        node.frame = FrameAlong(moved[1], moved[2]);
        node.frame[3] = moved[3];
    }
}

void Model::Add(Model other)
{
    // The offset is taken before any node is appended: with 3 nodes here, the other's node 0
    // becomes 3.
    const auto renumbered = [first = static_cast<int>(nodes.size())](int node) {
        return node == kRootNode ? node : node + first;
    };
    for (ModelNode& node : other.nodes) {
        node.parent = renumbered(node.parent);
        nodes.push_back(std::move(node));
    }
    for (Surface& surface : other.surfaces) {
        surface.node = renumbered(surface.node);
        surfaces.push_back(std::move(surface));
    }
}

void Model::WrapInNode(std::string name)
{
    static_assert(kRootNode + 1 == 0);
    // Adding one turns -1 into 0, the new node's index, and moves node 0 to 1.
    for (ModelNode& node : nodes)
        ++node.parent;
    for (Surface& surface : surfaces)
        ++surface.node;
    nodes.insert(nodes.begin(), {std::move(name)});
}

Extent<Vec3> Model::Bounds() const
{
    Extent<Vec3> bounds;
    for (const Surface& surface : surfaces)
        for (const Triangle& triangle : surface.triangles)
            for (const Vertex& vertex : triangle)
                bounds.Add(vertex.position);
    return bounds;
}

size_t Model::TriangleCount() const
{
    size_t count = 0;
    for (const Surface& surface : surfaces)
        count += surface.triangles.size();
    return count;
}

std::vector<Triangle> Model::Triangles() const
{
    std::vector<Triangle> all;
    for (const Surface& surface : surfaces)
        all.insert(all.end(), surface.triangles.begin(), surface.triangles.end());
    return all;
}

Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale)
{
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(degrees)), scale);
}

Mat4 FrameAlong(Vec3 up, Vec3 forward)
{
    const Vec3 y = glm::normalize(up);
    Vec3 x = glm::cross(y, forward);
    // When `forward` runs along `up`, the cross product vanishes and another direction must stand
    // in: for an upright y, +z gives x = (1, 0, 0).
    if (glm::length(x) < 1e-4f)
        x = glm::cross(y, std::abs(y.y) < 0.9f ? Vec3(0, -1, 0) : Vec3(0, 0, 1));
    x = glm::normalize(x);
    return glm::mat3(x, y, glm::cross(x, y));
}

} // namespace brumvex::bake
