#include "engine/platform/Paths.h"
#include "engine/render/GltfFile.h"
#include "tools/bake/geometry/Gltf.h"

#include <gmock/gmock.h>

namespace brumvex::bake {
namespace {

Triangle Corners(Vec3 a, Vec3 b, Vec3 c)
{
    return {Vertex{a, kUp, Rgb(0.25f)}, Vertex{b, kUp, Rgb(0.5f)}, Vertex{c, kUp, Rgb(1)}};
}

/// A node placed away from the origin, whose corners fit 16-bit steps, and one that reaches too far for them. The
/// colours come back as the bytes that the screen shows.
TEST(SceneryFile, KeepsEveryCornerWhereverItsNodeLies)
{
    Model scenery;
    scenery.nodes = {{"Near", Placement({10, 0, -4})}, {"Far"}};
    const std::vector<Triangle> near = {Corners({100.5f, 2.125f, -50}, {101, 0.0009765625f, -49.25f}, {99, 7, -51}),
                                        Corners({100, 0, -50}, {130.0078125f, 0, -20}, {100, 0, -40})};
    const std::vector<Triangle> far = {Corners({-300, 0, 0}, {300, 1, 0}, {0, 0, 250})};
    scenery.surfaces = {{near, "ground", 0}, {{near[0]}, "wall", 0}, {far, "ground", 1}};

    const TemporaryFolder folder;
    WriteScenery(scenery, folder.Path() / "it.glb.gz");
    const GltfFile file(folder.Path() / "it.glb.gz");

    // Each corner as its place, and its colour's bytes as the screen shows them.
    std::vector<Vec4> read;
    for (const GltfFile::Entry& entry : file.Tree()) {
        if (entry.mesh < 0)
            continue;
        const Mat4 placed =
            glm::scale(glm::translate(Mat4(1), entry.position) * glm::mat4_cast(entry.rotation), entry.scale);
        for (const Triangles& triangles : file.TrianglesOf(entry.mesh)) {
            for (const std::uint32_t corner : triangles.indices) {
                const Triangles::Vertex& vertex = triangles.vertices[corner];
                read.emplace_back(Vec3(placed * Vec4(vertex.position, 1)), vertex.color[1]);
            }
        }
    }
    std::vector<Vec4> written;
    for (const Surface& surface : scenery.surfaces)
        for (const Triangle& triangle : surface.triangles)
            for (const Vertex& corner : triangle)
                written.emplace_back(corner.position, ScreenBytes(corner.color).g);

    const auto byPlace = [](Vec4 a, Vec4 b) { return std::tie(a.x, a.y, a.z, a.w) < std::tie(b.x, b.y, b.z, b.w); };
    std::ranges::sort(read, byPlace);
    std::ranges::sort(written, byPlace);
    ASSERT_EQ(read.size(), written.size());
    for (size_t corner = 0; corner < read.size(); ++corner) {
        EXPECT_LT(glm::distance(Vec3(read[corner]), Vec3(written[corner])), 1e-4f) << corner;
        EXPECT_EQ(read[corner].w, written[corner].w) << corner;
    }
}

} // namespace
} // namespace brumvex::bake
