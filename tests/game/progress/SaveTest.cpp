/*
 * Checks that progress reaches the device store and comes back intact, through restarts,
 * snapshots, damaged entries, slot changes and a process killed while writing. Scramble fills a
 * snapshot through reflection, so a new field is covered without touching the tests. Stored reads
 * the raw entries of a slot, which lets a test compare what was written and not just what is in
 * memory. Most cases note the entries first, disturb them and then compare the whole map, so
 * damage to a neighbouring section shows up too.
 */
#include "engine/base/Strings.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/startup/Startup.h"
#include "game/progress/ProgressBase.h"
#include "tests/game/PlayerTest.h"
#include "tests/support/KilledWriter.h"

namespace brumvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kGameKey = "Progress+Game+p_game";
constexpr const char* kSlotKey = "System.Int32+curProgressSelected";
// The middle part of a key is also the root element of the XML stored under it, and a test below
// splits the key to check that. Both are part of the save format: a renamed key would leave
// existing progress unread.
constexpr const char* kSectionKeys[] = {"Progress+CachedData+_cachedData",
                                        "Progress+IdentifiedGiftBoxesManeger+_identifiedGiftBoxesManager",
                                        "Progress+LibraryProgress+_libraryProgressManager",
                                        "Progress+RepeatOffers+_repeatOffers",
                                        "Progress+SlotsBoxUnlockingManager+_slotsBoxUnlockingManager",
                                        "Progress+Tutorial+_tutorial",
                                        kGameKey,
                                        "Progress+PremiumShop+p_premShop",
                                        "Progress+WeeklyMission+p_weeklyMission",
                                        "Progress+Cinema+p_cinema",
                                        "Progress+Levels+p_levels",
                                        "Progress+Cars+p_cars",
                                        "Progress+Drones+p_drones",
                                        "Progress+Bombs+p_bombs",
                                        "Progress+Gadgets+p_gadgets",
                                        "Progress+Equipments+p_equipments",
                                        "Progress+Achievements+p_achievements",
                                        "Progress+Settings+p_settings",
                                        "Progress+Analitics+p_analitics"};

/// Gives every field, at any depth, another value than its default, and every list two items.
void Scramble(void* value, const TypeInfo& type, int& counter)
{
    using Kind = TypeInfo::Kind;
    // The counter is shared by the whole recursion and grows on entry to each value, so two
    // numeric fields do not get the same number and a mix-up of fields is noticed.
    ++counter;
    if (type.kind == Kind::Record) {
        for (const FieldInfo& field : type.fields(value))
            Scramble(field.In(value), field.type(), counter);
    } else if (type.kind == Kind::List || type.kind == Kind::Optional) {
        // Children exist only after the resize, so it has to come before the loop that fills them.
        // A list gets two items, an optional its single one.
        type.resize(value, type.kind == Kind::List ? 2 : 1);
        for (std::size_t index = 0; index < type.size(value); ++index)
            Scramble(type.at(value, index), type.element(), counter);
    } else if (type.kind == Kind::Bool) {
        reflection::As<bool>(value) ^= true;
    } else if (type.kind == Kind::Enum) {
        type.fromText(value, type.enumInfo->Entries().back().name);
    } else if (!type.fromText(value, std::to_string(counter))) {
        // Text that is not accepted as a number is tried as a date. The step of 1.5 seconds gives
        // odd counters a half second, for example 4.5 seconds past midnight for counter 3, so
        // fractions have to survive as well.
        ASSERT_TRUE(type.fromText(value, DateTime::FromDate(2026, 1, 1).AddSeconds(counter * 1.5).ToText()));
    }
}

struct Save : PlayerTest {
    using Entries = std::map<std::string, std::string>;

    static void ScrambleAll()
    {
        Progress::Snapshot snapshot;
        int counter = 0;
        Scramble(&snapshot, TypeOf<Progress::Snapshot>(), counter);
        Progress::Restore(snapshot);
    }

    // The first slot has no prefix, and another slot puts its number before the key, as in
    // 2Progress+Cars+p_cars. An absent entry reads as the word missing and so differs from any
    // stored XML.
    static Entries Stored(const std::string& slot = "")
    {
        Entries entries;
        for (const char* key : kSectionKeys)
            entries[key] = DeviceStore().GetString(slot + key, "missing");
        return entries;
    }

    static int StoredRubies() { return FromXml<Progress::Game>(DeviceStore().GetString(kGameKey)).Currency; }
};

TEST_F(Save, EverySectionSurvivesARestartAndASnapshot)
{
    ScrambleAll();
    const std::string before = ToJson(Progress::TakeSnapshot());
    engine.Restart();

    EXPECT_EQ(ToJson(Progress::TakeSnapshot()), before);
    EXPECT_EQ(ToJson(FromJson<Progress::Snapshot>(before)), before);
    EXPECT_EQ(ToJson(FromXml<Progress::Snapshot>(ToXml(Progress::TakeSnapshot()))), before);
}

TEST_F(Save, KeepsTheKeysAndElementNamesOfOlderVersions)
{
    ScrambleAll();
    std::string all;
    for (const auto& [key, text] : Stored()) {
        // The space after the name demands that attributes follow the root element, directly after
        // the XML declaration.
        EXPECT_THAT(text, HasSubstr(fmt::format("?><{} ", Split(key, '+')[1])));
        all += text;
    }
    for (const char* elements :
         {"<_elems><EquipmentData><progressElemID>", "<buyedSkus><Type>", "<GiftBoxes><GiftBox_Type>Rocket<",
          "<Packs><PackClass><Pack>", "<Levels><LevelClass><Level>", "<stages><Stage><missions><Mission><countWin>",
          "</_dynamicWeightedProbability><DynamicWeightedProbability>", "<List><Dron><IsShowedMarkerNewHighLight>",
          "</ContetUnlocked_Showed><Section>", "<RewardsIndex><int>", "<bombsSlots><SlotData><isUnlocked>",
          "<repeatOffersConfig><items><Item><type>", "<ResolutionDevice><width>", "<idUser>"})
        EXPECT_THAT(all, HasSubstr(elements));
    EXPECT_EQ(FromXml<int>(DeviceStore().GetString(kSlotKey)), 0);
    // The scrambled settings above do contain idUser, so the element is left out just while it has
    // its default value.
    EXPECT_THAT(ToXml(Progress::Settings()), Not(HasSubstr("idUser")));
}

TEST_F(Save, AnUnreadableEntryIsKeptAndCostsNoOther)
{
    Progress::Save();
    // These entries have to be taken before ScrambleAll, as they show what a section looks like
    // after it fell back to its defaults.
    const Entries fresh = Stored();
    ScrambleAll();
    const Entries healthy = Stored();

    for (const std::string key : kSectionKeys) {
        int backups = 0;
        for (const std::string& bad :
             {std::string("rubbish"), healthy.at(key).substr(0, healthy.at(key).size() - 20)}) {
            engine.Restart();
            // A restart writes the current progress, so the entries are put in after it. The Save
            // that follows is the first to touch the progress and therefore has to read them.
            for (const auto& [other, text] : healthy)
                DeviceStore().SetString(other, other == key ? bad : text);
            Progress::Save();

            Entries expected = healthy;
            expected[key] = fresh.at(key);
            EXPECT_EQ(Stored(), expected) << key;
            // The backups are numbered: the first bad text stays under unreadable1 while the
            // second goes to unreadable2, so a later failure does not overwrite an earlier one.
            EXPECT_EQ(DeviceStore().GetString(fmt::format("{}+unreadable{}", key, ++backups)), bad);
            EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr(key)));
        }
    }
}

TEST_F(Save, TheGameStartsWhicheverEntryIsLost)
{
    Startup::RunAtOnce();
    Progress::game().Currency = 123;
    Progress::identifiedGiftBoxesManager().Add(GiftBox_Type::Silver);
    // The slot refers to its box by id. Losing either of the two sections leaves the other with
    // half of that pair, and startup has to cope with it.
    Progress::slotsBoxUnlockingManager().FindFree()->InsertBox(1);
    Progress::Save();
    const Entries healthy = Stored();

    for (const std::string key : kSectionKeys) {
        engine.Restart();
        for (const auto& [other, text] : healthy)
            DeviceStore().SetString(other, other == key ? "rubbish" : text);
        Startup::RunAtOnce();
        engine.RunFrames(2);

        EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr(key)));
        EXPECT_EQ(Progress::game().Currency, key == kGameKey ? 0 : 123);
        EXPECT_TRUE(Progress::cars().GetCurrentCar().Buyed) << key;
    }
}

TEST_F(Save, AWrongSlotEntryDoesNotLeadSavesAstray)
{
    for (const char* entry : {"<int>3</int>", "rubbish"}) {
        DeviceStore().SetString(kSlotKey, entry);
        const int rubies = ++Progress::game().Currency;
        engine.Restart();
        // StoredRubies reads the key without a prefix, so the number matches only if the save went
        // to the first slot. The entry that holds 3 is ignored without an error, which is why one
        // error is expected after both rounds.
        EXPECT_EQ(StoredRubies(), rubies) << entry;
    }
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr(kSlotKey)));
}

TEST_F(Save, HappensOnSceneLoadsPausesAndQuitting)
{
    engine.WriteContent("scenes/empty.yaml", "children: {}");
    const std::function<void()> occasions[] = {[&] { engine.LoadScene("empty"); }, [&] { engine->SetPaused(true); },
                                               [&] { engine->SetPaused(false); }, [&] { engine.Restart(); }};
    for (const auto& occasion : occasions) {
        // The number is new in each round, so an earlier save cannot satisfy the check.
        const int rubies = ++Progress::game().Currency;
        occasion();
        EXPECT_EQ(StoredRubies(), rubies);
    }
}

TEST_F(Save, AReplacedSectionIsWrittenAloneAndTheOldOneStaysValid)
{
    // The reference is held across Replace on purpose: it must still read 5 afterwards, although
    // the section in use by then is another object.
    Progress::Game& old = Progress::game();
    old.Currency = 5;
    Progress::Game next;
    next.Currency = 9;
    Progress::Replace(next);

    EXPECT_EQ(old.Currency, 5);
    EXPECT_EQ(Progress::game().Currency, 9);
    EXPECT_EQ(StoredRubies(), 9);
    EXPECT_FALSE(DeviceStore().HasKey("Progress+Cars+p_cars"));

    Progress::Restore(FromJson<Progress::Snapshot>(R"({"repeatOffers": {"index": 4}})"));
    EXPECT_EQ(Progress::repeatOffers().index, 4);
    EXPECT_EQ(Progress::game().Currency, 9) << "a section that the snapshot lacks is kept";
}

TEST_F(Save, AnotherSlotIsANewGameThatLeavesTheFirstAlone)
{
    engine.WriteContent("scenes/Splash.yaml", "children: {}");
    Progress::Save();
    // An untouched game serves as the pattern for the entries that a new slot should hold.
    const Entries fresh = Stored();
    ScrambleAll();
    const Entries first = Stored();

    Progress::ChangeProgress(2);
    engine.RunFrames(2);
    EXPECT_EQ(World::ActiveScene(), "Splash");
    EXPECT_EQ(Stored("2"), fresh);

    Progress::game().Currency = 77;
    // Going to slot 3 and back shows that a change of slot saves the one being left, since 77 was
    // set without a call to Save.
    Progress::ChangeProgress(3);
    Progress::ChangeProgress(2);
    EXPECT_EQ(Progress::game().Currency, 77);
    Progress::ResetProgress();
    EXPECT_EQ(Progress::curProgressSelected(), 2);

    engine.Restart();
    Progress::Save();
    EXPECT_EQ(Stored("2"), fresh);
    EXPECT_EQ(Stored(), first);
}

TEST_F(Save, AnArrayMemberNeverComesBackShorter)
{
    struct Model : ProgressBase {
        explicit Model(std::vector<int> initial) : scores(std::move(initial)) { Store("Int32[]", "scores", scores); }
        std::vector<int> scores;
    };
    Model({1, 2, 3}).Save();
    // The stored array is 1, 2, 3. A model that starts with one element grows to three, and one
    // that starts with five keeps its length; its tail becomes 0 and does not keep the initial 9.
    for (const auto& expected : {std::vector{1, 2, 3}, std::vector{1, 2, 3, 0, 0}}) {
        Model model(std::vector<int>(expected.size() == 3 ? 1 : 5, 9));
        model.LoadAllFields();
        EXPECT_EQ(model.scores, expected);
    }
}

TEST(KilledGame, NeverLosesAFinishedSaveOrLeavesAMixedOne)
{
    // The folder outlives the rounds, so the counters go on from whatever the previous round left
    // on disk.
    const TemporaryFolder folder;
    const EngineOptions options{.dataFolder = folder.Path(), .headless = true, .verbose = false};
    // The first section that is written, one in the middle and one of the last.
    const auto counters = [] {
        return std::array{&Progress::identifiedGiftBoxesManager().maxId, &Progress::game().Currency,
                          &Progress::achievements().OnAddStars};
    };

    // The delay grows by 29 microseconds a round, from 0 to 5771, to move the kill to different
    // points of a save.
    for (int round = 0; round < 200; ++round) {
        const std::optional<int> finished =
            KillAmidWrites(std::chrono::microseconds(round * 29), [&](const auto& saved) {
                const Engine engine(options);
                do {
                    for (int* counter : counters())
                        ++*counter;
                    Progress::Save();
                } while (saved(*counters()[0]));
            });
        ASSERT_TRUE(finished) << round;

        const Engine engine(options);
        const int loaded = *counters()[0];
        // A kill can fall after a save was completed but before it was reported. With 7 reported,
        // both 7 and 8 are valid. The three counters must still agree, as 8, 8, 7 would be a mix
        // of two saves.
        ASSERT_THAT(loaded, testing::AnyOf(*finished, *finished + 1)) << round;
        ASSERT_THAT(counters(), testing::Each(testing::Pointee(loaded))) << round;
    }
}

} // namespace
} // namespace brumvex
