/*
 * Bakes small YAML recipes and checks the geometry, node trees, glTF bytes and fault messages that
 * come out. Shape tests go through Built, which yields a Model in memory, and compare measures
 * such as bounds, triangle counts and Volume with values worked out by hand. Tests of written
 * output run a whole Workshop bake instead and read the packed file back, through tinygltf or the
 * engine's own GltfFile. Several tests index surfaces, nodes or primitives by number, so they also
 * pin the order in which these are made.
 */
#include "engine/render/GltfFile.h"
#include "tests/tools/Workshop.h"
#include "tools/bake/models/Recipes.h"

#include <gmock/gmock.h>
#include <tiny_gltf.h>
#include <zlib.h>

#include <set>

namespace brumvex::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The recipe is stored under the name that Find then looks up, so "it" must stay the same in both
// places. No bake is run: a ContentError from the book reaches the caller instead of being
// gathered into a list of faults.
Model Built(const std::string& recipe)
{
    Workshop shop;
    shop.Write("models/it.yaml", recipe);
    Job job(shop.folders, "models/it.yaml");
    RecipeBook book(job);
    return book.Build(book.Find(Value(Node::MakeScalar("it"))));
}

/// Changes with `from` if the surface has a hole, and is negative if it is inside out.
float Volume(const Model& model, Vec3 from)
{
    // Sums the signed tetrahedra between `from` and each triangle. Moving `from` by d changes the
    // sum by d dotted with the total of the area normals, which is zero on a closed surface.
    // Dividing by 6 fits normals as long as twice the triangle's area.
    float volume = 0;
    for (const Surface& surface : model.surfaces)
        for (const Triangle& triangle : surface.triangles)
            volume += glm::dot(triangle[0].position - from, AreaNormal(triangle)) / 6;
    return volume;
}

// The tolerance is a distance in space, not one per axis, so an error spread over three axes
// counts in full.
MATCHER_P(IsNear, expected, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.03f;
}

TEST(Recipes, MakeClosedSolidsOfTheRightSize)
{
    struct Case {
        const char* recipe;
        float volume;
        Vec3 min, max;
    };
    // Volumes follow from plain geometry. The bevelled box is a core of 1, six slabs of .5, twelve
    // edge prisms of .125 and eight corners of 1/48, together 5.667. Taper 0 makes a pyramid,
    // 1*2*3/3 = 2. With 1+i, the two repeats have sides 1 and 2, so 1 + 8 = 9. Solids that overlap
    // count in full: the stuck box reaches only x = 1.5, half sunk into its neighbour, yet the sum
    // stays 8 + 1.
    for (const auto& [recipe, volume, min, max] : {
             Case{"box: [1, 2, 3]", 6, {-.5, -1, -1.5}, {.5, 1, 1.5}},
             Case{"{box: 2, bevel: .5}", 5.667f, Vec3(-1), Vec3(1)},
             Case{"{box: [1, 2, 3], axis: z, taper: 0}", 2, {-.5, -1, -1.5}, {.5, 1, 1.5}},
             Case{"{sphere: [1, 2, 3], axis: x, sides: 64}", 25.1f, {-1, -2, -3}, {1, 2, 3}},
             Case{"{dome: 1, sides: 64}", 2.09f, {-1, 0, -1}, Vec3(1)},
             Case{"{rock: 1, detail: 3, jitter: 0}", 4.17f, Vec3(-1), Vec3(1)},
             Case{"{cylinder: [1, 4], axis: x, sides: 64, bevel: .01}", 12.55f, {-2, -1, -1}, {2, 1, 1}},
             Case{"{cone: [1, 3], sides: 64, on: [0, 1, 0]}", 3.14f, {-1, 1, -1}, {1, 4, 1}},
             Case{"{torus: [2, .5], sides: 64, rings: 32}", 9.8f, {-2.5, -.5, -2.5}, {2.5, .5, 2.5}},
             Case{"{lathe: [[1, 2], [1, 0]], sides: 64}", 6.28f, {-1, 0, -1}, {1, 2, 1}},
             Case{"{extrude: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 2], [0, 2]], depth: 2, axis: x}",
                  8,
                  {-1, 0, 0},
                  {1, 2, 3}},
             Case{"{loft: [[0, 2, 1, 5], [3, 2, 1, 5]], sides: 4}", 6, {-1, 4.5, 0}, {1, 5.5, 3}},
             Case{"{tube: [[0, 0, 0], [0, 0, 4], [4, 0, 4]], radius: .5, sides: 64}",
                  6.28f,
                  {-.5, -.5, 0},
                  {4, .5, 4.5}},
             Case{"{box: 1, at: [2, 0, 1], mirror: xz}", 4, {-2.5, -.5, -1.5}, {2.5, .5, 1.5}},
             Case{"{box: 1+i, repeat: 2, step: [5, 0, 0]}", 9, {-.5, -1, -1}, {6, 1, 1}},
             Case{"{box: 1, at: [0, 0, 3], repeat: 4, around: y}", 4, {-3.5, -.5, -3.5}, {3.5, .5, 3.5}},
             Case{"{box: 1, repeat: 3, along: [[0, 0, 0], [2, 0, 0], [2, 2, 0]]}", 3, Vec3(-.5), {2.5, 2.5, .5}},
             Case{"shapes: [{box: 2}, {box: 1, at: [9, 0, 0], stick: left}]", 9, Vec3(-1), {1.5, 1, 1}},
         }) {
        const Model model = Built(recipe);
        // One percent leaves room for flat sides: a 64-sided polygon inside a unit circle has area
        // 3.137 against 3.142. The same positive volume from two points shows that the surface is
        // closed and faces outwards.
        EXPECT_NEAR(Volume(model, Vec3(0)), volume, volume * 0.01f) << recipe;
        EXPECT_NEAR(Volume(model, {7, -9, 8}), volume, volume * 0.01f) << recipe;
        EXPECT_THAT(model.Bounds().min, IsNear(min)) << recipe;
        EXPECT_THAT(model.Bounds().max, IsNear(max)) << recipe;
    }
}

TEST(Recipes, OverridesReachThroughReuseAndSums)
{
    // The override r*3 is worked out with the caller's r of 1, giving 3. It passes through outer,
    // which names no parameters, into inner, where the default h follows it: 3*2 = 6 and (3+1)/2 =
    // 2. Had h been fixed before the override, the height would be 2.
    const Model model = Built(R"(
params: {r: 1}
palette: {paint: 0000ff}
parts:
  inner: {params: {h: r*2}, box: [r, h, (r+1)/2], color: paint}
  outer: [{use: inner}]
shapes: [{use: outer, with: {r: r*3, paint: ff0000}}])");
    EXPECT_THAT(model.Bounds().Size(), IsNear(Vec3(3, 6, 2)));
    EXPECT_THAT(model.surfaces[0].triangles[0][0].color, IsNear(Rgb(1, 0, 0)));
}

TEST(Recipes, ShadeLiesInCreasesButNotOnWhatIsAlone)
{
    // Shade is read from the vertex colours, with green standing for brightness, which works
    // because these shapes are given no colour of their own.
    const auto darkest = [](const Surface& surface) {
        float least = 1;
        for (const Triangle& triangle : surface.triangles)
            for (const Vertex& vertex : triangle)
                least = std::min(least, vertex.color.g);
        return least;
    };
    // The slab's top is at y = .5. The sphere's lowest point is at .3, so it sinks in and forms a
    // crease. The last box rests exactly on the slab and would be shaded at its foot too, were it
    // not alone.
    const Model model =
        Built("shapes: [{box: [6, 1, 6]}, {sphere: 1, at: [-2, 1.3, 0]}, {box: 1, at: [2, 1, 0], alone: true}]");
    EXPECT_LT(darkest(model.surfaces[1]), 0.6f);
    EXPECT_GT(darkest(model.surfaces[2]), 0.95f);
}

TEST(Recipes, PatchesTileARoundModelAndEachStandsUprightOnItsCell)
{
    const std::string shapes = "shapes: [{sphere: 10, sides: 32, rings: 16}, {box: 1, at: [0, 10.5, 0]}, "
                               "{node: Lid, at: [0, 11, 0], shapes: [{box: .5}]}]";
    const Model whole = Built(shapes);
    const Model cut = Built("patches: 2\n" + shapes);
    // Triangles are handed to patches whole: splitting them at cell borders would raise the count,
    // and dropping any would lower it.
    EXPECT_EQ(cut.TriangleCount(), whole.TriangleCount());

    // A set, because a node may carry several surfaces and must count once; patches therefore need
    // distinct names.
    std::set<std::string> names;
    for (const Surface& surface : cut.surfaces) {
        ASSERT_NE(surface.node, kRootNode);
        const ModelNode& node = cut.nodes[surface.node];
        names.insert(node.name);
        if (node.name == "Lid")
            continue;
        EXPECT_THAT(node.name, testing::StartsWith("Patch"));
        // A cell is at most 45 degrees across, so every triangle's middle lies within 45 degrees of its patch's up.
        const Vec3 up = glm::normalize(Vec3(node.frame[1]));
        for (const Triangle& triangle : surface.triangles) {
            const Vec3 middle = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.f;
            // The sphere is centred on the origin, so a middle's direction is its place on the
            // globe. The cosine of 45 degrees is .7071, and .7 leaves a little slack for rounding.
            EXPECT_GT(glm::dot(glm::normalize(middle), up), 0.7f) << node.name;
        }
    }
    // Six faces of two by two cells, and the node that was there before.
    EXPECT_EQ(names.size(), 25u);
}

TEST(Recipes, ASimplerCopyKeepsItsNodesColoursAndShape)
{
    const std::string shapes = "shapes: [{sphere: 1, sides: 32, rings: 16, color: e8352c}, "
                               "{node: Lid, at: [0, 1.2, 0], shapes: [{box: .4, color: ffffff}]}]";
    const Model whole = Built(shapes);
    const Model simpler = Built("simplify: .05\n" + shapes);
    EXPECT_LT(simpler.TriangleCount(), whole.TriangleCount() * 3 / 4);
    // A speck smaller than the error folds away whole, and leaves no empty surface behind, which would be an
    // unreadable mesh.
    const Model speck = Built("simplify: .1\nshapes: [{box: .4}, {cone: [.026, .02], axis: z, sides: 5, material: glow}]");
    ASSERT_EQ(speck.surfaces.size(), 1u);
    EXPECT_EQ(speck.surfaces[0].material, "lit");
    ASSERT_EQ(simpler.nodes.size(), whole.nodes.size());
    EXPECT_EQ(simpler.nodes[0].name, "Lid");
    EXPECT_THAT(simpler.Bounds().min, IsNear(whole.Bounds().min));
    EXPECT_THAT(simpler.Bounds().max, IsNear(whole.Bounds().max));
    // Still closed, and no thinner than the error allows.
    EXPECT_NEAR(Volume(simpler, Vec3(0)), Volume(simpler, Vec3(3, 1, 2)), 1e-3f);
    EXPECT_GT(Volume(simpler, Vec3(0)), Volume(whole, Vec3(0)) * 0.85f);

    // The box has nothing to spare, and each corner keeps the colour and normal of one of the whole's corners.
    std::set<std::array<float, 6>> corners;
    // Floats are compared exactly, so a simplifier that averaged normals or colours when merging
    // corners would fail here. Positions are left out of the key.
    for (const Surface& surface : whole.surfaces)
        for (const Triangle& triangle : surface.triangles)
            for (const Vertex& vertex : triangle)
                corners.insert({vertex.normal.x, vertex.normal.y, vertex.normal.z, vertex.color.r, vertex.color.g,
                                vertex.color.b});
    for (const Surface& surface : simpler.surfaces) {
        // Node 0 is Lid, whose box needs all of its 6 * 2 triangles.
        if (surface.node == 0) {
            EXPECT_EQ(surface.triangles.size(), 12u);
        }
        for (const Triangle& triangle : surface.triangles)
            for (const Vertex& vertex : triangle)
                EXPECT_TRUE(corners.contains({vertex.normal.x, vertex.normal.y, vertex.normal.z, vertex.color.r,
                                              vertex.color.g, vertex.color.b}));
    }
}

TEST(Recipes, AnOpenLatheLeavesItsEndsOpen)
{
    // The wall alone is 16 sides of two triangles each; anything above 32 is the closed ends.
    EXPECT_EQ(Built("{lathe: [[1, 2], [1, 0]], sides: 16, open: true}").TriangleCount(), 32u);
    EXPECT_GT(Built("{lathe: [[1, 2], [1, 0]], sides: 16}").TriangleCount(), 32u);
}

TEST(Recipes, AreWrittenAsRightHandedGltf)
{
    Workshop shop;
    shop.Write("models/it.yaml", R"(
shapes:
  - node: Body
    at: [0, 1, 0]
    shapes: [{node: [Right, Left], at: [2, 0, 0], mirror: x, shapes: [{box: 1, at: [1, 0, 0]}, {box: 1, material: glow}]}])");
    shop.Bake();
    tinygltf::Model gltf;
    std::string error, warning;
    // The unpacked file must fit in these 65536 bytes, as a single read fills them and the rest
    // would be cut off.
    std::string bytes(1 << 16, '\0');
    const gzFile packed = gzopen(shop.Baked("models/it.glb.gz").c_str(), "rb");
    // gzread returns -1 on failure. Clamping it to 0 leaves an empty string, which the loader
    // rejects, instead of a resize to a huge length.
    bytes.resize(std::max(gzread(packed, bytes.data(), static_cast<unsigned>(bytes.size())), 0));
    gzclose(packed);
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(&gltf, &error, &warning,
                                                          reinterpret_cast<const unsigned char*>(bytes.data()),
                                                          static_cast<unsigned>(bytes.size())))
        << error;

    ASSERT_EQ(gltf.nodes.size(), 4u);
    EXPECT_THAT(gltf.nodes[1].children, ElementsAre(2, 3));
    EXPECT_EQ(gltf.nodes[3].name, "Left");
    // Writing negates x to change handedness: Left, mirrored to x = -2 in the recipe, lands at +2.
    // The place is relative to Body, so Body's height of 1 is absent, and the identity rotation
    // shows that the mirroring went into the triangles.
    EXPECT_THAT(gltf.nodes[3].translation, ElementsAre(2, 0, 0));
    EXPECT_THAT(gltf.nodes[3].rotation, ElementsAre(0, 0, 0, 1));

    const auto& primitives = gltf.meshes[gltf.nodes[3].mesh].primitives;
    ASSERT_EQ(primitives.size(), 2u);
    const tinygltf::Primitive& lit = primitives[1];
    EXPECT_EQ(gltf.materials[lit.material].name, "lit");
    // The box at x = 1 is mirrored to -1 and negated back to 1 on writing, so it ends at 1.5.
    EXPECT_THAT(gltf.accessors[lit.attributes.at("POSITION")].maxValues, ElementsAre(1.5, 0.5, 0.5));

    // Uses the view's offset alone, and the casts below step through tightly packed values, so
    // each accessor has to start where its view does.
    const auto data = [&](int accessor) {
        return &gltf.buffers[0].data[gltf.bufferViews[gltf.accessors[accessor].bufferView].byteOffset];
    };
    const auto* positions = reinterpret_cast<const Vec3*>(data(lit.attributes.at("POSITION")));
    const auto* normals = reinterpret_cast<const Vec3*>(data(lit.attributes.at("NORMAL")));
    const auto* corner = reinterpret_cast<const uint16_t*>(data(lit.indices));
    for (size_t i = 0; i < gltf.accessors[lit.indices].count; i += 3, corner += 3) {
        const Vec3 a = positions[corner[0]], b = positions[corner[1]], c = positions[corner[2]];
        // Each triangle is half of a unit square, so the cross product has length 1 and must equal
        // the stored normal itself. A flip of x without a reversed winding would turn its sign.
        EXPECT_THAT(glm::cross(b - a, c - a), IsNear(normals[corner[0]]));
        // Winding and normal could both be inside out and still agree, so the normal must also
        // point away from the box's centre.
        EXPECT_GT(glm::dot(a - Vec3(1, 0, 0), normals[corner[0]]), 0);
    }
}

TEST(Recipes, DetailsLeftOutOfTheInkComeLastAndAreCounted)
{
    Workshop shop;
    shop.Write("models/it.yaml", R"(
shapes:
  - {box: 1}
  - {box: .2, at: [0, .55, 0], ink: false}
  - {shapes: [{box: .3, at: [0, 0, .6]}], ink: false}
  - {box: .5, at: [3, 0, 0], material: glow, ink: false}
  - {node: Plain, shapes: [{box: 1}, {box: .2, at: [0, .55, 0]}]})");
    shop.Bake();
    const GltfFile file(shop.Baked("models/it.glb.gz"));
    ASSERT_EQ(file.MeshCount(), 2);
    ASSERT_THAT(file.MaterialsOf(0), ElementsAre("glow", "lit"));
    // Counts are in triangles, 12 to a box, in the order of the materials. The glow box has no
    // ink; of the three lit boxes only the large one has.
    EXPECT_THAT(file.InkedOf(0), ElementsAre(0u, 12u));
    EXPECT_THAT(file.InkedOf(1), ElementsAre(24u));

    // The inked triangles are the large box's alone, whatever order draws the others best.
    const Triangles lit = file.TrianglesOf(0)[1];
    ASSERT_EQ(lit.indices.size(), 3u * 36);
    for (std::size_t corner = 0; corner < lit.indices.size(); ++corner) {
        const Vec3 at = glm::abs(lit.vertices[lit.indices[corner]].position);
        // Only the large box has corners at .5 from the origin on all three axes, so its 36
        // indices must come first and none may appear later.
        EXPECT_EQ(corner < 3 * 12, glm::all(glm::epsilonEqual(at, Vec3(.5f), 1e-3f))) << corner;
    }
}

TEST(Recipes, FaultsNameTheirLine)
{
    for (const auto& [entry, message] : std::vector<std::pair<std::string, std::string>>{
             {"{box: [1, 2]}", "expected a list of 3 numbers"},
             {"{box: 0}", "a size must be above 0"},
             {"{box: 1/0}", "not a usable number"},
             {"{box: 2*(1+}", "not a usable number"},
             {"{box: side}", "no parameter 'side'"},
             {"{box: 1, color: mauve}", "no colour 'mauve'"},
             {"{box: 1, depth: 2}", "unknown key 'depth'"},
             {"{at: [0, 0, 0]}", "an entry needs a shape"},
             {"{sphere: 1, sides: 2}", "from 3 to"},
             {"{extrude: [[0, 0], [2, 2], [2, 0], [0, 1]], depth: 1}", "crosses itself"},
             {"{box: 1, stick: down}", "meets none"},
             {"{use: nothing}", "no model 'nothing'"},
             {"{use: it}", "uses itself"},
             {"{use: cube, with: {sise: 2}}", "no colour or parameter 'sise'"},
         }) {
        Workshop shop;
        shop.Write("models/cube.yaml", "{params: {size: 1}, box: size}");
        // The entry is put on the second line, which is the line number that each fault has to
        // name.
        shop.Write("models/it.yaml", "shapes:\n  - " + entry);
        // ElementsAre with one matcher also demands that a mistake gives exactly one fault, with
        // no others following from it.
        EXPECT_THAT(shop.Bake().faults, ElementsAre(AllOf(HasSubstr("it.yaml:2: "), HasSubstr(message)))) << entry;
    }
    // Two parameters that need each other can never be worked out, so building has to throw rather
    // than recurse without end.
    EXPECT_THROW(Built("{params: {a: b, b: a+1}, box: a}"), ContentError);
}

} // namespace
} // namespace brumvex::bake
