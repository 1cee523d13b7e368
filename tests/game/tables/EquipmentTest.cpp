/*
 * Checks how weapon and equipment designs compute their stats, how unknown ids are answered, and
 * how saved slots turn into the player model. Small YAML records go through one helper, so each
 * formula is tested apart from the game's tables, while the other tests read those tables and the
 * player's progress. Progress must be set up before a car or the inventory is used.
 */
#include "game/garage/PlayerModel.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/progress/EquipmentsSection.h"
#include "game/weapons/tables/Bombs_Config.h"
#include "game/weapons/tables/DronsConfig.h"
#include "game/weapons/tables/Gadgets_Config.h"
#include "game/weapons/tables/Gadgets_GunsConfig.h"
#include "game/weapons/tables/Gadgets_RamsConfig.h"
#include "tests/game/tables/TablesFixture.h"

namespace brumvex {
namespace {

using Equipment = Tables;
using enum StatsConfig::Stat::Type;

// Reads a single design from YAML text and asks for a stat of tier 1, the lowest tier, since tiers
// count from 1.
template <class Design>
float FirstTier(const std::string& yaml, StatType stat)
{
    return Read<Design>(Node::Parse(yaml)).GetStatValueByType(1, stat);
}

// All four instances share one function pointer type, so one case table can mix bombs, guns, rams
// and drones.
constexpr auto kBomb = FirstTier<Bombs_Config::Bomb>;
constexpr auto kGun = FirstTier<Gadgets_GunsConfig::Gun>;
constexpr auto kRam = FirstTier<Gadgets_RamsConfig::Ram>;
constexpr auto kDrone = FirstTier<DronsConfig::Dron>;

TEST_F(Equipment, StatsFollowFromTheTierRecords)
{
    struct Case {
        decltype(kBomb) compute;
        const char* design;
        StatType stat;
        float value;
    };
    // Where the inputs show the sum: the flame bomb does 2 damage every 0.5 over a life of 5, so 2
    // * 5 / 0.5 = 20, and gun 4 does 10 * 3 * 2 = 60. An Upgrades list holding one empty record is
    // a valid tier made of defaults.
    const Case cases[] = {
        {kBomb, "{type: cluster_bomb6, upgrades: {damage: 100, countScrapsClusterBomb: 15, scrapDamage: 20}}",
         Effectivity, 30},
        {kBomb, "{type: flame_bomb4, upgrades: {scrapDamage: 2, scrapReloadSecondToDamage: 0.5, scrapLifeTime: 5}}",
         ScrapDamage, 20},
        {kBomb, "{type: frag_bomb3, upgrades: {countBulletClusterBomb: 8, countScrapsClusterBomb: 3}}", ScrapsCount, 8},
        {kGun, "{ID: 4, Upgrades: {Damage: 10, bulletsNum: 3, bulletsLine: 2}}", Damage, 60},
        {kGun, "{ID: 5, Upgrades: {Damage: 10, bulletsNum: 3, bulletsLine: 2, ShootingRate_Sec: 2}}", Effectivity, 60},
        {kRam, "{ID: 6, Upgrades: {Damage: 40, Time: 9}}", Damage, 80},
        {kRam, "{ID: 4, Upgrades: {Damage: 2, Time: 1.5, TimeReload: 3}}", Effectivity, 100},
        {kDrone, "{ID: 1, Upgrades: [{}]}", Effectivity, 4},
        {kDrone, "{ID: 2, Upgrades: {bombasticBombDamage: 50}}", Effectivity, 10},
        {kDrone, "{ID: 7, Upgrades: {Damage: 2, bulletsNum: 2, bulletsLine: 5}}", Damage, 60},
        {kDrone, "{ID: 5, Upgrades: {StatsMultiplier: 1.5}}", Power, 150},
        {FirstTier<Gadgets_Config::MedikitClass>, "{Upgrades: {pointsHpHealing: 15}}", HP, 90},
        {FirstTier<Gadgets_Config::MedikitClass>, "{Upgrades: [{}]}", Damage, 0},
        {FirstTier<Gadgets_Config::MagnetClass>, "{Upgrades: {Distance: [4, 8], Speed: [1, 2]}}", Power, 25},
    };
    for (const auto& [compute, design, stat, value] : cases)
        EXPECT_FLOAT_EQ(compute(design, stat), value) << design;

    // These must throw instead of yielding 0, unlike the medikit above, whose Damage is simply 0.
    EXPECT_THROW(kGun("{Upgrades: [{}]}", HP), Error);
    EXPECT_THROW(kRam("{ID: 9, Upgrades: [{}]}", Damage), Error);
    EXPECT_THROW(kDrone("{ID: 1}", Damage), Error);
}

TEST_F(Equipment, UnknownIdsAreAbsent)
{
    // 7 and 8 pin the upper edge of the gadget ids, so adding a gadget with id 8 to the table
    // breaks this test.
    EXPECT_TRUE(Gadgets_Config::Instance().IsExist(7));
    EXPECT_FALSE(Gadgets_Config::Instance().IsExist(8));
    // A missing design comes back as null, which callers must test, while a missing upgrade
    // throws.
    EXPECT_EQ(EquipmentsManager::GetAbstractEquipmentBy(EquipmentType::Ram, 0), nullptr);
    EXPECT_THROW(EquipmentsManager::GetUpgradeBy(EquipmentType::Ram, 1, 0), Error);
}

TEST_F(Equipment, EveryTierIsBetterThanTheOneBelow)
{
    for (const AbstractEquipment* design : EquipmentsManager::AllTypesAbstractEquipments()) {
        // The first visualized stat has to rise strictly, so two equal tiers fail. A design
        // without visualized stats throws at this call.
        const StatType stat = design->visualizedStats.at(0);
        for (int tier = 2; tier <= design->GetMaxTier(); ++tier)
            EXPECT_GT(design->GetStatValueByType(tier, stat), design->GetStatValueByType(tier - 1, stat))
                << design->Name;
    }
}

TEST_F(Equipment, ASlotWhoseItemIsGoneIsEmptyInThePlayerModel)
{
    StartNewPlayer();
    Progress::Cars::Car& car = Progress::cars().GetCurrentCar();
    Progress::Equipments& inventory = Progress::equipments();
    car.turretsSlots[0].Equip(inventory.Add(EquipmentType::Turret, 4, 3));
    // No item was added under the id 999, so this slot points at nothing in the inventory.
    car.ramsSlots[0].Equip(999);
    auto& retired = inventory.Add(EquipmentType::Drone, 1);
    // The reference edits the stored item itself: it stays in the inventory, but no design answers
    // to its id any more.
    retired.configElemID = 77;
    car.dronesSlots[0].Equip(retired);

    const ProgressPlayerModel model(car, inventory);

    EXPECT_EQ(model.GetSlotsBy(EquipmentType::Turret).at(0)->EquipmentData,
              (EquipmentData{EquipmentType::Turret, 4, 3}));
    EXPECT_FALSE(model.GetSlotsBy(EquipmentType::Ram).at(0)->IsBusy());
    EXPECT_FALSE(model.GetSlotsBy(EquipmentType::Drone).at(0)->IsBusy());
}

} // namespace
} // namespace brumvex
