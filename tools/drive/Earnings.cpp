/*
 * Replays the campaign's tables up to one stage with a pretend wallet, then writes the outcome
 * into the player's progress. Before() walks packs and levels in table order, and at each stage on
 * the way the Accountant spends what it can on upgrades before it takes that stage's rewards. The
 * Earnings that come out are plain data, and progress changes only when Give() is called on them.
 */
#include "tools/drive/Earnings.h"

#include "game/garage/CarsUpgrades.h"
#include "game/level/LevelsConfig.h"
#include "game/map/BlockLevels.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/LevelsSection.h"

namespace brumvex {
namespace {

class Accountant {
public:
    Accountant() { _wallet.Ruby = 0; }

    // Taken without asking whether the wallet covers it, so a balance can drop below zero here.
    void PayRoadBlock(const LevelDesign& level)
    {
        if (const auto* block = BlockLevels::Instance().GetBlockLevelByID(level.BlockLevelID)) {
            for (const auto& price : block->ResourceToUnlocks)
                Add(price.PaidFrom(), -price.Count);
        }
    }

    // Buys strictly in table order and stops at the first upgrade it cannot afford. The count of
    // upgrades lasts between calls, so the next call resumes there. With 180 rubies and prices of
    // 100 and 150 rubies, the first is bought and the second waits with 80 in hand.
    void BuyUpgrades()
    {
        const CarsUpgrades::Car& track = *CarsUpgrades::Instance().GetCarUpgrades(Progress::Cars::kStarterCar);
        for (; earnings.upgrades < std::ssize(track.Upgrades); ++earnings.upgrades) {
            const Prices price = track.GetUpgradePrices(earnings.upgrades);
            if (!ResourcesChecker::IsEnough(_wallet, price))
                return;
            for (const ResourcesType type : Prices::ResourcesTypes)
                Add(type, -price.GetResourceByType(type));
        }
    }

    // Adds resources to the wallet and lists equipment for MountNewest; rewards of any other kind
    // are passed over.
    void Win(StageId id, const StageDesign& stage)
    {
        earnings.wonStages.push_back(id);
        for (const auto& reward : stage.MainMission().uniqueWinRewards) {
            const AnyEnum kind = reward.Current();
            if (kind.Is<ResourcesType>())
                Add(kind.As<ResourcesType>(), reward.value.quantity);
            else if (kind.Is<EquipmentType>())
                earnings.equipment.push_back({kind.As<EquipmentType>(), reward.value.id, reward.value.tier});
        }
    }

    Earnings earnings;

private:
    void Add(ResourcesType type, int amount)
    {
        _wallet.SetResourceByType(type, _wallet.GetResourceByType(type) + amount);
    }

    Prices _wallet;
};

// Goes through the wins from last to first, so the newest of each type gets the first slot. With
// A, B and C won in that order and two open slots for their type, C and B are mounted and A only
// joins the inventory.
void MountNewest(Progress::Cars::Car& car, const std::vector<EquipmentData>& equipment)
{
    std::map<EquipmentType, int> mounted;
    for (const EquipmentData& won : equipment | std::views::reverse) {
        Progress::Equipments& inventory = Progress::equipments();
        const OwnedEquipment* item = inventory.GetElemsBy(won.type, won.id, won.tier).First();
        if (!item)
            item = &inventory.Add(won.type, won.id, won.tier);

        const Records<Progress::Cars::Car::SlotData>& slots = car.GetSlotsBy(won.type);
        Progress::Cars::Car::SlotData* slot = slots.Seek(mounted[won.type]);
        // The count stays as it is, so older items of this type meet the same slot and are skipped
        // too.
        if (!slot || !slot->isUnlocked)
            continue;
        // An item that is already on the car leaves its old slot before it takes the new one.
        if (car.IsEquipped(*item))
            car.UnEquip(*item);
        slot->Equip(*item);
        ++mounted[won.type];
    }
}

} // namespace

Earnings Earnings::Before(StageId arrival)
{
    Accountant accountant;
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelDesign& level : pack.Levels) {
            const bool isArrival = pack.Pack == arrival.pack && level.Level == arrival.level;
            // Pack 0 and levels that cost keys pay nothing towards later ones, but can still be
            // the place of arrival.
            const bool isOffTheRoad = pack.Pack == 0 || level.SilverKeyToUnlockLevel + level.GoldKeyToUnlockLevel > 0;
            if (isOffTheRoad && !isArrival)
                continue;
            accountant.PayRoadBlock(level);
            for (int stage = 0; stage < std::ssize(level.Stages); ++stage) {
                accountant.BuyUpgrades();
                // Checked after the shopping and before the win: arriving at stage 2 counts the
                // wins of stages 0 and 1, and their rewards are already spent.
                if (isArrival && stage == arrival.stage)
                    return accountant.earnings;
                accountant.Win({pack.Pack, level.Level, stage}, level.Stages[stage]);
            }
        }
    }
    throw Error(fmt::format("the campaign has no stage {} of {}_{}", arrival.stage, arrival.pack, arrival.level));
}

void Earnings::Give() const
{
    for (const StageId& won : wonStages) {
        Progress::Levels::LevelClass& record = *Progress::levels().GetLevel(won.pack, won.level);
        record.Locked = false;
        // A win counts only for the stage that the record stands at, so wonStages has to be in
        // playing order, and a record that is further on stays as it is.
        if (!record.Complate && record.StageCurrent == won.stage)
            record.SetCompleteCurrentStage();
    }

    Progress::Cars::Car& car = *Progress::cars().ReturnCar(Progress::Cars::kStarterCar);
    while (car.ActiveLevel_Upgrade < upgrades)
        car.Upgrade();
    MountNewest(car, equipment);
}

} // namespace brumvex
