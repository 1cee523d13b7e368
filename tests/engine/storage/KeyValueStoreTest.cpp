/*
 * Checks that the key-value store keeps its data through restarts, a second copy, damaged files, a
 * full disk and a killed writer. The failure tests write numbered generations, where each
 * section's text can be computed from its generation, so a file that mixes two commits is
 * recognised. A store holds its file exclusively, so each one has to be closed before the file is
 * opened again for checking.
 */
#include "engine/storage/KeyValueStore.h"

#include "tests/support/KilledWriter.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace brumvex {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Together the sections come to 60 kB or more, so a commit takes many writes and can be
// interrupted between them.
constexpr int kSections = 20;

/// A save's worth of text, different in content and length for each generation.
std::string Section(int generation, int section)
{
    // Section 0 is 3977 times 'b' in generation 1 and 4954 times 'c' in generation 2.
    return std::string(3000 + (generation * 977 + section * 131) % 5000, char('a' + (generation + section) % 26));
}

void SetGeneration(KeyValueStore& store, int generation)
{
    store.SetInt("generation", generation);
    for (int section = 0; section < kSections; ++section)
        store.SetString(std::to_string(section), Section(generation, section));
}

/// The generation that all keys belong to, or -1.
int WholeGeneration(const fs::path& file)
{
    const KeyValueStore store(file);
    const int generation = store.GetInt("generation");
    for (int section = 0; section < kSections; ++section) {
        if (store.GetString(std::to_string(section)) != Section(generation, section))
            return -1;
    }
    return generation;
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Lets no file of this process grow past a size, as on a full disk.
class FileSizeLimit {
public:
    // With the signal ignored, a write past the limit fails with an error; by default the signal
    // would end the process. This runs before the body sets the limit.
    explicit FileSizeLimit(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Lowers just the soft limit, because an unprivileged process could not raise the hard one
        // again.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the old handler returns, so no write can meet both.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before{};
};

struct Store : testing::Test {
    TemporaryFolder folder;
    // Uses folder, so it has to be declared after it.
    fs::path file = folder.Path() / "store.sqlite";

    void CommitFirstGeneration()
    {
        // Closed when this returns, which frees the file for the test.
        KeyValueStore store(file);
        SetGeneration(store, 1);
        ASSERT_TRUE(store.Commit());
    }
};

TEST(DeviceStore, KeepsValuesTheirTypesAndDeletionsOverARestart)
{
    // The suffix keeps the zero byte and what follows it, where a plain literal would end.
    const std::string awkward = "'; DROP TABLE entries; -- \0 ёж"s;
    TestEngine engine;
    DeviceStore().SetString(awkward, awkward);
    DeviceStore().SetString("digits", "007");
    DeviceStore().SetString("empty", "");
    DeviceStore().SetInt("number", -5);
    DeviceStore().SetInt("doomed", 1);
    ASSERT_TRUE(DeviceStore().Commit());
    // Comes after the commit, so the restart has to save this change by itself.
    DeviceStore().DeleteKey("doomed");

    engine.Restart();
    EXPECT_EQ(DeviceStore().GetString(awkward), awkward);
    EXPECT_EQ(DeviceStore().GetString("digits"), "007");
    // The text stays text: read as a number it gives the fallback 9, not 7.
    EXPECT_EQ(DeviceStore().GetInt("digits", 9), 9);
    EXPECT_EQ(DeviceStore().GetString("empty", "absent"), "");
    EXPECT_EQ(DeviceStore().GetInt("number"), -5);
    EXPECT_FALSE(DeviceStore().HasKey("doomed"));

    DeviceStore().DeleteAll();
    engine.Restart();
    EXPECT_FALSE(DeviceStore().HasKey("number"));
}

TEST_F(Store, RefusesASecondCopyWhileTheFirstRuns)
{
    CommitFirstGeneration();
    {
        const KeyValueStore first(file);
        EXPECT_THAT([&] { KeyValueStore second(file); },
                    testing::ThrowsMessage<StoreUnavailable>(testing::HasSubstr("another copy")));
    }
    EXPECT_EQ(WholeGeneration(file), 1);
}

TEST_F(Store, SetsEachUnreadableFileAsideUntouched)
{
    CommitFirstGeneration();
    const std::string whole = Bytes(file);
    // Plain text, a database cut in half, and one whose first 4096 bytes are intact with the rest
    // overwritten.
    const std::vector<std::string> damaged{"this is no database at all", whole.substr(0, whole.size() / 2),
                                           whole.substr(0, 4096) + std::string(whole.size() - 4096, 'x')};
    for (const std::string& bytes : damaged) {
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_FALSE(KeyValueStore(file).HasKey("generation"));
    }
    // The suffix counts up in the order of opening, so damaged[0] is found under "damaged-1" and
    // no later file replaces an earlier one.
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(Bytes(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
}

TEST_F(Store, ACommitWithoutSpaceFailsChangesNothingAndCanBeRepeated)
{
    CommitFirstGeneration();
    // One MiB, well above twice the size of a file with about 104 kB of sections, so it fits under
    // neither limit.
    const std::string ballast(1 << 20, 'x');
    // Too little for the journal, and enough for the journal but not for the grown file.
    for (const rlim_t space : {rlim_t(10'000), rlim_t(fs::file_size(file) * 2)}) {
        {
            // Declared before the store and so destroyed after it: the limit still holds while the
            // store closes.
            const FileSizeLimit full(space);
            KeyValueStore store(file);
            SetGeneration(store, 2);
            store.SetString("ballast", ballast);
            EXPECT_FALSE(store.Commit());
        }
        EXPECT_EQ(WholeGeneration(file), 1) << space;
    }
    {
        KeyValueStore store(file);
        SetGeneration(store, 2);
        {
            const FileSizeLimit full(10'000);
            EXPECT_FALSE(store.Commit());
        }
        // The same store commits again without its values being set anew, so the failed attempt
        // must have kept them pending.
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_EQ(WholeGeneration(file), 2);
}

TEST_F(Store, AWriterKilledAmidItsCommitsLeavesItWhole)
{
    CommitFirstGeneration();
    int unfinishedJournals = 0;
    for (int round = 0; round < 200; ++round) {
        // The delay before the kill grows from 0 to 4577 microseconds, to hit different moments of
        // the writing.
        const std::optional<int> committed =
            KillAmidWrites(std::chrono::microseconds(round * 23), [&](const auto& finished) {
                KeyValueStore store(file);
                // Continues from the file's own generation, which may be one ahead of the last one
                // reported.
                for (int generation = store.GetInt("generation");;) {
                    SetGeneration(store, ++generation);
                    if (!store.Commit() || !finished(generation))
                        return;
                }
            });
        ASSERT_TRUE(committed) << round;

        // An SQLite rollback journal starts with a 28-byte header, which is zeroed once the commit
        // is complete, so a nonzero byte there marks a commit cut short. A missing file gives npos
        // and does not count. This must be read before WholeGeneration opens the store, which
        // rolls such a journal back.
        unfinishedJournals += Bytes(file.string() + "-journal").find_first_not_of('\0') < 28;
        // The kill may fall after a commit took effect but before it was reported, hence the one
        // generation of leeway.
        ASSERT_THAT(WholeGeneration(file), testing::AnyOf(*committed, *committed + 1)) << round;
    }
    EXPECT_GT(unfinishedJournals, 0) << "no kill fell inside a commit";
    RecordProperty("killsInsideACommit", unfinishedJournals);
}

} // namespace
} // namespace brumvex
