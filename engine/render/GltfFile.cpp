/*
 * Reads a binary glTF model and hands out its node tree, bounds, materials and triangles. The
 * constructor parses the whole file into _gltf, and the other methods read from that when asked.
 * At checks indices and Accessor checks data ranges, so that a damaged model ends in a
 * ContentError and not in a read outside its buffers. Places, turns and normals are mirrored in x
 * on their way out.
 */
#include "engine/render/GltfFile.h"

#include "engine/base/Strings.h"
#include "engine/content/Node.h"

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>
#include <zlib.h>

#include <cstring>

namespace brumvex {
namespace {

/// Mirroring the points and the space together leaves the picture, and so the winding, as it was.
constexpr Vec3 kMirror{-1, 1, 1};

// glTF leaves out a property that has its default value, so an empty list is normal here.
Vec3 ToVec3(const std::vector<double>& values, Vec3 fallback)
{
    return values.size() == 3 ? Vec3(values[0], values[1], values[2]) : fallback;
}

/// The bytes of a file, unpacked if it is packed with gzip. A damaged file gives too few.
std::vector<unsigned char> ReadUnpacked(const std::filesystem::path& path)
{
    constexpr int kBlock = 1 << 16;
    const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(path.c_str(), "rb"), &gzclose);
    std::vector<unsigned char> bytes;
    // Grows by a block and trims to what arrived: 150000 bytes come as 65536, 65536 and 18928. A
    // short read ends the loop, and an error, -1, counts as no bytes. A file that does not open
    // gives an empty list.
    for (int read = kBlock; file && read == kBlock;) {
        const std::size_t size = bytes.size();
        bytes.resize(size + kBlock);
        read = gzread(file.get(), &bytes[size], kBlock);
        bytes.resize(size + std::max(read, 0));
    }
    return bytes;
}

// Gives -1 for a missing attribute, which At then refuses, so callers need no check of their own.
int AttributeOf(const tinygltf::Primitive& primitive, const std::string& name)
{
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
}

} // namespace

template <class List>
const auto& GltfFile::At(const List& list, int index) const
{
    if (index < 0 || index >= std::ssize(list))
        Fail("the model refers to a piece that it does not have");
    return list[index];
}

/// The elements of an accessor, known to lie inside their buffer.
class GltfFile::Accessor {
public:
    // Keeps a reference and a pointer into the model, so the GltfFile has to outlive it.
    Accessor(const GltfFile& file, int index) : _source(file.At(file._gltf->accessors, index))
    {
        const tinygltf::BufferView& view = file.At(file._gltf->bufferViews, _source.bufferView);
        const std::vector<unsigned char>& bytes = file.At(file._gltf->buffers, view.buffer).data;
        _components = tinygltf::GetNumComponentsInType(_source.type);
        _componentSize = tinygltf::GetComponentSizeInBytes(_source.componentType);
        _stride = _source.ByteStride(view);
        // Reckoned in double, so that huge counts and offsets cannot wrap around. The last element
        // needs its own size but no whole stride: 3 elements of 12 bytes at a stride of 16 end at
        // 2 * 16 + 12 = 44.
        const double end = double(view.byteOffset) + _source.byteOffset + (_source.count - 1.0) * _stride +
                           _components * _componentSize;
        // Integer has room for 4 bytes and Vector for 4 components, so doubles and 4 by 4 matrices
        // are refused.
        if (_source.count == 0 || _stride <= 0 || _components > 4 || _componentSize > 4 || end > bytes.size())
            file.Fail("the model's data is cut short or of an unknown type");
        _first = bytes.data() + view.byteOffset + _source.byteOffset;
    }

    std::size_t Count() const { return _source.count; }

    std::uint32_t Integer(std::size_t element, int component = 0) const
    {
        // Starts at 0 because a short component fills only the first bytes. On a little-endian
        // machine 0x34 0x12 gives 0x1234. Copying also works at addresses that are not aligned.
        std::uint32_t value = 0;
        std::memcpy(&value, _first + element * _stride + component * _componentSize, _componentSize);
        return value;
    }

    /// Normalized integers count from 0 to 1, others stay whole, and missing components are 1.
    Vec4 Vector(std::size_t element) const
    {
        Vec4 vector(1);
        // One byte gives 2^8 - 1 = 255, so 255 reads as 1 and 51 as 0.2. The 64-bit 1 allows the
        // shift by 32 for four bytes.
        const float whole = _source.normalized ? float((1ull << 8 * _componentSize) - 1) : 1.0f;
        for (int component = 0; component < _components; ++component) {
            const std::uint32_t bits = Integer(element, component);
            vector[component] = _source.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? std::bit_cast<float>(bits)
                                                                                        : float(bits) / whole;
        }
        return vector;
    }

private:
    const tinygltf::Accessor& _source;
    const unsigned char* _first = nullptr;
    int _components = 0;
    int _componentSize = 0;
    int _stride = 0;
};

GltfFile::GltfFile(const std::filesystem::path& path) : _path(path), _gltf(std::make_unique<tinygltf::Model>())
{
    std::string error;
    std::string warning;
    const std::vector<unsigned char> bytes = ReadUnpacked(path);
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(_gltf.get(), &error, &warning, bytes.data(), bytes.size()))
        Fail(fmt::format("the model is damaged: {}", Trim(ReplaceAll(error, "\n", " "))));
}

GltfFile::~GltfFile() = default;

void GltfFile::Fail(std::string_view message) const
{
    throw ContentError(Where::InFile(_path), message);
}

std::vector<GltfFile::Entry> GltfFile::Tree() const
{
    // Without a default scene the index is -1, and the first scene is taken.
    const std::vector<int>& roots = At(_gltf->scenes, std::max(_gltf->defaultScene, 0)).nodes;
    const auto staysInPlace = [](const tinygltf::Node& node) {
        return node.translation.empty() && node.rotation.empty() && node.scale.empty();
    };
    // A single root that is not moved, turned or scaled heads the tree itself. Otherwise an empty
    // entry at index 0 becomes the parent of all roots, so that there is one top in either case.
    const bool hasRoot = roots.size() == 1 && staysInPlace(At(_gltf->nodes, roots[0]));
    std::vector<Entry> tree(hasRoot ? 0 : 1);
    for (const int root : roots)
        AddEntry(tree, root, hasRoot ? -1 : 0);
    return tree;
}

void GltfFile::AddEntry(std::vector<Entry>& tree, int node, int parent) const
{
    const tinygltf::Node& source = At(_gltf->nodes, node);
    // Without a cycle each node comes once, after at most one empty entry. With 5 nodes the fifth
    // is added at size 5, and a sixth would find 6 and fail, where a cycle would otherwise recurse
    // without end.
    if (tree.size() > _gltf->nodes.size())
        Fail("the model's nodes form a cycle");
    if (!source.matrix.empty())
        Fail("a node must be placed by translation, rotation and scale");
    // Called for its check alone, so that a bad mesh index fails here.
    if (source.mesh >= 0)
        At(_gltf->meshes, source.mesh);

    const std::vector<double>& turn = source.rotation;
    // Children name their parent by index, since a reference would not survive the growth of the
    // list. Parents therefore stand before their children.
    const int index = static_cast<int>(tree.size());
    // glTF stores a turn as x, y, z, w, and Quat takes w first. Mirroring x keeps turns about x
    // and reverses those about y and z, hence the minus signs. A scale stays as it is.
    tree.push_back({source.name, parent, ToVec3(source.translation, kZero) * kMirror,
                    turn.size() == 4 ? Quat(turn[3], turn[0], -turn[1], -turn[2]) : kNoRotation,
                    ToVec3(source.scale, kOne), source.mesh});
    for (const int child : source.children)
        AddEntry(tree, child, index);
}

int GltfFile::MeshCount() const
{
    return static_cast<int>(_gltf->meshes.size());
}

Bounds GltfFile::BoundsOf(int mesh) const
{
    // Starts inside out, so that the first point sets both ends. A mesh without primitives stays
    // that way and gets empty bounds below.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const tinygltf::Primitive& primitive : At(_gltf->meshes, mesh).primitives) {
        const tinygltf::Accessor& positions = At(_gltf->accessors, AttributeOf(primitive, "POSITION"));
        // Uses the limits stored with the accessor, not the vertices. Each goes into both ends
        // because mirroring swaps them: x from -1 to 3 becomes -3 to 1.
        for (const auto* limit : {&positions.minValues, &positions.maxValues}) {
            low = glm::min(low, ToVec3(*limit, kZero) * kMirror);
            high = glm::max(high, ToVec3(*limit, kZero) * kMirror);
        }
    }
    return low.x <= high.x ? Bounds{low, high} : Bounds{};
}

// One name for each primitive, in the same order as the lists of InkedOf and TrianglesOf, so an
// index fits all three.
std::vector<std::string> GltfFile::MaterialsOf(int mesh) const
{
    std::vector<std::string> names;
    for (const tinygltf::Primitive& primitive : At(_gltf->meshes, mesh).primitives)
        names.push_back(At(_gltf->materials, primitive.material).name);
    return names;
}

std::vector<std::size_t> GltfFile::InkedOf(int mesh) const
{
    std::vector<std::size_t> counts;
    for (const tinygltf::Primitive& primitive : At(_gltf->meshes, mesh).primitives) {
        const std::size_t all = Accessor(*this, primitive.indices).Count() / 3;
        const tinygltf::Value& inked = primitive.extras.Get("inked");
        // The sign is tested before the cast, which would make a huge count of a negative one.
        // Without a whole number in "inked", all triangles count.
        if (inked.IsInt() && (inked.GetNumberAsInt() < 0 || static_cast<std::size_t>(inked.GetNumberAsInt()) > all))
            Fail("a primitive of the model inks more triangles than it has");
        counts.push_back(inked.IsInt() ? static_cast<std::size_t>(inked.GetNumberAsInt()) : all);
    }
    return counts;
}

std::vector<Triangles> GltfFile::TrianglesOf(int mesh) const
{
    std::vector<Triangles> result;
    for (const tinygltf::Primitive& primitive : At(_gltf->meshes, mesh).primitives) {
        const Accessor positions(*this, AttributeOf(primitive, "POSITION"));
        // Scenery has its light baked in, and does without normals.
        const bool hasNormals = primitive.attributes.contains("NORMAL");
        // Without normals the positions stand in, which satisfies the check of the counts. Their
        // values are not used as normals: each vertex then gets kUp.
        const Accessor normals(*this, AttributeOf(primitive, hasNormals ? "NORMAL" : "POSITION"));
        // Scenery stores its colours as the screen shows them.
        const bool screenColors = primitive.attributes.contains("_SCREEN_COLOR");
        const Accessor colors(*this, AttributeOf(primitive, screenColors ? "_SCREEN_COLOR" : "COLOR_0"));
        const Accessor indices(*this, primitive.indices);
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.Count() % 3 != 0)
            Fail("the model is not made of triangles");
        if (normals.Count() != positions.Count() || colors.Count() != positions.Count())
            Fail("not every vertex of the model has a normal and a colour");

        Triangles& triangles = result.emplace_back();
        for (std::size_t vertex = 0; vertex < positions.Count(); ++vertex) {
            const Vec4 read = colors.Vector(vertex);
            // COLOR_0 holds linear light and is converted, except for its alpha. Adding a half
            // rounds, because the conversion to bytes cuts off: 0.5 gives 127.5 + 0.5 = 128.
            const glm::u8vec4 color = (screenColors ? read : glm::convertLinearToSRGB(read)) * 255.0f + 0.5f;
            triangles.vertices.push_back({Vec3(positions.Vector(vertex)) * kMirror,
                                          hasNormals ? Vec3(normals.Vector(vertex)) * kMirror : kUp,
                                          {color.r, color.g, color.b, color.a}});
        }
        for (std::size_t corner = 0; corner < indices.Count(); ++corner) {
            // Indices count from 0 within their own primitive: with 4 vertices, 3 is the last that
            // passes.
            if (triangles.indices.emplace_back(indices.Integer(corner)) >= positions.Count())
                Fail("a triangle of the model has a corner that does not exist");
        }
    }
    return result;
}

} // namespace brumvex
