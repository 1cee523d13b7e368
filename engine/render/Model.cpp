/*
 * Turns a baked glTF file into a tree of parts with meshes, and hands it to objects, checks and
 * the renderer. Loading a model reads its nodes, materials and bounds at once, while the triangles
 * wait behind one ModelGeometry, shared by the meshes of that file, until one of them is drawn.
 * Loaded models stay in a map held by a service, so a second request for a name reads no file.
 * Content gets here through the "model" key and through Mesh::Load.
 */
#include "engine/render/Model.h"

#include "engine/base/Services.h"
#include "engine/content/Checks.h"
#include "engine/content/Content.h"
#include "engine/render/GltfFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Geometry.h"
#include "engine/scene/Register.h"

#include <deque>

namespace brumvex {
namespace {

/// The triangles of all the meshes of one file, which stay on the disk until one of them is drawn.
class ModelGeometry {
public:
    explicit ModelGeometry(std::filesystem::path path) : _path(std::move(path)) {}

    /// A file that has gone bad since it was opened is reported once, and draws nothing.
    const gl::Geometry& Get(int mesh, int slot)
    {
        // `_nothing` also marks that the upload was tried. It is filled first, so a failed upload
        // is not repeated at every draw and there is a geometry to fall back on.
        if (!_nothing) {
            _nothing.emplace(Triangles(), false);
            Guarded([&] { Upload(); });
        }
        return mesh < std::ssize(_meshes) && slot < std::ssize(_meshes[mesh]) ? _meshes[mesh][slot] : *_nothing;
    }

private:
    void Upload()
    {
        const GltfFile file(_path);
        for (int mesh = 0; mesh < file.MeshCount(); ++mesh) {
            const std::vector<std::string> materials = file.MaterialsOf(mesh);
            const std::vector<std::size_t> inked = file.InkedOf(mesh);
            auto& slots = _meshes.emplace_back();
            for (const Triangles& triangles : file.TrianglesOf(mesh)) {
                // `slots.size()` is the index of the slot about to be added, here and in the next
                // line, because the arguments are evaluated before the slot goes in.
                const Surface& surface = Material::Named(materials[slots.size()]).GetSurface();
                slots.emplace_back(triangles, surface.outline || surface.castShadows, inked[slots.size()]);
            }
        }
    }

    std::filesystem::path _path;
    // A deque does not move its elements when it grows at the end, so references from Get stay
    // valid.
    std::deque<std::deque<gl::Geometry>> _meshes;
    std::optional<gl::Geometry> _nothing;
};

struct ModelLibrary {
    std::map<std::string, Model, std::less<>> loaded;
};

std::optional<std::filesystem::path> FileOf(std::string_view model)
{
    const auto plain = Content::FindFile(fmt::format("models/{}.glb", model));
    // An unpacked file wins over a packed one of the same name.
    return plain ? plain : Content::FindFile(fmt::format("models/{}.glb.gz", model));
}

// Checks first, so that a missing model is reported at the node that names it and not by the plain
// Error of Load.
const Model& ModelAt(const Node& node, std::string_view name)
{
    if (!Model::Exists(name))
        node.Fail(fmt::format("there is no model \"{}\"", name));
    return Model::Load(name);
}

std::string_view ModelOfMesh(std::string_view name)
{
    // "cars/beetle#jaw" gives "cars/beetle". Without a '#', `find` returns npos and the whole name
    // is kept.
    return name.substr(0, name.find('#'));
}

// A name without '#' equals its own model's name, so it matches the first part that has a mesh,
// even one further down the tree. A name with '#' has to match exactly.
Mesh FindMesh(const Model& model, std::string_view name)
{
    const auto parts = model.Parts();
    const auto found = std::ranges::find_if(parts, [&](const Model::Part& part) {
        return part.mesh && (part.mesh.Name() == name || name == ModelOfMesh(name));
    });
    return found == parts.end() ? Mesh() : found->mesh;
}

void CheckModels(Faults& faults)
{
    // The bake packs models with gzip; the levels' scenery is checked with its level.
    std::vector<std::string> names = Content::ListFiles("models", ".glb");
    for (const std::string& name : Content::ListFiles("models", ".glb.gz"))
        if (!name.starts_with("levels/"))
            names.push_back(name);
    for (const std::string& name : names) {
        // Load leaves the triangles unread, so they are read here just for the errors that this
        // may raise. Each model has a Try of its own.
        faults.Try([&] {
            Model::Load(name);
            const GltfFile file(*FileOf(name));
            for (int mesh = 0; mesh < file.MeshCount(); ++mesh)
                file.TrianglesOf(mesh);
        });
    }
}

void ApplyModelKey(Object& object, const Node& node)
{
    if (node)
        ModelAt(node, node.Text()).AddTo(object);
}

REGISTER_CHECK(&CheckModels)
BRUMVEX_AT_START(RegisterObjectKey("model", &ApplyModelKey))

} // namespace

// Moves the centre as a point and adds up the absolute columns of the matrix, weighted by the half
// sizes, instead of moving eight corners. A box with halves of 1, turned 45° about y, gets x and z
// extents of 0.707 + 0.707 = 1.414.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix)
{
    const Vec3 centre = matrix * Vec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() / 2.0f;
    const Vec3 extents = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {centre - extents, centre + extents};
}

Bounds Joined(const Bounds& a, const Bounds& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// One for each node with a mesh, shared by the copies of a Mesh, whose comparison is by this
// pointer. Two nodes that use the same mesh of a file have different names but the same geometry
// and index.
struct Mesh::Data {
    std::string name;
    Bounds bounds;
    std::vector<Material> materials;
    std::shared_ptr<ModelGeometry> geometry;
    int index = 0; ///< In its file
};

Mesh Mesh::Named(std::string_view name)
{
    const Mesh mesh = FindMesh(Model::Load(ModelOfMesh(name)), name);
    if (!mesh)
        throw Error(fmt::format("There is no mesh \"{}\".", name));
    return mesh;
}

// An absent node empties the mesh, while a name that leads nowhere is a failure at that node.
void Mesh::Load(const Node& node)
{
    *this = node ? FindMesh(ModelAt(node, ModelOfMesh(node.Text())), node.Text()) : Mesh();
    if (node && !*this)
        node.Fail(fmt::format("there is no mesh \"{}\"", node.Text()));
}

const std::string& Mesh::Name() const
{
    static const std::string none;
    return _data ? _data->name : none;
}

Bounds Mesh::LocalBounds() const
{
    return _data ? _data->bounds : Bounds();
}

std::span<const Material> Mesh::Materials() const
{
    return _data ? _data->materials : std::span<const Material>();
}

// The mesh must not be empty: unlike the getters above, this one has no fallback.
const gl::Geometry& Mesh::GetGeometry(int slot) const
{
    return _data->geometry->Get(_data->index, slot);
}

// Parts keep the order of the file's tree, so an entry's parent index serves as a part index too.
// Materials are looked up now, which makes a missing one fail at loading and not at the first
// draw.
Model::Model(const std::string& name, const std::filesystem::path& file) : _file(file)
{
    const GltfFile gltf(file);
    const auto geometry = std::make_shared<ModelGeometry>(file);
    for (const GltfFile::Entry& entry : gltf.Tree()) {
        Part& part = _parts.emplace_back(entry.name, entry.parent, entry.position, entry.rotation, entry.scale);
        if (entry.mesh < 0)
            continue;
        std::vector<Material> materials;
        for (const std::string& material : gltf.MaterialsOf(entry.mesh)) {
            if (!Material::Exists(material))
                gltf.Fail(fmt::format("there is no material \"{}\"", material));
            materials.push_back(Material::Named(material));
        }
        part.mesh._data = std::make_shared<Mesh::Data>(entry.parent < 0 ? name : name + '#' + entry.name,
                                                       gltf.BoundsOf(entry.mesh), materials, geometry, entry.mesh);
    }
}

const Model& Model::Load(std::string_view name)
{
    auto& loaded = Service<ModelLibrary>().loaded;
    if (const auto known = loaded.find(name); known != loaded.end())
        return known->second;
    const auto file = FileOf(name);
    if (!file)
        throw Error(fmt::format("There is no model \"{}\".", name));
    // The model is built before it goes into the map, so one that throws leaves no entry behind.
    // Map nodes stay in place, and earlier references survive later loads.
    return loaded.emplace(name, Model(std::string(name), *file)).first->second;
}

bool Model::Exists(std::string_view name)
{
    return Service<ModelLibrary>().loaded.contains(name) || FileOf(name);
}

Mat4 Model::PartToModel(int part) const
{
    const Part& own = _parts[part];
    // Scales first, then turns, then moves: with scale 2 and position (0, 3, 0), the point (1, 0,
    // 0) lands at (2, 3, 0).
    const Mat4 toParent = glm::scale(glm::translate(Mat4(1), own.position) * glm::mat4_cast(own.rotation), own.scale);
    return own.parent < 0 ? toParent : PartToModel(own.parent) * toParent;
}

Bounds Model::LocalBounds() const
{
    std::optional<Bounds> all;
    for (int part = 0; part < std::ssize(_parts); ++part) {
        if (!_parts[part].mesh)
            continue;
        const Bounds own = Transformed(_parts[part].mesh.LocalBounds(), PartToModel(part));
        // The first box is joined with itself, so a default box never gets into the result. Only a
        // model without meshes returns one.
        all = Joined(all.value_or(own), own);
    }
    return all.value_or(Bounds());
}

std::vector<Vec3> Model::ReadPoints() const
{
    const GltfFile file(_file);
    std::vector<Vec3> points;
    for (int index = 0; const Part& part : _parts) {
        // The index has to advance for parts without a mesh too, hence before the `continue`.
        const Mat4 toModel = PartToModel(index++);
        if (!part.mesh)
            continue;
        for (const Triangles& triangles : file.TrianglesOf(part.mesh._data->index)) {
            for (const std::uint32_t corner : triangles.indices)
                points.push_back(toModel * Vec4(triangles.vertices[corner].position, 1));
        }
    }
    return points;
}

void Model::AddTo(Object& object) const
{
    std::vector<Object*> objects;
    for (const Part& part : _parts) {
        // The given object stands for part 0 and keeps its own pose. Parents come before their
        // children, so `objects[part.parent]` is already there.
        Object& made = part.parent < 0 ? object : Object::Create(part.name, objects[part.parent]);
        objects.push_back(&made);
        if (part.parent >= 0) {
            made.SetLayer(object.Layer());
            made.SetLocalPosition(part.position);
            made.SetLocalRotation(part.rotation);
            made.SetLocalScale(part.scale);
        }
        if (part.mesh)
            made.Add<MeshRenderer>().mesh = part.mesh;
    }
}

} // namespace brumvex
