#pragma once

#include "tools/bake/geometry/Gradient.h"
#include "tools/bake/geometry/Polygon.h"

#include <string>

namespace brumvex::bake {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Rgb color{1};
};

/// Seen from the front, its corners run clockwise.
using Triangle = std::array<Vertex, 3>;

/// Points out of the triangle's front, and is twice as long as its area.
inline Vec3 AreaNormal(const Triangle& triangle)
{
    return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
}

/// Stands for the model itself where one of its nodes is expected.
constexpr int kRootNode = -1;

/// Triangles of one material that move together.
struct Surface {
    std::vector<Triangle> triangles;
    std::string material = "lit";
    int node = kRootNode;
    bool shaded = false; ///< Its colours already hold their ambient shade
    bool inked = true;   ///< Part of the hull that swells into its outline; a detail that the ink would not show need not be
};

/// A named part of a model that can be moved.
struct ModelNode {
    std::string name;
    Mat4 frame{1}; ///< Its pivot and axes
    int parent = kRootNode;
};

/// A model in the making. Triangles and frames are all in the model's own space, and parents precede their children.
struct Model {
    std::vector<ModelNode> nodes;
    std::vector<Surface> surfaces;

    /// Also takes a mirroring or stretching matrix. The frames of the nodes stay rigid.
    void Transform(const Mat4& matrix);

    void Add(Model other);

    /// Makes everything so far the content of a new node at the origin.
    void WrapInNode(std::string name);

    Extent<Vec3> Bounds() const;
    size_t TriangleCount() const;
    std::vector<Triangle> Triangles() const;
};

/// Scales, then turns by Euler angles, then moves.
Mat4 Placement(Vec3 position, Vec3 degrees = Vec3(0), Vec3 scale = Vec3(1));

/// Rigid axes with y along `up` and z as near to `forward` as can be.
Mat4 FrameAlong(Vec3 up, Vec3 forward);

} // namespace brumvex::bake
