#include "engine/platform/Paths.h"
#include "engine/render/GltfFile.h"
#include "tools/bake/Bytes.h"
#include "tools/bake/Packing.h"
#include "tools/bake/geometry/Gltf.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <fstream>
#include <random>

namespace brumvex::bake {
namespace {

Triangle Corners(Vec3 a, Vec3 b, Vec3 c)
{
    return {Vertex{a, kUp, Rgb(0.25f)}, Vertex{b, kUp, Rgb(0.5f)}, Vertex{c, kUp, Rgb(1)}};
}

/// A node placed away from the origin, whose corners fit 16-bit steps, and one that reaches too far for them. The
/// colours come back as the bytes that the screen shows, and a surface without triangles leaves nothing to read.
TEST(SceneryFile, KeepsEveryCornerWhereverItsNodeLies)
{
    Model scenery;
    scenery.nodes = {{"Near", Placement({10, 0, -4})}, {"Far"}};
    const std::vector<Triangle> near = {Corners({100.5f, 2.125f, -50}, {101, 0.0009765625f, -49.25f}, {99, 7, -51}),
                                        Corners({100, 0, -50}, {130.0078125f, 0, -20}, {100, 0, -40})};
    const std::vector<Triangle> far = {Corners({-300, 0, 0}, {300, 1, 0}, {0, 0, 250})};
    scenery.surfaces = {{near, "ground", 0}, {{near[0]}, "wall", 0}, {far, "ground", 1}, {{}, "water", 1}};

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

std::string Unpacked(const std::filesystem::path& file)
{
    const gzFile packed = gzopen(file.c_str(), "rb");
    std::string bytes;
    for (char block[1 << 16]; const int read = gzread(packed, block, sizeof block);)
        bytes.append(block, static_cast<size_t>(std::max(read, 0)));
    EXPECT_EQ(gzclose(packed), Z_OK);
    return bytes;
}

/// Files are packed in blocks at once; whatever their length, they unpack whole, and what repeats across the
/// blocks' edges packs as if they were one.
TEST(SceneryFile, PacksInBlocksThatUnpackAsOne)
{
    std::mt19937 random(7);
    std::string pattern(10000, 0);
    for (char& byte : pattern)
        byte = static_cast<char>(random());
    std::string repeated;
    while (repeated.size() < 1300000)
        repeated += pattern;

    const TemporaryFolder folder;
    for (const size_t size : {size_t(0), size_t(1), size_t(256 << 10), size_t((256 << 10) + 1), repeated.size()}) {
        const std::string bytes = repeated.substr(0, size);
        WritePacked(bytes, folder.Path() / "it.gz");
        EXPECT_TRUE(Unpacked(folder.Path() / "it.gz") == bytes) << size;
        EXPECT_EQ(Packed(bytes), Packed(bytes)) << size;
    }
    std::vector<Bytef> whole(compressBound(static_cast<uLong>(repeated.size())));
    uLongf wholeSize = whole.size();
    ASSERT_EQ(compress2(whole.data(), &wholeSize, reinterpret_cast<const Bytef*>(repeated.data()),
                        static_cast<uLong>(repeated.size()), 5),
              Z_OK);
    EXPECT_LT(Packed(repeated).size(), wholeSize + 500);
    EXPECT_LT(wholeSize, 2 * pattern.size()); // Unprimed, each block would hold the pattern once more
}

/// Packing again after a change takes the blocks that the change leaves as they were from the last file, and
/// gives the same file as packing from nothing.
TEST(SceneryFile, RepacksOnlyWhatChanged)
{
    std::mt19937 random(11);
    std::string bytes(1500000, 0);
    for (char& byte : bytes)
        byte = static_cast<char>(random() % 16); // Random, but packable
    Repacking first;
    const std::string file = Packed(bytes, &first);

    std::string changed = bytes;
    changed.replace(700000, 20, "a change in the middle");
    changed.insert(100, "and one that shifts all the rest");
    Repacking second{first.made, file, {}};
    EXPECT_EQ(Packed(changed, &second), Packed(changed));
    size_t kept = 0;
    for (const std::uint64_t key : second.made.keys)
        kept += std::ranges::count(first.made.keys, key);
    EXPECT_GT(second.made.keys.size(), 40u);
    EXPECT_GE(kept, second.made.keys.size() - 8);
}

/// The last file may be the very one that is written anew, mapped rather than read: what packing takes from it is
/// taken before it is replaced, and the mapping holds the old file throughout.
TEST(SceneryFile, RepacksFromTheFileThatItWritesAnew)
{
    std::mt19937 random(5);
    std::string bytes(300000, 0);
    for (char& byte : bytes)
        byte = static_cast<char>(random() % 16);
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "it.glb.gz";
    Repacking first;
    WritePacked(bytes, path, &first);
    const std::optional<MappedFile> last = MappedFile::Open(path);
    ASSERT_TRUE(last);
    EXPECT_EQ(first.madePrint, PrintOf(last->Bytes()));

    std::string changed = bytes;
    changed.replace(150000, 9, "a change");
    Repacking second{first.made, last->Bytes(), {}};
    WritePacked(changed, path, &second);
    EXPECT_EQ(Unpacked(path), changed);
    EXPECT_EQ(second.madePrint, PrintOf(*ReadWholeFile(path)));
    EXPECT_EQ(last->Bytes(), Packed(bytes));

    EXPECT_FALSE(MappedFile::Open(folder.Path() / "none"));
    std::ofstream(folder.Path() / "empty").close();
    ASSERT_TRUE(MappedFile::Open(folder.Path() / "empty"));
    EXPECT_EQ(MappedFile::Open(folder.Path() / "empty")->Bytes(), "");
}

/// Writing scenery again takes each primitive that is made of the same corners as last time as it was made ready,
/// makes the others anew, and gives the same file as writing it from nothing.
TEST(SceneryFile, TakesThePrimitivesMadeOfTheSameCornersAsLastTime)
{
    Model scenery;
    scenery.nodes = {{"Here"}, {"There"}};
    scenery.surfaces = {{{Corners({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), Corners({1, 0, 0}, {1, 0, 1}, {0, 0, 1})},
                         "ground",
                         0},
                        {{Corners({5, 0, 5}, {6, 0, 5}, {5, 0, 6})}, "ground", 1},
                        {{Corners({5, 1, 5}, {6, 1, 5}, {5, 1, 6})}, "wall", 1}};
    const TemporaryFolder folder;
    const auto write = [&](const Model& model, const std::string& name, Reencoding* reencoding) {
        WriteScenery(model, folder.Path() / name, nullptr, reencoding);
        return Unpacked(folder.Path() / name);
    };
    Reencoding first;
    write(scenery, "first.glb.gz", &first);
    ASSERT_EQ(first.made.size(), 3u);

    Model changed = scenery;
    changed.surfaces[1].triangles[0][0].color = Rgb(0.75f);
    const std::string fresh = write(changed, "fresh.glb.gz", nullptr);
    Reencoding second{first.made, {}};
    EXPECT_EQ(write(changed, "again.glb.gz", &second), fresh);
    ASSERT_EQ(second.made.size(), 3u);
    EXPECT_EQ(second.made[0], first.made[0]);
    EXPECT_NE(second.made[1], first.made[1]);
    EXPECT_EQ(second.made[2], first.made[2]);

    // What was kept is taken as it is, unchecked: a colour changed in it shows in the file.
    Reencoding tampered{first.made, {}};
    tampered.last[0].colors[0] = {1, 2, 3, 255};
    EXPECT_NE(write(changed, "tampered.glb.gz", &tampered), fresh);
}

} // namespace
} // namespace brumvex::bake
