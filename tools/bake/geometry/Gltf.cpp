#include "tools/bake/geometry/Gltf.h"

#include "engine/base/Parallel.h"

#include <glm/gtc/color_space.hpp>
#include <meshoptimizer.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <array>
#include <memory>
#include <sstream>

namespace brumvex::bake {
namespace {

const Mat4 kMirror = glm::mat4(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

/// How exactly vertices are stored.
struct Precision {
    Vec3 stepsPerUnit;
    bool normals;
    bool wholeSteps;   ///< Positions are counted in steps from a corner of their node, which the node's scale undoes
    bool screenColors; ///< Colours are stored as the screen shows them, in bytes, rather than linear in 16 bits
};
constexpr Precision kModelPrecision{{2048, 2048, 2048}, true, false, false};
/// Markings lie only just above the ground.
constexpr Precision kSceneryPrecision{kSceneryStepsPerUnit, false, true, true};

/// The most steps that a 16-bit position counts.
constexpr float kMostSteps = 0xffff;

struct StoredVertex {
    Vec3 position;
    Vec3 normal;
    glm::u16vec4 color{0};
    glm::u8vec4 screenColor{0};
};

/// Rounding lets corners that differ by a hair become one vertex.
StoredVertex Store(const Vertex& vertex, const Mat4& toNode, Precision precision)
{
    const Vec3 position = toNode * Vec4(vertex.position, 1);
    const Vec3 normal = precision.normals ? glm::mat3(toNode) * vertex.normal : kUp;
    StoredVertex stored{glm::round(position * precision.stepsPerUnit) / precision.stepsPerUnit + 0.f,
                        glm::normalize(glm::round(normal * 64.f)) + 0.f};
    if (precision.screenColors) {
        stored.screenColor = {ScreenBytes(vertex.color), 255};
    } else {
        const Vec4 roots = glm::round(glm::sqrt(glm::clamp(Vec4(vertex.color, 1), 0.f, 1.f)) * 255.f) / 255.f;
        stored.color = glm::round(roots * roots * 65535.f);
    }
    return stored;
}

/// A print of the corners of a primitive as they are about to be stored, quick enough to take of all the scenery of
/// a level each time: eight bytes at a time, two floats to a word.
class CornerPrint {
public:
    void Add(std::uint64_t word)
    {
        _print = (_print ^ word) * 0x9e3779b97f4a7c15ull;
        _print ^= _print >> 29;
    }
    void Add(float low, float high)
    {
        Add(std::uint64_t{std::bit_cast<std::uint32_t>(low)} | std::uint64_t{std::bit_cast<std::uint32_t>(high)} << 32);
    }
    void Add(std::string_view text)
    {
        Add(text.size());
        for (const char letter : text)
            Add(static_cast<unsigned char>(letter));
    }
    std::uint64_t Print() const { return _print; }

private:
    std::uint64_t _print = 0xcbf29ce484222325ull;
};

class Encoder {
public:
    /// `reencoding` is for scenery's precision alone, whose corners keep only their places and colours.
    Encoder(const Model& model, Precision precision, Reencoding* reencoding = nullptr) : _precision(precision)
    {
        _gltf.asset.version = "2.0";
        _gltf.asset.generator = "brumvex-bake";
        _gltf.buffers.emplace_back();
        _gltf.scenes.emplace_back().nodes = {0};
        _gltf.defaultScene = 0;

        // Node i of the model is node i + 1 of the file.
        std::vector<Mat4> toNode{kMirror};
        _gltf.nodes.emplace_back();
        for (const ModelNode& node : model.nodes) {
            AddNode(node, toNode[node.parent + 1] * node.frame * kMirror);
            toNode.push_back(kMirror * glm::inverse(node.frame));
        }

        // One primitive for each node and material, of the surfaces that have any triangles, in their order.
        using Primitives = std::map<std::pair<int, std::string>, std::vector<const Surface*>>;
        Primitives primitives;
        for (const Surface& surface : model.surfaces)
            if (!surface.triangles.empty())
                primitives[{surface.node + 1, surface.material}].push_back(&surface);
        std::vector<Primitives::const_iterator> order;
        for (auto primitive = primitives.begin(); primitive != primitives.end(); ++primitive)
            order.push_back(primitive);

        // Each primitive's corners are stored, and it is made ready, on its own thread, unless it is made of the same
        // corners as one that was made ready last time.
        std::vector<Indexed> indexed(order.size());
        std::vector<std::uint64_t> keys(order.size());
        std::vector<bool> ready(order.size());
        if (reencoding) {
            ParallelFor(order.size(), [&](size_t index) {
                const auto& [at, surfaces] = *order[index];
                keys[index] = KeyOf(at.second, toNode[at.first], surfaces);
            });
            std::unordered_map<std::uint64_t, ReadyPrimitive*> last;
            for (ReadyPrimitive& primitive : reencoding->last)
                last.emplace(primitive.key, &primitive);
            for (size_t index = 0; index < order.size(); ++index) {
                const auto match = last.find(keys[index]);
                if (match == last.end())
                    continue;
                indexed[index] = Indexed(std::move(*match->second));
                ready[index] = true;
                last.erase(match); // Another primitive of the same corners is made again
            }
        }
        ParallelFor(order.size(), [&](size_t index) {
            if (ready[index])
                return;
            const std::vector<const Surface*>& surfaces = order[index]->second;
            std::vector<StoredVertex> corners;
            size_t count = 0;
            for (const Surface* surface : surfaces)
                count += surface->triangles.size() * 3;
            corners.reserve(count);
            // The triangles that its outline swells come first. Scenery, which has no normals, has no outline.
            size_t inked = 0;
            for (const bool inkedOnes : {true, false}) {
                for (const Surface* surface : surfaces) {
                    if ((surface->inked || !precision.normals) != inkedOnes)
                        continue;
                    for (const Triangle& triangle : surface->triangles)
                        for (const int corner : {0, 2, 1})
                            corners.push_back(Store(triangle[corner], toNode[surface->node + 1], precision));
                }
                if (inkedOnes)
                    inked = corners.size();
            }
            indexed[index] = Indexed(corners, inked);
        });
        if (precision.wholeSteps)
            CountInSteps(order, indexed);
        for (size_t index = 0; index < order.size(); ++index)
            AddPrimitive(order[index]->first.first, order[index]->first.second, indexed[index]);
        JoinSections();
        if (primitives.empty())
            _gltf.buffers.clear();
        if (reencoding) {
            reencoding->made.clear();
            for (size_t index = 0; index < order.size(); ++index)
                reencoding->made.push_back(std::move(indexed[index]).Ready(keys[index]));
        }
    }

    std::string Bytes()
    {
        std::ostringstream stream;
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&_gltf, stream, false, true);
        return std::move(stream).str();
    }

private:
    /// The buffer holds all positions, then all normals, colours and indices: like next to like packs best.
    enum Section { kPositions, kNormals, kColours, kIndices, kSections };

    void JoinSections()
    {
        std::array<size_t, kSections> starts{};
        std::vector<unsigned char>& data = _gltf.buffers[0].data;
        for (int section = 0; section < kSections; ++section) {
            starts[section] = data.size();
            data.insert(data.end(), _sections[section].begin(), _sections[section].end());
        }
        for (size_t view = 0; view < _gltf.bufferViews.size(); ++view)
            _gltf.bufferViews[view].byteOffset += starts[_sectionOfView[view]];
    }

    /// The key of a primitive of `surfaces`, whose corners are taken into their node by `toNode`: of all that storing
    /// them depends on, since the precision is the same for all the primitives of a file.
    static std::uint64_t KeyOf(const std::string& material, const Mat4& toNode,
                               const std::vector<const Surface*>& surfaces)
    {
        CornerPrint print;
        print.Add(material);
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; row += 2)
                print.Add(toNode[column][row], toNode[column][row + 1]);
        for (const Surface* surface : surfaces) {
            print.Add(surface->triangles.size());
            for (const Triangle& triangle : surface->triangles) {
                for (const Vertex& corner : triangle) {
                    print.Add(corner.position.x, corner.position.y);
                    print.Add(corner.position.z, corner.color.r);
                    print.Add(corner.color.g, corner.color.b);
                }
            }
        }
        return print.Print();
    }

    struct Indexed;

    /// Gives each node whose corners lie within 16-bit steps of its lowest corner a corner and a scale that turn
    /// those steps back into its own space. Nodes that reach further keep their positions as they are.
    template <class Order>
    void CountInSteps(const Order& order, const std::vector<Indexed>& indexed)
    {
        std::map<int, Extent<Vec3>> reach;
        for (size_t index = 0; index < order.size(); ++index)
            for (const StoredVertex& vertex : indexed[index].vertices)
                reach[order[index]->first.first].Add(vertex.position);
        for (const auto& [node, bounds] : reach) {
            if (glm::any(glm::greaterThan(glm::round((bounds.max - bounds.min) * _precision.stepsPerUnit),
                                          Vec3(kMostSteps))))
                continue;
            _corners[node] = bounds.min;
            tinygltf::Node& placed = _gltf.nodes[node];
            const Vec3 corner = _locals[node] * Vec4(bounds.min, 1);
            const Vec3 scale = 1.f / _precision.stepsPerUnit;
            placed.translation = {corner.x, corner.y, corner.z};
            placed.scale = {scale.x, scale.y, scale.z};
        }
        if (!_corners.empty()) {
            _gltf.extensionsUsed = {"KHR_mesh_quantization"};
            _gltf.extensionsRequired = {"KHR_mesh_quantization"};
        }
    }

    void AddNode(const ModelNode& node, const Mat4& local)
    {
        _locals.push_back(local);
        _gltf.nodes[node.parent + 1].children.push_back(static_cast<int>(_gltf.nodes.size()));
        const Quat rotation = glm::normalize(glm::quat_cast(local));
        tinygltf::Node& added = _gltf.nodes.emplace_back();
        added.name = node.name;
        added.translation = {local[3].x, local[3].y, local[3].z};
        added.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    }

    /// A primitive's distinct corners, in the order that draws them best, and its triangles' indices into them: the
    /// first `inkedIndices` those that its outline swells, in an order of their own, so that it can draw them alone.
    struct Indexed {
        std::vector<StoredVertex> vertices;
        std::vector<unsigned> indices;
        size_t inkedIndices = 0;

        Indexed() = default;
        Indexed(const std::vector<StoredVertex>& corners, size_t inked) : indices(corners.size()), inkedIndices(inked)
        {
            const size_t count = corners.size();
            vertices.resize(meshopt_generateVertexRemap(indices.data(), nullptr, count, corners.data(), count,
                                                        sizeof(StoredVertex)));
            meshopt_remapVertexBuffer(vertices.data(), corners.data(), count, sizeof(StoredVertex), indices.data());
            unsigned* const rest = indices.data() + inked;
            meshopt_optimizeVertexCache(indices.data(), indices.data(), inked, vertices.size());
            meshopt_optimizeVertexCache(rest, rest, count - inked, vertices.size());
            meshopt_optimizeVertexFetch(vertices.data(), indices.data(), count, vertices.data(), vertices.size(),
                                        sizeof(StoredVertex));
        }

        /// Scenery keeps only the places and colours of its corners, which is all that it stores, and has no outline.
        explicit Indexed(ReadyPrimitive&& ready) : indices(std::move(ready.indices)), inkedIndices(indices.size())
        {
            const StoredVertex up = Store({}, Mat4(1), kSceneryPrecision);
            vertices.resize(ready.positions.size(), up);
            for (size_t index = 0; index < vertices.size(); ++index) {
                vertices[index].position = ready.positions[index];
                vertices[index].screenColor = ready.colors.at(index);
            }
        }

        ReadyPrimitive Ready(std::uint64_t key) &&
        {
            ReadyPrimitive ready{key, {}, {}, std::move(indices)};
            ready.positions.reserve(vertices.size());
            ready.colors.reserve(vertices.size());
            for (const StoredVertex& vertex : vertices) {
                ready.positions.push_back(vertex.position);
                ready.colors.push_back(vertex.screenColor);
            }
            return ready;
        }
    };

    void AddPrimitive(int nodeIndex, const std::string& material, const Indexed& indexed)
    {
        tinygltf::Node& node = _gltf.nodes[nodeIndex];
        const auto& [vertices, indices, inkedIndices] = indexed;

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = MaterialIndex(material);
        const auto corner = _corners.find(nodeIndex);
        primitive.attributes["POSITION"] =
            corner == _corners.end() ? AddPositions(vertices) : AddSteps(vertices, corner->second);
        if (_precision.normals)
            primitive.attributes["NORMAL"] = AddAttribute(vertices, &StoredVertex::normal, kNormals);
        if (_precision.screenColors)
            primitive.attributes["_SCREEN_COLOR"] = AddAttribute(vertices, &StoredVertex::screenColor, kColours);
        else
            primitive.attributes["COLOR_0"] = AddAttribute(vertices, &StoredVertex::color, kColours);
        primitive.indices = vertices.size() < 0xffff ? AddIndices<uint16_t>(indices) : AddIndices<uint32_t>(indices);
        if (inkedIndices < indices.size())
            primitive.extras = tinygltf::Value(
                tinygltf::Value::Object{{"inked", tinygltf::Value(static_cast<int>(inkedIndices / 3))}});

        if (node.mesh < 0) {
            node.mesh = static_cast<int>(_gltf.meshes.size());
            _gltf.meshes.emplace_back();
        }
        _gltf.meshes[node.mesh].primitives.push_back(primitive);
    }

    int MaterialIndex(const std::string& name)
    {
        const auto index =
            std::ranges::find(_gltf.materials, name, &tinygltf::Material::name) - _gltf.materials.begin();
        if (index == std::ssize(_gltf.materials)) {
            tinygltf::Material& material = _gltf.materials.emplace_back();
            material.name = name;
            material.pbrMetallicRoughness.metallicFactor = 0;
        }
        return static_cast<int>(index);
    }

    int AddPositions(const std::vector<StoredVertex>& vertices)
    {
        Extent<Vec3> bounds;
        for (const StoredVertex& vertex : vertices)
            bounds.Add(vertex.position);
        const int index = AddAttribute(vertices, &StoredVertex::position, kPositions);
        _gltf.accessors[index].minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
        _gltf.accessors[index].maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};
        return index;
    }

    /// As unsigned 16-bit steps from the corner, each padded to four components as vertices must be.
    int AddSteps(const std::vector<StoredVertex>& vertices, Vec3 corner)
    {
        std::vector<glm::u16vec4> steps;
        Extent<Vec3> bounds;
        for (const StoredVertex& vertex : vertices) {
            const Vec3 counted = glm::round((vertex.position - corner) * _precision.stepsPerUnit);
            steps.emplace_back(glm::u16vec3(counted), 0);
            bounds.Add(counted);
        }
        const int index = AddAccessor(steps, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, kPositions);
        _gltf.bufferViews[_gltf.accessors[index].bufferView].byteStride = sizeof(glm::u16vec4);
        _gltf.accessors[index].minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
        _gltf.accessors[index].maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};
        return index;
    }

    template <class Field>
    int AddAttribute(const std::vector<StoredVertex>& vertices, Field StoredVertex::*field, Section section)
    {
        std::vector<Field> values;
        for (const StoredVertex& vertex : vertices)
            values.push_back(vertex.*field);
        const bool floats = std::is_same_v<Field, Vec3>;
        const bool bytes = std::is_same_v<Field, glm::u8vec4>;
        const int index = AddAccessor(values, floats ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC4,
                                      floats  ? TINYGLTF_COMPONENT_TYPE_FLOAT
                                      : bytes ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE
                                              : TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                      section);
        _gltf.accessors[index].normalized = !floats;
        return index;
    }

    template <class Index>
    int AddIndices(const std::vector<unsigned>& indices)
    {
        return AddAccessor(std::vector<Index>(indices.begin(), indices.end()), TINYGLTF_TYPE_SCALAR,
                           sizeof(Index) == 2 ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                              : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                           kIndices);
    }

    template <class Element>
    int AddAccessor(const std::vector<Element>& elements, int type, int componentType, Section section)
    {
        std::vector<unsigned char>& data = _sections[section];
        _sectionOfView.push_back(section);
        tinygltf::BufferView& view = _gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = elements.size() * sizeof(Element);
        view.target =
            type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
        data.resize((view.byteOffset + view.byteLength + 3) / 4 * 4);
        std::memcpy(&data[view.byteOffset], elements.data(), view.byteLength);

        tinygltf::Accessor& accessor = _gltf.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(_gltf.bufferViews.size()) - 1;
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = elements.size();
        return static_cast<int>(_gltf.accessors.size()) - 1;
    }

    Precision _precision;
    tinygltf::Model _gltf;
    std::vector<Mat4> _locals{Mat4(1)}; ///< Each file node's placement in its parent
    std::map<int, Vec3> _corners;       ///< The nodes whose positions are counted in steps from these corners
    std::array<std::vector<unsigned char>, kSections> _sections;
    std::vector<Section> _sectionOfView;
};

} // namespace

glm::u8vec3 ScreenBytes(Rgb linear)
{
    return glm::convertLinearToSRGB(glm::clamp(linear, 0.f, 1.f)) * 255.f + 0.5f;
}

std::string EncodeGlb(const Model& model)
{
    return Encoder(model, kModelPrecision).Bytes();
}

void WriteScenery(const Model& model, const std::filesystem::path& file, Repacking* repacking, Reencoding* reencoding)
{
    WritePacked(Encoder(model, kSceneryPrecision, reencoding).Bytes(), file, repacking);
}

} // namespace brumvex::bake
