/*
 * Events are sent through the analytics front ends while recorders stand in for the services, and
 * the recorded lines are compared whole. That covers how names are cleaned, which events go out a
 * single time, and which are held back. The last test leaves the game out and works on the event
 * file alone, checking its size and that its lines can be read back.
 */
#include "engine/storage/JsonTree.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/Attribution.h"
#include "tests/game/GameFixture.h"
#include "tests/game/services/SentEvents.h"

#include <gmock/gmock.h>

#include <fstream>

namespace brumvex {
namespace {

using testing::ElementsAre;

TEST(Analytics, NamedEventsAreSanitisedAndOnceOnlyOnesStaySoAfterARestart)
{
    StartedGame game;
    const auto* sent = &SentEvents::Replace(&EventServices::namedEvents);
    // The name loses its first two dotted parts, the remaining dot becomes an underscore and
    // "discount" is cut to "dis". Spaces in the key and the value become underscores too.
    AnalyticsManager::LogEventFA("com.quorvel.brmvx.vip_discount_buy", "location buy", "day 3");
    AnalyticsManager::TryLogEventIfUniqueFA("first");
    AnalyticsManager::TryLogEventIfUniqueFA("first");
    EXPECT_THAT(*sent, ElementsAre("brmvx_vip_dis_buy location_buy=day_3", "first"));

    game.Relaunch();
    // The recorder is put in place again after the relaunch, and from here on only what the second
    // run sends is compared.
    sent = &SentEvents::Replace(&EventServices::namedEvents);
    AnalyticsManager::TryLogEventIfUniqueFA("first");
    // With a parameter the event counts as a different one, so it goes out although plain "first"
    // was already sent before the restart.
    AnalyticsManager::TryLogEventIfUniqueFA("first", "with", "more");
    EXPECT_THAT(*sent, ElementsAre("first with=more"));
}

TEST(Analytics, CategoryEventsLeaveOutASkippedTutorial)
{
    StartedGame game;
    const auto& sent = SentEvents::Replace(&EventServices::categoryEvents);
    Progress::game().isSkippedTutorial = true;
    AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow_new, EventAction::tutorial_flow_new, "step");
    Progress::game().isSkippedTutorial = false;
    // This call isn't expected to send anything either, even though the flag is off again by now:
    // the same step was already asked for while the tutorial counted as skipped.
    AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow_new, EventAction::tutorial_flow_new, "step");
    AnalyticsManager::LogEvent(EventCategoty::daily_bonus, EventAction::daily_bonus, "day 3");
    // Adding the equipment is enough to have it reported; no analytics call is needed here.
    Progress::equipments().Add(EquipmentType::Drone, 1, 2);

    EXPECT_THAT(sent, ElementsAre("daily_bonus dailybonus=day 3", testing::MatchesRegex("equipments Drone=.+_TIER_2")));
}

TEST(Analytics, AControlSchemeIsReportedOnlyWhenTheSettingsAreLeftWithAnotherKnownOne)
{
    struct Case { int openedWith, leftWith; bool reported; };
    // Going from 1 to 2 or from 2 to 0 is a change to a known scheme. Staying at 1 is no change,
    // and 3 and -1 are no known schemes, so those three must send nothing to either service.
    for (const auto [openedWith, leftWith, reported] :
         {Case{1, 2, true}, Case{2, 0, true}, Case{1, 1, false}, Case{1, 3, false}, Case{1, -1, false}}) {
        // A new game for each case keeps one case's reports from affecting the next.
        StartedGame game;
        const auto& categories = SentEvents::Replace(&EventServices::categoryEvents);
        const auto& named = SentEvents::Replace(&EventServices::namedEvents);
        AnalyticsManager::LogControlsChange(openedWith, leftWith);

        const std::string label = leftWith == 2 ? "joystick" : "brmv";
        if (reported) {
            EXPECT_THAT(categories, ElementsAre("controls controls=" + label)) << openedWith << "->" << leftWith;
            EXPECT_THAT(named, ElementsAre("controls controls=" + label)) << openedWith << "->" << leftWith;
        } else {
            EXPECT_TRUE(categories.empty() && named.empty()) << openedWith << "->" << leftWith;
        }
    }
}

TEST(Attribution, TracksOnlyEventsThatHaveAToken)
{
    StartedGame game;
    const auto& sent = SentEvents::Replace(&EventServices::attribution);
    // This event has no token and must leave no trace, so the revenue below is the single line
    // expected.
    AdjustWrapper::LogEvent("Unique_pu");
    AdjustWrapper::LogRevenues(0.99, "USD", "t1", "vip");
    EXPECT_THAT(sent, ElementsAre("Revenue currency=USD revenue=0.99 sku=vip token=revenu transaction=t1"));
}

TEST(EventFile, KeepsTheLatestLinesOfJsonWithinItsBound)
{
    TestEngine engine;
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "events.jsonl";
    EventFile file(path, "test", 1000);
    // The quotes and the line break in the value have to be escaped; left raw, one event would
    // spread over two lines and the file could no longer be read line by line.
    for (int count = 1; count <= 100; ++count)
        file.Send("tap", {{"count", fmt::format("\"{}\"\n", count)}});

    std::uintmax_t bytes = 0;
    // All files in the folder are added up, so the limit is twice the 1000 given to the file,
    // leaving room for older lines kept beside the current ones.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        bytes += entry.file_size();
    EXPECT_LE(bytes, 2000u);

    std::ifstream lines(path);
    Node last;
    // Each line is parsed and replaces the one before, so what remains is the newest event. Its
    // value must come back with quotes and line break intact.
    for (std::string line; std::getline(lines, line);)
        last = ParseJsonTree(line);
    EXPECT_EQ(last["values"]["count"].Text(), "\"100\"\n");
}

} // namespace

} // namespace brumvex
