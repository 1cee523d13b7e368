#pragma once

#include "engine/base/Math.h"
#include "engine/render/Material.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brumvex {

class Object;

namespace gl {
class Geometry;
}

/// The box around a box that a matrix has carried somewhere else.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

/// The box around two boxes.
Bounds Joined(const Bounds& a, const Bounds& b);

/// One rigid piece of a model; cheap to copy, and may be empty. In content it is written as the name of a model of one
/// piece ("props/cone"), or with the name of its node ("cars/beetle#jaw").
class Mesh {
public:
    Mesh() = default;

    /// Throws an Error if there is no such mesh.
    static Mesh Named(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Mesh&) const = default;

    const std::string& Name() const;
    Bounds LocalBounds() const;

    /// The material of each of its slots.
    std::span<const Material> Materials() const;

    /// For the renderer: a slot's triangles on the graphics card. They are read from the file at the first call.
    const gl::Geometry& GetGeometry(int slot) const;

    void Load(const Node& node);

    struct Data;

private:
    friend class Model;
    std::shared_ptr<const Data> _data;
};

/// A baked model: a tree of named nodes, some with a mesh. An object with the key `model: cars/beetle` gets a
/// MeshRenderer for the model's body, and a child object for each named node.
class Model {
public:
    /// What has become of one node.
    struct Part {
        std::string name;
        int parent = -1; ///< An earlier part. Part 0 is the model itself, and the only one without a parent.
        Vec3 position{};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1, 1, 1};
        Mesh mesh;
    };

    /// Reads baked/models/<name>.glb (or .glb.gz), once. Throws an Error if it is missing or damaged.
    static const Model& Load(std::string_view name);
    static bool Exists(std::string_view name);

    std::span<const Part> Parts() const { return _parts; }

    /// From a part's space to the model's, at rest.
    Mat4 PartToModel(int part) const;

    /// Around all of it, at rest.
    Bounds LocalBounds() const;

    /// The three corners of each of its triangles, at rest. This reads the file again.
    std::vector<Vec3> ReadPoints() const;

    /// Gives an object this model's renderer and children.
    void AddTo(Object& object) const;

private:
    Model(const std::string& name, const std::filesystem::path& file);

    std::filesystem::path _file;
    std::vector<Part> _parts;
};

} // namespace brumvex
