/*
 * Breaks the game's tables one small edit at a time and checks that the matching rule reports it
 * with the file and place. Each row of the list names an edit, a check and part of the expected
 * message. The edit has to be written before the check runs, because the check loads the table.
 */
#include "game/core/config/IconsResources.h"
#include "game/garage/CarsUpgrades.h"
#include "game/garage/ConfigLibrary.h"
#include "game/level/LevelsConfig.h"
#include "game/rewards/GiftBoxesConfig.h"
#include "game/shop/PremiumShopConfig.h"
#include "game/shop/RepeatOffersConfig.h"
#include "game/weapons/tables/Bombs_Config.h"
#include "game/weapons/tables/DronsConfig.h"
#include "game/weapons/tables/Gadgets_RamsConfig.h"
#include "tests/game/tables/TablesFixture.h"

namespace brumvex {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Gives the checks of all configs one signature, so that a row can hold any of them. The config is
// fetched only when the check is called, after the edit.
template <class Config>
void CheckOf(Faults& faults)
{
    Config::Instance().Check(faults);
}

struct Slip {
    const char* name;
    const char* table;
    // Only the first occurrence is replaced, and a text that is not found throws, so a row cannot
    // quietly test nothing.
    const char* from;
    const char* to;
    ContentCheck check;
    const char* message;
    bool isOnEditedLine = true; ///< Else it is found at the start of the record or the table
};

class TableSlip : public Tables, public testing::WithParamInterface<Slip> {};

TEST_P(TableSlip, IsReportedWithFileAndLine)
{
    const Slip& slip = GetParam();
    const int line = Edit(slip.table, slip.from, slip.to);

    Faults faults;
    faults.Try([&] { slip.check(faults); });
    engine.TakeErrors(); // The box table also logs its faults as it loads.

    const std::string place =
        fmt::format("{}.yaml:{}", slip.table, slip.isOnEditedLine ? fmt::format("{}:", line) : "");
    // Place and message must occur in the same reported line, so two unrelated faults cannot
    // satisfy the row together.
    EXPECT_THAT(faults.Lines(), Contains(AllOf(HasSubstr(place), HasSubstr(slip.message))));
}

// A replacement ending in # turns the rest of the old line into a YAML comment, which drops the
// old value, and an empty one deletes the text. Where the fault is on the edited line, the text
// must begin on the line that gets reported.
const Slip kSlips[] = {
    {"ShortUpgradeList", "CarsUpgrades_Config", "Upgrades: *basic", "Upgrades: [*step1]", CheckOf<CarsUpgrades>,
     "car 1 has 1 steps of HP", false},
    {"DoubledDesignId", "Bombs_Config", "- ID: 2", "- ID: 1", CheckOf<Bombs_Config>, "the id 1 is used twice"},
    {"DoubledLevelId", "levels/1_2", "Level: 2\nLevelId: 2", "Level: 2\nLevelId: 1", CheckOf<LevelsConfig>,
     "the LevelId 1 is used twice"},
    {"UnevenTierColumn", "DronsConfig", "MaxSpeed:", "MaxSpeed: [200] #", CheckOf<DronsConfig>,
     "has 1 values for 5 tiers"},
    {"RamThatNeverReloads", "Gadgets_RamsConfig", "TimeReload:", "TimeReload: 0 #", CheckOf<Gadgets_RamsConfig>,
     "Effectivity cannot be computed", false},
    {"WeightedRubies", "GiftBoxes_Config", "- [Ruby,", "- [Ruby, 1, 1]\n      - [Ruby,", CheckOf<GiftBoxesConfig>,
     "must be guaranteed"},
    {"MissingLibraryEntry", "Config_Library", "- [24,", "- [25,", CheckOf<ConfigLibrary>, "24 has no library entry",
     false},
    {"OpensNoLevel", "levels/1_1", "LevelsToOpen: [[1, 2]]", "LevelsToOpen: [[1, 99]]", CheckOf<LevelsConfig>,
     "there is no level 1_99", false},
    {"TwinThatGivesNothing", "PremiumShop_Config", "    typeSkuDiscount: VIP_discount\n", "",
     CheckOf<PremiumShopConfig>, "buying VIP_discount would give nothing", false},
    {"BonusWithoutIcon", "IconsResources_Config", "  - {Type: Ram, Icon: icons/shield}\n", "",
     CheckOf<IconsResources>, "Ram has no icon", false},
    {"CycleThatStalls", "RepeatOffersConfig", "[Extra_Pack,", "[Starter_Pack,", CheckOf<RepeatOffersConfig>,
     "would stall the cycle"},
};

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Slips, TableSlip, testing::ValuesIn(kSlips), [](const auto& slip) { return slip.param.name; });

} // namespace
} // namespace brumvex
