// The save mirrors the design tables, and these change from version to version. Each step here adds what the save
// lacks, trims what the tables have lost and brings indexes back within their lists. A second run changes nothing.

#include "engine/base/Random.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/level/LevelsConfig.h"
#include "game/map/BlockLevels.h"
#include "game/map/RocketPartsConfig.h"
#include "game/progress/ProgressSnapshot.h"
#include "game/rewards/DailyBonusConfig.h"
#include "game/rewards/SlotsForUnlockingBoxesConfig.h"
#include "game/rewards/WeeklyMissionsConfig.h"
#include "game/shop/ShopDraw.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brumvex {
namespace {

using Levels = Progress::Levels;
using CarRecord = Progress::Cars::Car;
using CommonItem = Progress::PremiumShop::CommonItem;

constexpr int kFirstPack = 1;
constexpr int kFirstLevel = 1;
constexpr int kStarterBomb = 1;

/// 0 if `last` is negative, as it is for an empty list.
void HoldWithin(int& index, std::ptrdiff_t last)
{
    // With a `last` of 4, 7 becomes 4 and -2 becomes 0. The lower bound is applied last, so it
    // wins when the two contradict each other.
    index = std::max(0, std::min(index, int(last)));
}

void FitStages(Levels::LevelClass& level, const LevelDesign& design)
{
    // Stages and missions are matched by position: a save with 3 stages for a design of 4 keeps
    // its three and gains a new fourth, and a surplus is cut from the end.
    level.stages.resize(design.Stages.size());
    for (std::size_t stage = 0; stage < design.Stages.size(); ++stage)
        level.stages[stage].missions.resize(design.Stages[stage].Missions.size());
    level.StageCurrent = std::max(level.StageCurrent, 0);
    if (level.Complate)
        level.LevelNextAnim = false;
}

/// A pack that the table has lost keeps its records, in case it returns.
void FitLevels()
{
    Levels& levels = Progress::levels();
    for (const LevelsConfig::LevelsPack& designed : LevelsConfig::Instance().Packs) {
        if (!levels.GetPack(designed.Pack))
            levels.Packs.push_back({}).Pack = designed.Pack;

        // Looked up again, because the pack may have been added just now. Unlike packs, levels
        // that the table has lost are removed with their records.
        Records<Levels::LevelClass>& records = levels.GetPack(designed.Pack)->Levels;
        records.RemoveIf([&](const Levels::LevelClass& level) { return !designed.IsExistLevelId(level.Level); });
        for (const LevelDesign& design : designed.Levels) {
            // Added levels go to the end, so the records need not follow the table's order and are
            // found by ID.
            if (!records.Find(&Levels::LevelClass::Level, design.LevelId))
                records.push_back({}).Level = design.LevelId;
            FitStages(*records.Find(&Levels::LevelClass::Level, design.LevelId), design);
        }
    }

    if (!levels.GetCurrentLevel()) {
        levels.LastLoad_Pack = kFirstPack;
        levels.LastLoad_Level = kFirstLevel;
    }
    if (Levels::LevelClass* first = levels.GetLevel(kFirstPack, kFirstLevel))
        first->Locked = false;
}

void FitRoadBlocks()
{
    for (const BlockLevels::BlockLevel& block : BlockLevels::Instance().LevelsBlockers) {
        if (!Progress::levels().GetLockedBlockByID(block.ID))
            Progress::levels().LockedBlocks.push_back({.ID = block.ID});
    }
}

void FitLibrary()
{
    Progress::LibraryProgress& library = Progress::libraryProgressManager();
    library.CheackItemsEnemy();
    for (const EquipmentType type : kEquipmentTypes) {
        std::vector<int> ids;
        for (const AbstractEquipment* design : EquipmentsManager::GetAbstractEquipmentsByType(type))
            ids.push_back(design->ID);

        Progress::LibraryProgress::Items& items = *library.ItemsOf(type);
        items = library.CheackItemsEquipment(items, ids);
        // Counted afresh from what the player owns, whatever the save says: three owned pieces of
        // one design give 3.
        for (Progress::ItemProgress& item : items)
            item.countKillsOrHaveItem = int(Progress::equipments().GetElemsByConfigId(type, item.id).size());
    }
}

void FitSlots(Records<CarRecord::SlotData>& slots, int count)
{
    // The next ID is the number of slots so far: growing from 1 to 3 adds the IDs 1 and 2. The
    // `resize` then cuts any surplus, and slots whose item is no longer owned are emptied.
    while (std::ssize(slots) < count)
        slots.push_back({.slotID = int(slots.size())});
    slots.resize(count);
    for (CarRecord::SlotData& slot : slots) {
        if (!Progress::equipments().IsExist(slot.progressElemID))
            slot.UnEquip();
    }
}

void FitCars()
{
    for (const CarsData::Car& design : CarsData::Instance().Cars) {
        CarRecord& car = *Progress::cars().ReturnCar(design.ID);
        // One bomb slot, whatever the car's design says; `GiveStarterKit` relies on it.
        FitSlots(car.bombsSlots, 1);
        FitSlots(car.dronesSlots, design.DronesSlotsNum);
        FitSlots(car.gadgetsSlots, design.GadgetsSlotsNum);
        FitSlots(car.ramsSlots, design.RamsSlotsNum);
        FitSlots(car.turretsSlots, design.TurretsSlotsNum);
        car.ActiveLevel_Upgrade = std::max(car.ActiveLevel_Upgrade, 0);
    }
    // Writes back the ID of the car that `GetCurrentCar` settles on, so that both agree.
    Progress::game().CurrentCarId = Progress::cars().GetCurrentCar().ID;
}

void GiveStarterKit()
{
    CarRecord* car = Progress::cars().ReturnCar(Progress::Cars::kStarterCar);
    if (!car)
        return;
    car->Buyed = true;
    // Owning the bomb counts as having the kit, so a later run neither adds a second one nor
    // equips it again.
    if (Progress::equipments().IsExist(EquipmentType::Bomb, kStarterBomb))
        return;
    OwnedEquipment& bomb = Progress::equipments().Add(EquipmentType::Bomb, kStarterBomb);
    bomb.isNew = false;
    car->bombsSlots.front().Equip(bomb);
}

void FitWeeklyRewards()
{
    // With five rewards the index ends between 0 and 4, with none at 0.
    HoldWithin(Progress::weeklyMission().WeekEndReward_Index,
               std::ssize(WeeklyMissionsConfig::Instance().LastRewardsLine) - 1);
}

void FitDailyBonuses()
{
    Levels::CheckDailyConf();
    const DailyBonusConfig& calendar = DailyBonusConfig::Instance();
    for (Progress::DailyBonusArr& day : Progress::game().DailyBonusArrs_Indexes) {
        // A day that the calendar lacks keeps its record and index as they are.
        if (calendar.HasDay(day.DayNumber))
            HoldWithin(day.CurrentIndexBonus, calendar.LastIndexOfDay(day.DayNumber));
    }
}

void FitRocketParts()
{
    for (const RocketPartsConfig::Part& part : RocketPartsConfig::Instance().Parts) {
        if (!Progress::game().GetRocketPart(part.ID, true))
            Progress::game().RocketParts.push_back({.ID = part.ID});
    }
}

/// The shelf holds positions in a list of `stockSize` goods. Gaps are filled from those on offer.
void FitShelf(Records<CommonItem>& shelf, int count, std::ptrdiff_t stockSize, const std::vector<int>& onOffer)
{
    // IDs are positions from 0, so for a stock of 10 an ID of 10 is dropped. Goods that remain are
    // not checked against `onOffer`, and a random pick may repeat one that is already there.
    shelf.RemoveIf([&](const CommonItem& item) { return item.ID < 0 || item.ID >= stockSize; });
    if (std::ssize(shelf) > count)
        shelf.resize(count);
    while (std::ssize(shelf) < count)
        shelf.push_back({.ID = Random::Pick(onOffer)});
}

void FitShop()
{
    const PremiumShopConfig& config = PremiumShopConfig::Instance();
    Progress::PremiumShop& shop = Progress::premShop();

    std::vector<int> resources(config.ResourcesCommon.size());
    std::iota(resources.begin(), resources.end(), 0);
    FitShelf(shop.Resources_CommonItems, config.countResourcesInShop, std::ssize(resources), resources);

    std::vector<int> cards;
    for (int index = 0; index < std::ssize(config.CardsCommon); ++index) {
        if (PremiumShopConfig::PredictCanDropCard(config.CardsCommon[index]))
            cards.push_back(index);
    }
    // The stock size is that of the whole list, since the IDs are positions in it. With 6 cards of
    // which 0, 2 and 5 can drop, a gap gets one of these three, while a 3 already on the shelf
    // stays.
    FitShelf(shop.Cards_CommonItems, config.countCardsInShop, std::ssize(config.CardsCommon), cards);
    ShopDraw::ReloadPremiumCardsItems_v2();
}

void FitRewardWeights()
{
    auto& weights = Progress::game().weightedProbability;
    // Set by a type without a record, or by a dynamic weight that is infinite or not a number. One
    // such case is enough to set the dynamic weights from the static ones, which are therefore
    // rebuilt first.
    bool startAnew = false;
    for (const TypeWeight type : EnumValues<TypeWeight>()) {
        if (type != TypeWeight::none && !weights.GetDataByType(type)) {
            weights.weightedProbabilitiesDatas.push_back({.type = type});
            startAnew = true;
        }
    }
    for (auto& data : weights.weightedProbabilitiesDatas) {
        startAnew |= !std::isfinite(data.DynamicWeightedProbability());
        data.SetDynamicWeightedProbability(data.DynamicWeightedProbability());
    }
    weights.ReInitStaticWeights();
    if (startAnew)
        weights.SetDynamicByStatic();
}

void FitCinema()
{
    const std::vector<CinemaConfig::Panel>& panels = CinemaConfig::Instance().Panels;
    Progress::Cinema& cinema = Progress::cinema();
    cinema.RewardsIndex.resize(panels.size());
    for (std::size_t panel = 0; panel < panels.size(); ++panel) {
        // An index out of range starts over at 0 instead of stopping at the last: with 3 rewards,
        // a saved 3 becomes 0, where `HoldWithin` would give 2.
        int& reward = cinema.RewardsIndex[panel];
        if (reward < 0 || reward >= std::ssize(panels[panel].Rewards))
            reward = 0;
    }
    // This is a count, not an index, so it may equal the number of panels.
    HoldWithin(cinema.CollectedPanelsCount, std::ssize(panels));
}

void FitBoxSlots()
{
    const SlotsForUnlockingBoxesConfig& config = SlotsForUnlockingBoxesConfig::Instance();
    Progress::SlotsBoxUnlockingManager& manager = Progress::slotsBoxUnlockingManager();
    manager.slots.RemoveIf([&](const Progress::SlotBoxUnlocking& slot) { return !config.FindById(slot.progressId); });
    for (const auto& design : config.slots) {
        if (!manager.IsExist(design.id))
            manager.Add(design.id);
        Progress::SlotBoxUnlocking& slot = *manager.FindById(design.id);
        // Can unlock a slot but never lock one: a slot that is already open stays open when the
        // table's default is locked.
        slot.isUnlocked |= design.isDefaultUnlocked;
        // A slot may name a box that is no longer held; it is then emptied.
        if (slot.IsExistBox() && !Progress::identifiedGiftBoxesManager().FindById(slot.containsBoxId))
            slot.ExtractBox();
    }

    int& lastTimeUsed = Progress::game().LevelTimePickLockingGiftBox;
    lastTimeUsed = std::max(lastTimeUsed, Progress::Game::STARTED_LEVEL_TIME_PICKLOCKING);
}

void FitTutorials()
{
    const TutorialConfig& config = TutorialConfig::Instance();
    Progress::Tutorial& tutorial = Progress::tutorial();
    // Records of types that the table still has are left untouched, so their state survives.
    tutorial.patterns.RemoveIf([&](const Progress::Tutorial::Pattern& record) { return !config.IsExist(record.type); });
    for (const TutorialConfig::Pattern& pattern : config.Patterns) {
        if (!tutorial.IsExist(pattern.type))
            tutorial.patterns.push_back({}).type = pattern.type;
    }
}

} // namespace

// `FitCars` must come before `GiveStarterKit`, which equips its bomb in the slot made there. The
// steps change many live sections in place, not this one alone, and no save is requested here.
void Progress::Game::ModifyProgressByConfigs()
{
    // A step whose table is faulty is logged and skipped, and leaves its records as they were.
    for (const auto step :
         {FitLevels, FitLibrary, FitCars, FitRoadBlocks, GiveStarterKit, FitWeeklyRewards, FitDailyBonuses,
          FitRocketParts, FitShop, FitRewardWeights, FitCinema, FitBoxSlots, FitTutorials})
        Guarded(step);
}

} // namespace brumvex
