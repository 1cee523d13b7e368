/*
 * Checks how a glTF model turns into an object with children, and how broken content is reported.
 * The bytes come from TileModel, WriteContent stores them under a name, and Spawn or Model::Load
 * reads them back by that name. Faults must arrive as a ContentError, and most are matched by
 * file, line and message.
 */
#include "engine/render/Model.h"

#include "engine/content/Node.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/TileModel.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

using testing::ContainsRegex;
using testing::ThrowsMessage;

TEST(Model, ItsNodesBecomeChildrenInTheEnginesSpace)
{
    TestEngine engine;
    engine.WriteContent("models/tile.glb", TileModel("lit"));
    // The description names a child "lid", as the model does. The two must become one object with
    // a single MeshRenderer, whose material is the one described here, while the layer set on the
    // tile reaches the lid too.
    const Object& tile = engine.Spawn("{model: tile, layer: 9, children: {lid: {MeshRenderer: {material: glass}}}}");

    const Ref<Object> lid = tile.FindChild("lid");
    ASSERT_TRUE(lid);
    EXPECT_EQ(lid->Position(), Vec3(3, 1, 0));
    EXPECT_NEAR(lid->EulerAngles().y, 90, 0.01f);
    EXPECT_EQ(lid->Layer(), 9);
    EXPECT_EQ(lid->GetAll<MeshRenderer>().size(), 1u);
    EXPECT_EQ(lid->Get<MeshRenderer>()->GetMaterial().Name(), "glass");
    EXPECT_EQ(tile.Get<MeshRenderer>()->GetMaterial().Name(), "lit");
    // The lid's centre at x = 3 plus half its side of 2; its quarter turn leaves the extent of a
    // square as it was.
    EXPECT_NEAR(Model::Load("tile").LocalBounds().max.x, 4, 0.001f);
}

TEST(Model, ATruncatedFileIsAFaultWhereverItEnds)
{
    TestEngine engine;
    const std::string whole = TileModel("lit");
    // Starts with an empty file. As 19 is odd, the cuts fall on every alignment within a four-byte
    // word.
    for (std::size_t length = 0; length < whole.size(); length += 19) {
        const std::string name = fmt::format("cut{}", length);
        engine.WriteContent("models/" + name + ".glb", whole.substr(0, length));
        EXPECT_THAT([&] { Model::Load(name); }, ThrowsMessage<ContentError>(ContainsRegex(name + ".glb:1: .")));
    }
}

TEST(Model, DanglingReferencesAreFaults)
{
    TestEngine engine;
    engine.WriteContent("models/tile.glb", TileModel("lit"));
    engine.WriteContent("models/velvet.glb", TileModel("velvet"));
    // The file has vertices 0 to 3, so an index of 4 is one past the end.
    engine.WriteContent("models/torn.glb", TileModel("lit", 4));

    const std::pair<const char*, const char*> cases[] = {
        {"\nmodel: ghost-ship", ":2: .*no model \"ghost-ship\""},
        {"model: velvet", "velvet.glb:1: .*no material \"velvet\""},
        {"MeshRenderer: {mesh: 'tile#wheel'}", ":1: .*no mesh"},
        {"SpriteRenderer: {sprite: 'model:ghost-ship'}", ":1: .*no sprite"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { engine.Spawn(fault.first); }, ThrowsMessage<ContentError>(ContainsRegex(fault.second)));
    EXPECT_THROW(Model::Load("torn").ReadPoints(), ContentError);
}

} // namespace
} // namespace brumvex
