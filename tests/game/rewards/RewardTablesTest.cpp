/*
 * Each reward table has to pass its own check as shipped, and a copy with one thing spoilt has to
 * be reported with a file name, a line number and a telling message. The spoiling is done by small
 * lambdas handed to one shared helper. A second test writes its own balancing table and follows
 * how car upgrades move the current event along.
 */
#include "engine/content/Checks.h"
#include "game/map/RocketPartsConfig.h"
#include "game/rewards/DailyBonusConfig.h"
#include "game/rewards/EventsDeficitSurplusConfig.h"
#include "game/rewards/KeysConfig.h"
#include "game/rewards/SlotsForUnlockingBoxesConfig.h"
#include "game/rewards/WeeklyMissionsConfig.h"
#include "tests/game/PlayerTest.h"

namespace brumvex {
namespace {

using RewardTables = PlayerTest;

/// The table as it is shipped passes its check, and a spoilt copy is refused with the file's name.
template <class Config>
void ExpectFault(const std::string& message, void (*spoil)(Config&))
{
    // A copy is spoilt, so the shared instance stays intact for whatever reads the table next.
    Config table = Config::Instance();
    Faults faults;
    table.Check(faults);
    EXPECT_THAT(faults.Lines(), testing::IsEmpty());
    // The same list of faults is used for both checks. It was empty a moment ago, so whatever it
    // holds after the second check comes from the spoiling.
    spoil(table);
    table.Check(faults);
    EXPECT_THAT(faults.Lines(), testing::Contains(testing::ContainsRegex("\\.yaml:[0-9]+: .*" + message)));
}

TEST_F(RewardTables, TheChecksFindWhatWouldSpoilTheGame)
{
    ExpectFault<DailyBonusConfig>("first bonus of day 7",
                                  [](auto& table) { std::ranges::reverse(table.DailyBonusesList); });
    ExpectFault<WeeklyMissionsConfig>("not last", [](auto& table) { table.LastRewardsLine.resize(1); });
    ExpectFault<WeeklyMissionsConfig>("its position", [](auto& table) { table.Missions[2].ID = 1; });
    ExpectFault<SlotsForUnlockingBoxesConfig>("used twice", [](auto& table) { table.slots[1].id = 0; });
    ExpectFault<KeysConfig>("needs an icon", [](auto& table) { table.keys.pop_back(); });
    ExpectFault<CinemaConfig>("needs a reward", [](auto& table) { table.Panels[3].Rewards.clear(); });
    ExpectFault<RocketPartsConfig>("counts as restored", [](auto& table) { table.Parts.clear(); });
    ExpectFault<TutorialConfig>("is missing", [](auto& table) { table.Patterns.pop_back(); });
}

TEST_F(RewardTables, BalancingEventsOnlyMoveForward)
{
    // The ids run backwards here on purpose: event 9 stands before event 2, so the test can tell
    // order in the list from order of ids.
    engine.WriteContent("tables/EventsDeficitSurplusConfig.yaml", R"(
maxId: 9
eventsDeficitSurplus:
  - {id: 9, carId: 1, onUpgCarLvl: 1, typeWeightAndKoefs: [[Alloy, 3]]}
  - {id: 2, carId: 0, onUpgCarLvl: 2, typeWeightAndKoefs: [[Alloy, 0.5]]}
)");
    struct Case {
        int car, level;
        float alloy;
    };
    // The steps build on each other. Car 0 at level 1 matches no event, so the factor is 1; car 1
    // at level 1 starts event 9 with 3; car 0 at level 2 goes on to event 2 with 0.5. Repeating
    // car 1 at level 1 then changes nothing, as event 9 is already behind.
    for (const auto [car, level, alloy] : {Case{0, 1, 1}, {1, 1, 3}, {0, 2, 0.5f}, {1, 1, 0.5f}}) {
        Progress::cars().ReturnCar(car)->ActiveLevel_Upgrade = level;
        EventsDeficitSurplusManager::OnUpgradeCar(car);
        const auto& current = EventsDeficitSurplusConfig::Instance().GetCurrentEventsDeficitSurplus();
        EXPECT_EQ(current.GetKoefByTypeWeight(TypeWeight::Alloy), alloy);
        // A type that the event doesn't list keeps the neutral factor 1.
        EXPECT_EQ(current.GetKoefByTypeWeight(TypeWeight::Revive), 1);
    }
}

} // namespace
} // namespace brumvex
