/*
 * Answers, from the player's progress, which badges of the garage and the map should be on, and
 * keeps the answers in tables that every screen's subclass shares. CheckGarageMarkers and
 * CheckGarageNewMarkers first gather lists of item ids, then derive the badges from those lists
 * and from the inventory view in curState. Because the badges are only as fresh as the last check,
 * a change of view or of progress shows after the next check. OnCreate must have run before the
 * box slots can be judged.
 */
#include "game/map/MarkerSystem.h"

#include "engine/base/Services.h"
#include "game/core/config/TiersConfig.h"
#include "game/garage/CarInfoModel.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/map/IBaseUI.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/GiftBoxSections.h"
#include "game/progress/WeeklyMissionSection.h"
#include "game/rewards/RewardWindows.h"

namespace brumvex {
namespace {

// Copies with the same type, design and tier that a merge takes. Two copies leave the badge off;
// three can turn it on.
constexpr std::size_t kItemsInAMerge = 3;

// Ties a kind of equipment to its two filter badges, one for items to act on and one for new
// items, so that a single loop can serve all the kinds.
struct Filter {
    EquipmentType kind;
    GarageMarkers marker;
    GarageNewMarkers newMarker;
};

/// In the order in which items are offered for a car's free slots.
constexpr Filter kFilters[] = {
    {EquipmentType::Bomb, GarageMarkers::ButtonFilterEquipmentBombs, GarageNewMarkers::ButtonFilterEquipmentBombs},
    {EquipmentType::Drone, GarageMarkers::ButtonFilterEquipmentDrones, GarageNewMarkers::ButtonFilterEquipmentDrones},
    {EquipmentType::Gadget, GarageMarkers::ButtonFilterEquipmentGadgets,
     GarageNewMarkers::ButtonFilterEquipmentGadgets},
    {EquipmentType::Ram, GarageMarkers::ButtonFilterEquipmentRams, GarageNewMarkers::ButtonFilterEquipmentRams},
    {EquipmentType::Turret, GarageMarkers::ButtonFilterEquipmentTurrets,
     GarageNewMarkers::ButtonFilterEquipmentTurrets},
};

// Writes an entry for every value of the enum, so that a loop over the table meets all the badges
// even before the first check.
template <class Marker>
void SwitchAllOff(std::map<Marker, bool>& table)
{
    for (const Marker marker : EnumValues<Marker>())
        table[marker] = false;
}

std::vector<int> IdsOf(const MarkerSystem::Items& items)
{
    std::vector<int> ids;
    for (const OwnedEquipment& item : items)
        ids.push_back(item.progressElemID);
    return ids;
}

// An id whose item has left the progress is passed over, so a list from an earlier check does no
// harm here.
bool HasKind(const std::vector<int>& ids, EquipmentType kind)
{
    return std::ranges::any_of(ids, [kind](int id) {
        const OwnedEquipment* item = Progress::equipments().GetElemBy(id);
        return item && item->type == kind;
    });
}

bool CanMerge(const OwnedEquipment& item)
{
    // The design of the next tier is checked before its upgrade is fetched. Three copies at tier
    // 2, for example, need a design at tier 3 and enough resources for that tier's priceForMerge.
    if (Progress::equipments().GetElemsBy(item.type, item.configElemID, item.tier).size() < kItemsInAMerge ||
        !EquipmentsManager::HasDesign({item.type, item.configElemID, item.tier + 1}))
        return false;
    const auto& next = EquipmentsManager::GetUpgradeBy(item.type, item.configElemID, item.tier + 1);
    return ResourcesChecker::IsEnough(Progress::game(), next.priceForMerge);
}

} // namespace

MarkerSystem::Tables& MarkerSystem::Shared()
{
    return Service<Tables>();
}

// Throws when no scene interface is current. An interface that has no such window is no error: the
// empty reference just leaves the badge off.
Ref<UI_DailyBonus> MarkerSystem::DailyBonus() const
{
    const Ref<IBaseUI> ui = IBaseUI::Current();
    if (!ui)
        throw Error("Undefine scene");
    return ui->DailyBonus();
}

void MarkerSystem::CheckGarageMarkers()
{
    using enum GarageMarkers;
    Tables& tables = Shared();
    auto& markers = tables.garageMarkers;

    markers[ButtonDailyBonus] = IsExistMarkerDailyBonus();
    markers[ButtonWeeklyMissions] = IsExistMarkerWeeklyMission();
    tables.carsIdsCanUpgrade = GetCarsIdsCanUpgrade();
    tables.equipmentsWithMarkerForMerge = IdsOf(GetUniqueEquipmentsCanMerge());
    // Has to run before inView is read: besides answering, it refills the list of unequipped items
    // that fit.
    const bool canEquip = CheckExistEquipmentsMarker();
    const bool canMerge = !tables.equipmentsWithMarkerForMerge.empty();

    // The same filter badge means different things in the two views. In Merge, the bombs' badge
    // says that a bomb can be merged; in Equipments, that a spare bomb would fit a free slot. With
    // no view open, the filters stay off.
    const std::vector<int>& inView = tables.curState == State::Merge
                                         ? tables.equipmentsWithMarkerForMerge
                                         : tables.unEquippedEquipmentsByTypeWithMarkerForInventory;
    for (const Filter& filter : kFilters)
        markers[filter.marker] = tables.curState != State::None && HasKind(inView, filter.kind);

    markers[MainCategoriesSlotsBoxUnlocking] = CheckMarkerSlotsForBoxes();
    markers[InventoryCategoriesEquipToCar] = canEquip;
    markers[ButtonMerge] = markers[InventoryCategoriesMerge] = canMerge;
    markers[MainCategoriesEquipmentInventory] = canEquip || canMerge;
    // Looks at the current car alone, while carsIdsCanUpgrade above covers all the bought ones.
    markers[MainCategoriesCars] = CarInfoModel{Progress::cars().GetCurrentCar().ID}.IsCanUpgrade();
}

void MarkerSystem::CheckGarageNewMarkers()
{
    Tables& tables = Shared();
    std::vector<int>& fresh = tables.equipmentsWithNewMarker;
    fresh = IdsOf(Items(Progress::equipments().GetAllElems()).Where([](const auto& item) { return item.isNew; }));

    auto& markers = tables.garageNewMarkers;
    // New items light their filters in every view but Merge, so also while curState is None,
    // unlike the filters in CheckGarageMarkers.
    for (const Filter& filter : kFilters)
        markers[filter.newMarker] = tables.curState != State::Merge && HasKind(fresh, filter.kind);
    markers[GarageNewMarkers::InventoryCategoriesEquipToCar] = !fresh.empty();
    markers[GarageNewMarkers::MainCategoriesEquipmentInventory] = !fresh.empty();
}

// Runs both checks first, so the answer never comes from an old table. The daily bonus and the
// weekly missions are left out because the map has buttons of its own for them.
bool MarkerSystem::IsExistGarageMarker()
{
    CheckGarageMarkers();
    CheckGarageNewMarkers();
    return std::ranges::any_of(Shared().garageMarkers, [](const auto& entry) {
        const auto [marker, isOn] = entry;
        return isOn && marker != GarageMarkers::ButtonDailyBonus && marker != GarageMarkers::ButtonWeeklyMissions;
    });
}

bool MarkerSystem::IsExistMarkerDailyBonus() const
{
    const Ref<UI_DailyBonus> window = DailyBonus();
    return window && (window->IsCurrentDayCanGet() || window->IsMissedReward());
}

bool MarkerSystem::IsExistMarkerWeeklyMission() const
{
    // A finished mission whose reward is still to be taken is enough, even on a screen without the
    // weekly missions window. The window is asked only when the progress has none.
    if (Progress::weeklyMission().Missions.FindIf([](const auto& one) { return one.Compleate && !one.RewardTaken; }))
        return true;
    const Ref<Map_UI_WeeklyMission> window = WeeklyMissions();
    return window && window->IsExistReward();
}

// Updates the state of each slot as it goes, so SlotStates is current after this call.
bool MarkerSystem::CheckMarkerSlotsForBoxes()
{
    const int waiting = int(Progress::GetNotUnlockingBoxes().size());
    bool needsAttention = false;
    for (SlotsBoxUnlockingMarkerState& marker : _slotsBoxUnlockingMarkerStates) {
        const Progress::SlotBoxUnlocking* slot = Progress::slotsBoxUnlockingManager().FindById(marker.id);
        const bool isOpen = slot && slot->isUnlocked;
        // Each open and empty slot gets the full count of waiting boxes, not a share: with 4 boxes
        // waiting and two empty slots, both show 4. A locked, occupied or unknown slot gets 0.
        marker.number = isOpen && !slot->IsExistBox() ? waiting : 0;
        marker.state = marker.number > 0;
        // A slot with a finished box calls for attention too, though its own number stays 0.
        needsAttention |= marker.state || (isOpen && slot->IsExistBox() && slot->isUnlockedBox);
    }
    return needsAttention;
}

bool MarkerSystem::CheckExistEquipmentsMarker()
{
    std::vector<int>& fitting = Shared().unEquippedEquipmentsByTypeWithMarkerForInventory;
    fitting = IdsOf(GetUnEquippedEquipmentsCanEquipToCar(Progress::cars().GetCurrentCar().ID));
    return !fitting.empty();
}

std::vector<int> MarkerSystem::GetCarsIdsCanUpgrade()
{
    std::vector<int> ids = Progress::cars().GetIdsBuyedCar();
    std::erase_if(ids, [](int id) { return !CarInfoModel{id}.IsCanUpgrade(); });
    return ids;
}

MarkerSystem::Items MarkerSystem::GetUniqueEquipmentsCanMerge()
{
    // A top-tier item has no tier to merge into. If the top tier is 5, the limit is 4.
    const int belowTop = TiersConfig::Instance().MaxTier() - 1;
    return FilterEquipmentByTier(Progress::equipments().GetUniqueElems(), belowTop).Where(CanMerge);
}

MarkerSystem::Items MarkerSystem::FilterEquipmentByTier(const Items& items, int maxTier)
{
    // A legendary item counts as of the top tier, here as in the merge itself.
    return items.Where([maxTier](const OwnedEquipment& item) { return item.VisualizeTier() <= maxTier; });
}

// Goes by kind: a kind without an unlocked and free slot is skipped whole, and otherwise all its
// items not on this car are offered. A car with a free bomb slot and a busy drone slot thus gets
// its spare bombs listed, but no drones. The pointers refer to items held elsewhere, so for
// keeping, take their ids.
std::vector<OwnedEquipment*> MarkerSystem::GetUnEquippedEquipmentsCanEquipToCar(int carId)
{
    const Progress::Cars::Car& car = CarInfoModel{carId}.ProgressCar();
    std::vector<OwnedEquipment*> fitting;
    for (const Filter& filter : kFilters) {
        if (!car.GetSlotsBy(filter.kind).FindIf([](const auto& slot) { return slot.isUnlocked && !slot.IsBusy(); }))
            continue;
        for (OwnedEquipment& item : Progress::equipments().GetElemsBy(filter.kind)) {
            if (!car.IsEquipped(item))
                fitting.push_back(&item);
        }
    }
    return fitting;
}

void MarkerSystem::OnCreate()
{
    Tables& tables = Shared();
    SwitchAllOff(tables.garageMarkers);
    SwitchAllOff(tables.garageNewMarkers);
    SwitchAllOff(tables.mapMarkers);
    // CheckMarkerSlotsForBoxes goes through these entries, not through the progress. Without them
    // it would find no slot and answer no.
    for (const Progress::SlotBoxUnlocking& slot : Progress::slotsBoxUnlockingManager().slots)
        _slotsBoxUnlockingMarkerStates.push_back({{}, slot.progressId});
}

} // namespace brumvex
