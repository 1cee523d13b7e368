/*
 * Bakes small source trees and checks what a later run bakes again, leaves, deletes or reports.
 * The usual course is to bake once, change one thing, bake again and read the counts, faults and
 * files. Some tests use the workshop's own Bake; others pass in a Kind made on the spot, whose
 * output shows what its job saw.
 */
#include "tests/tools/Workshop.h"

#include <gmock/gmock.h>

namespace brumvex::bake {
namespace {

using std::filesystem::exists;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Baker, BakesOnlyWhatAChangeReaches)
{
    Workshop shop;
    shop.Write("models/wheel.yaml", "cylinder: [1, 1]");
    shop.Write("models/car.yaml", "use: wheel");
    shop.Write("models/crate.yaml", "box: 1");
    EXPECT_EQ(shop.Bake().baked, 3);

    shop.Write("models/crate.yaml", "box: 1");
    EXPECT_EQ(shop.Bake().baked, 0) << "the same text, written later";

    const std::string car = shop.BakedBytes("models/car.glb.gz");
    shop.Write("models/wheel.yaml", "cylinder: [2, 1]");
    // The wheel and the car that uses it; the crate does not depend on either.
    EXPECT_EQ(shop.Bake().baked, 2);
    EXPECT_NE(shop.BakedBytes("models/car.glb.gz"), car);

    // A missing output is reason enough to bake, though its source is unchanged.
    std::filesystem::remove(shop.Baked("models/crate.glb.gz"));
    EXPECT_EQ(shop.Bake().baked, 1);

    shop.Write("models/palette.yaml", "palette: {red: ff0000}");
    // All three recipes are baked again: a search that found nothing counts as a dependency too.
    EXPECT_EQ(shop.Bake().upToDate, 0) << "a file that was looked for has appeared";
}

TEST(Baker, FollowsListingsAndVersions)
{
    Workshop shop;
    // The output is the number of .svg files in the subfolder, so it depends on the listing and
    // not on what the files hold.
    Kind kind{"art", ".svg", Kind::Unit::SubFolder, 1,
              [](Job& job) { job.Write(job.Name(), std::to_string(job.List(job.Source(), ".svg").size())); }};
    shop.Write("art/icons/a.svg", "");
    shop.Write("art/signs/a.svg", "");
    Bake(shop.folders, {kind});

    shop.Write("art/icons/b.svg", "");
    // Only the icons have a new listing; the signs stay as they are.
    EXPECT_EQ(Bake(shop.folders, {kind}).baked, 1);
    EXPECT_EQ(shop.BakedBytes("icons"), "2");

    ++kind.version;
    // The version belongs to the kind, so raising it reaches both subfolders.
    EXPECT_EQ(Bake(shop.folders, {kind}).baked, 2);
}

TEST(Baker, BakesAgainWhatAnotherBuildOfTheBakerMade)
{
    // Another build of the baker makes something else of the same source, with the same version of its kind.
    Workshop shop;
    std::string made = "old";
    const Kind kind{"notes", ".txt", Kind::Unit::File, 1,
                    [&](Job& job) { job.Write(job.Name(), made + job.Read(job.Source())); }};
    shop.Write("notes/a.txt", "!");
    Bake(shop.folders, {kind}, nullptr, "one build");

    made = "new";
    // The job would now write something else, but source, version and build name are the same, so
    // the old output stays.
    EXPECT_EQ(Bake(shop.folders, {kind}, nullptr, "one build").baked, 0);
    EXPECT_EQ(shop.BakedBytes("a"), "old!");
    EXPECT_EQ(Bake(shop.folders, {kind}, nullptr, "another build").baked, 1);
    EXPECT_EQ(shop.BakedBytes("a"), "new!");
    EXPECT_EQ(Bake(shop.folders, {kind}, nullptr, "another build").baked, 0);
    EXPECT_THAT(BakerPrint(), testing::SizeIs(32));
}

TEST(Baker, RemovesItsStaleFilesAndNoOthers)
{
    Workshop shop;
    shop.Write("models/a.yaml", "family: {b: {box: 1}, c: {box: 2}}");
    shop.Write("models/d.yaml", "box: 1");
    shop.Bake();
    // Lies in the output folder without having been baked, so the clean-up must pass it by.
    std::ofstream(shop.Baked("notes.txt")) << "mine";

    shop.Write("models/a.yaml", "family: {b: {box: 1}}");
    std::filesystem::remove(shop.folders.source / "models/d.yaml");
    shop.Bake();
    EXPECT_TRUE(exists(shop.Baked("models/a/b.glb.gz")));
    EXPECT_FALSE(exists(shop.Baked("models/a/c.glb.gz")));
    EXPECT_FALSE(exists(shop.Baked("models/d.glb.gz")));
    EXPECT_TRUE(exists(shop.Baked("notes.txt")));
}

TEST(Baker, ReportsAFaultUntilItIsMendedAndBakesTheRest)
{
    Workshop shop;
    shop.Write("models/good.yaml", "box: 1");
    shop.Write("models/bad.yaml", "box: 1\ncolour: red");
    // The second run finds the faulty source unchanged and must still report it, not count it as
    // up to date.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(shop.Bake().faults, ElementsAre(HasSubstr("models/bad.yaml:2: unknown key 'colour'")));
    EXPECT_TRUE(exists(shop.Baked("models/good.glb.gz")));

    shop.Write("models/bad.yaml", "box: 1");
    EXPECT_THAT(shop.Bake().faults, ElementsAre());

    shop.Write("models/a.yaml", "family: {b: {box: 1}}");
    // Member b of the family in a.yaml and this file both lead to the same output path.
    shop.Write("models/a/b.yaml", "box: 2");
    EXPECT_THAT(shop.Bake().faults, ElementsAre(HasSubstr("also makes models/a/b.glb.gz")));
}

TEST(Baker, ReusesALibraryWithoutBakingIt)
{
    Workshop shop;
    shop.Write("library/models/wheel.yaml", "cylinder: [1, 1]");
    shop.Write("models/car.yaml", "use: wheel");
    // The library lies inside the source folder here, yet its wheel must give no output of its
    // own.
    shop.folders.library = shop.folders.source / "library";
    EXPECT_THAT(shop.Bake().faults, ElementsAre());
    EXPECT_TRUE(exists(shop.Baked("models/car.glb.gz")));
    EXPECT_FALSE(exists(shop.Baked("models/wheel.glb.gz")));
}

} // namespace
} // namespace brumvex::bake
