#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brumvex {

class Node;
struct NavMeshData;

struct NavPath {
    std::vector<Vec3> corners; ///< Both ends included; empty if either end is far from the mesh
    bool complete = false;     ///< False if it only leads as near to the goal as one can get
};

/// Where cars can drive, in world space, whatever its object's pose. The one enabled last answers `Navigation`.
/// In YAML: `NavMesh: {mesh: levels/1_1/level.navmesh}`, the path of a baked file.
class NavMesh : public Component {
public:
    NavMesh();
    ~NavMesh() override;

    FIELDS(NavMesh, _mesh)

    /// In place of a file.
    void SetMesh(const NavMeshData& data);

    std::optional<Vec3> NearestPoint(Vec3 point, float radius) const;
    NavPath FindPath(Vec3 from, Vec3 to) const;

    void AfterLoad(const Node& node) const;
    int RunOrder() const override { return kEngineOrder; }

private:
    class Graph;

    void OnEnable() override;
    void OnDisable() override;

    std::string _mesh;
    std::unique_ptr<Graph> _graph;
};

/// Without an enabled `NavMesh` these find nothing.
namespace Navigation {

/// The nearest point of the mesh, if one lies within `radius`.
std::optional<Vec3> NearestPoint(Vec3 point, float radius);
/// The shortest way. Each end is first moved onto the mesh, from up to a few units away.
NavPath FindPath(Vec3 from, Vec3 to);

} // namespace Navigation
} // namespace brumvex
