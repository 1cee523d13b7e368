/*
 * Reads YAML into structs through their listed fields and checks the values, the fault messages
 * and the limits on paths. Named and Fruit between them use text, numbers, enums, colours, lists,
 * maps, optionals and inheritance. FaultOf takes text through parsing, expansion and reading
 * without a table file, while the table test goes by way of written content files.
 */
#include "engine/content/Table.h"
#include "tests/support/TestEngine.h"

namespace brumvex {
namespace {

// Sour follows Sweet and is therefore 3.
ENUM(Flavour, Sweet = 2, Sour)

struct Named {
    std::string name = "unnamed";
    FIELDS(Named, name)
};

// The base brings its name field along, so the list below has just the fields added here.
struct Fruit : Named {
    static constexpr auto kTableName = "Fruit";

    int count = 1;
    Flavour flavour = Flavour::Sweet;
    Color skin;
    std::vector<Named> seeds;
    std::map<Flavour, float> prices;
    std::optional<Vec3> size;
    // Not a listed field: the reader fills it with the place the entry was read from.
    Where source;

    FIELDS(Fruit, count, flavour, skin, seeds, prices, size)
};

// Returns the message of the fault, or a text that fits none of the expected messages. The file
// name is there for the message.
std::string FaultOf(const std::string& yaml)
{
    try {
        Read<Fruit>(Content::Expand(Node::Parse(yaml, "fruit.yaml")));
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no fault";
}

TEST(Content, ReadsListedFieldsAndKeepsTheDefaultsOfTheRest)
{
    TestEngine engine;
    engine.WriteContent("theme.yaml", "color: {ripe: '#ff000080'}");
    engine.WriteContent("tables/Fruit.yaml", "\nname: plum\nflavour: Sour\nskin: $color.ripe\nsize: 2\n"
                                             "seeds: [&first {name: a}, [b], {<<: *first}]\nprices: {Sour: 1.5}");
    const Fruit& fruit = Table<Fruit>();
    EXPECT_EQ(fruit.name, "plum");
    // The file leaves count out, so its default stands.
    EXPECT_EQ(fruit.count, 1);
    EXPECT_EQ(int(fruit.flavour), 3);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(fruit.skin, (Color{1, 0, 0, 128 / 255.0f}));
    // A single number fills all three components.
    EXPECT_EQ(fruit.size, Vec3(2));
    // The second seed is b and the third takes a from the first by the merge.
    EXPECT_EQ(fruit.seeds.at(1).name + fruit.seeds.at(2).name, "ba");
    EXPECT_EQ(fruit.prices.at(Flavour::Sour), 1.5f);
    EXPECT_EQ(fruit.source.line, 2);
}

TEST(Content, EveryFaultNamesItsFileAndLine)
{
    TestEngine engine;
    struct Case {
        const char* secondLine;
        const char* says;
    };
    for (auto [line, says] : {
             Case{"weight: 2", "no field 'weight'"},
             Case{"count: 2.5", "whole number"},
             Case{"count: 99999999999", "whole number"},
             Case{"count:", "whole number"},
             Case{"flavour: Salty", "one of Sweet, Sour"},
             Case{"prices: {7: 1}", "one of Sweet, Sour"},
             Case{"prices: {Sour: nan}", "a number"},
             Case{"skin: #ff0000", "with its quotes"},
             Case{"size: [1, 2]", "3 numbers"},
             Case{"seeds: {name: a}", "a list"},
             Case{"name: again", "stands twice"},
             Case{"skin: $color.nowhere", "nor in the theme"},
             Case{"seeds: &loop [*loop]", "alias"},
             Case{"seeds: [}", ""},
         }) {
        EXPECT_THAT(FaultOf(std::string("name: plum\n") + line),
                    testing::AllOf(testing::StartsWith("fruit.yaml:2: "), testing::HasSubstr(says)));
    }
}

TEST(Content, APathCannotLeaveTheContentFolders)
{
    TestEngine engine;
    // Put outside the content folder on purpose, so that the lookups below have something to find
    // if they let a path climb out.
    engine.WriteContent("../secret.yaml", "a: 1");
    engine.WriteContent("inside.yaml", "a: 1");
    EXPECT_TRUE(Content::FindFile("inside.yaml"));
    EXPECT_FALSE(Content::FindFile("../secret.yaml"));
    // Enters a folder first and then climbs two levels, so looking at the start of the path would
    // not be enough to catch it.
    EXPECT_FALSE(Content::FindFile("tables/../../secret.yaml"));
    // An absolute path is refused even though it leads to a file inside the folder.
    EXPECT_FALSE(Content::FindFile((Content::Folders().front() / "inside.yaml").string()));
}

} // namespace
} // namespace brumvex
