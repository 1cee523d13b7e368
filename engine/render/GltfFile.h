#pragma once

#include "engine/render/Triangles.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

namespace brumvex {

/// A binary glTF file, mirrored into the engine's left-handed space. Whatever is wrong with it is a ContentError.
class GltfFile {
public:
    struct Entry {
        std::string name;
        int parent = -1; ///< An earlier entry. The first is the one root, and has none.
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        int mesh = -1;
    };

    explicit GltfFile(const std::filesystem::path& path);
    ~GltfFile();

    /// The scene's nodes. Unless it has a single root that stays in place, a root is put above them.
    std::vector<Entry> Tree() const;

    int MeshCount() const;
    Bounds BoundsOf(int mesh) const;

    /// One for each of a mesh's primitives.
    std::vector<std::string> MaterialsOf(int mesh) const;
    std::vector<Triangles> TrianglesOf(int mesh) const;
    /// For each primitive, how many of its first triangles its outline swells: all of them unless the file says fewer.
    std::vector<std::size_t> InkedOf(int mesh) const;

    [[noreturn]] void Fail(std::string_view message) const;

private:
    class Accessor;

    template <class List>
    const auto& At(const List& list, int index) const;
    void AddEntry(std::vector<Entry>& tree, int node, int parent) const;

    std::filesystem::path _path;
    std::unique_ptr<tinygltf::Model> _gltf;
};

} // namespace brumvex
