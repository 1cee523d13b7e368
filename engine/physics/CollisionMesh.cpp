/*
 * Gathers loose triangles and moves them to and from baked files. Adding a triangle appends three
 * fresh vertices, so corners are shared only after welding, which builds a new mesh and leaves the
 * source as it was. Writing welds first, then stores plain corner positions without indices, so a
 * mesh that is read back has three vertices for each triangle again.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/content/BakedFile.h"
#include "engine/content/Node.h"

#include <array>
#include <cstring>
#include <map>

namespace brumvex {
namespace {

constexpr std::string_view kFormat = "collision mesh 1"; ///< The corners of each triangle in turn
constexpr float kWeldsPerUnit = 1000;
constexpr float kLeastArea = 1e-6f;

} // namespace

void CollisionMesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c)
{
    for (const Vec3 corner : {a, b, c}) {
        indices.push_back(std::uint32_t(vertices.size()));
        vertices.push_back(corner);
    }
}

void CollisionMesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

CollisionMesh CollisionMesh::Welded() const
{
    CollisionMesh welded;
    std::map<std::array<long, 3>, std::uint32_t> known;
    // The first vertex in a cell stands for all later ones, unrounded: x = 0.4996 and x = 0.5004
    // scale to 499.6 and 500.4, and both round to cell 500.
    const auto weld = [&](std::size_t slot) {
        const Vec3 vertex = vertices.at(indices[slot]);
        const Vec3 cell = vertex * kWeldsPerUnit;
        const auto [entry, isNew] = known.try_emplace({std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)},
                                                      std::uint32_t(welded.vertices.size()));
        if (isNew)
            welded.vertices.push_back(vertex);
        return entry->second;
    };

    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array corners{weld(first), weld(first + 1), weld(first + 2)};
        const Vec3 a = welded.vertices[corners[0]];
        // The cross product's length is twice the triangle's area. A dropped triangle may leave
        // unused vertices behind, which `Write` skips by going through the indices.
        if (Length(Cross(welded.vertices[corners[1]] - a, welded.vertices[corners[2]] - a)) > 2 * kLeastArea)
            welded.indices.insert(welded.indices.end(), corners.begin(), corners.end());
    }
    return welded;
}

void CollisionMesh::Write(const std::filesystem::path& file) const
{
    const CollisionMesh welded = Welded();
    std::vector<Vec3> corners;
    for (const std::uint32_t index : welded.indices)
        corners.push_back(welded.vertices[index]);
    WriteBakedFile(file, kFormat,
                   {reinterpret_cast<const unsigned char*>(corners.data()), corners.size() * sizeof(Vec3)});
}

CollisionMesh CollisionMesh::Read(const std::filesystem::path& file)
{
    const std::vector<unsigned char> bytes = ReadBakedFile(file, kFormat);
    CollisionMesh mesh;
    std::array<Vec3, 3> corners;
    // Bytes left over after the last whole triangle are ignored.
    for (std::size_t at = 0; at + sizeof(corners) <= bytes.size(); at += sizeof(corners)) {
        std::memcpy(corners.data(), &bytes[at], sizeof(corners));
        mesh.AddTriangle(corners[0], corners[1], corners[2]);
    }
    return mesh;
}

} // namespace brumvex
