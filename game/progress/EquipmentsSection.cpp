/*
 * Keeps the equipment the player owns and answers questions about it by narrowing selections of
 * the stored records. Both ways of adding end in the Add that takes a whole item, which numbers
 * and stores it before analytics, the onAdded listeners and the library hear of it. Queries start
 * from one equipment type and chain further filters for design and tier. Whether an item is
 * mounted is asked of the cars.
 */
#include "game/progress/EquipmentsSection.h"

#include "engine/base/Services.h"
#include "game/core/config/TiersConfig.h"
#include "game/core/toolkit/CustomExtensions.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/progress/LibrarySection.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace brumvex {
namespace {

using Inventory = Progress::Equipments;

const AbstractEquipment* DesignOf(const OwnedEquipment& item)
{
    // An item of type None never reaches the manager. The callers here treat a null design as a
    // case of its own.
    return item.type == EquipmentType::None ? nullptr : EquipmentsManager::GetAbstractEquipmentBy(item);
}

void ReportGain(const OwnedEquipment& item)
{
    struct Report {
        EquipmentType type;
        const char* event;
        const char* parameter;
    };
    // A type without a row is stored but not reported. A tier 3 bomb whose design is named Nova
    // sends the event equipment_bombs with the value nova_lvl_3.
    static constexpr Report kReports[] = {{EquipmentType::Bomb, "equipment_bombs", "bombs"},
                                          {EquipmentType::Drone, "equipment_drone", "drone"},
                                          {EquipmentType::Gadget, "equipment_gadgets", "gadjets"},
                                          {EquipmentType::Turret, "equipment_turrets", "turrets"},
                                          {EquipmentType::Ram, "equipment_ram", "ram"}};

    const AbstractEquipment* design = DesignOf(item);
    for (const auto& [type, event, parameter] : kReports) {
        if (design && type == item.type)
            AnalyticsManager::LogEventFA(event, parameter, fmt::format("{}_lvl_{}", ToLower(design->Name), item.tier));
    }
}

} // namespace

int OwnedEquipment::VisualizeTier() const
{
    const AbstractEquipment* design = DesignOf(*this);
    // A legendary item shows the highest tier while its stored tier stays as it is. Without a
    // design the stored tier is shown.
    return design && design->rarity == Rarity::Legendary ? TiersConfig::Instance().MaxTier() : tier;
}

Event<OwnedEquipment&>& Inventory::onAdded()
{
    // The local type gives Service a key that no other event with the same argument type shares.
    struct Added : Event<OwnedEquipment&> {};
    return Service<Added>();
}

OwnedEquipment& Inventory::Add(OwnedEquipment item)
{
    item.isNew = true;
    // With _maxId at 7 the item gets id 7 and the next one 8. An id or new-marker that came with
    // the item is overwritten.
    item.progressElemID = _maxId++;
    OwnedEquipment& added = _elems.push_back(item);
    ReportGain(added);
    // Listeners get the stored record, not the parameter, and run before the library has counted
    // it.
    onAdded().Raise(added);
    libraryProgressManager().AddEquipment(added);
    return added;
}

OwnedEquipment& Inventory::Add(EquipmentType type, int configId, int tier)
{
    return Add({.configElemID = configId, .tier = tier, .type = type});
}

bool Inventory::TryAddUnique(OwnedEquipment item)
{
    // Type and design alone decide, so an owned tier 1 item also keeps out a tier 5 one.
    if (IsExist(item.type, item.configElemID))
        return false;
    Add(item);
    return true;
}

bool Inventory::TryAddUnique(EquipmentType type, int configId)
{
    return TryAddUnique({.configElemID = configId, .type = type});
}

void Inventory::Remove(const OwnedEquipment& item)
{
    // _maxId is not lowered, so the removed item's id is not given out again.
    _elems.Remove(item);
}

void Inventory::UnSetMarkerNewFromAllByEquipmentType(EquipmentType type)
{
    for (OwnedEquipment& item : GetElemsBy(type))
        item.isNew = false;
}

OwnedEquipment* Inventory::GetElemBy(int progressId) const
{
    return _elems.Find(&OwnedEquipment::progressElemID, progressId);
}

OwnedEquipment* Inventory::GetElemBy(EquipmentType type, int configId) const
{
    // With several copies of a design, at whatever tiers, this gives just the first.
    return GetElemsByConfigId(type, configId).First();
}

std::vector<OwnedEquipment*> Inventory::GetUniqueElems() const
{
    // The list owns its records, so none can be in it twice.
    return Items(_elems).ToList();
}

Inventory::Items Inventory::GetElemsBy(EquipmentType type) const
{
    return FilterBy(_elems, type);
}

Inventory::Items Inventory::GetElemsByTier(EquipmentType type, int tier) const
{
    return GetElemsBy(type).Where([tier](const OwnedEquipment& item) { return item.tier == tier; });
}

Inventory::Items Inventory::GetElemsByConfigId(EquipmentType type, int configId) const
{
    return GetElemsBy(type).Where([configId](const OwnedEquipment& item) { return item.configElemID == configId; });
}

Inventory::Items Inventory::GetElemsBy(EquipmentType type, int configId, int tier) const
{
    return GetElemsByConfigId(type, configId).Where([tier](const OwnedEquipment& item) { return item.tier == tier; });
}

Inventory::Items Inventory::FilterBy(const Items& items, std::set<EquipmentType> types)
{
    // The set moves into the predicate, which therefore doesn't depend on the caller's copy. An
    // empty set matches nothing.
    return items.Where([types = std::move(types)](const OwnedEquipment& item) { return types.contains(item.type); });
}

Inventory::Items Inventory::FilterBy(const Items& items, EquipmentType type)
{
    return items.Where([type](const OwnedEquipment& item) { return item.type == type; });
}

Inventory::Items Inventory::FilterByIsEquippedToCar(const Items& items, const Cars::Car& car)
{
    return items.Where([&car](const OwnedEquipment& item) { return car.IsEquipped(item); });
}

Inventory::Items Inventory::FilterByIsUnEquippedToCar(const Items& items, const Cars::Car& car)
{
    return items.Where([&car](const OwnedEquipment& item) { return !car.IsEquipped(item); });
}

Inventory::Items Inventory::FilterByIsUnEquippedToCars(const Items& items)
{
    // Asks about all cars at once: an item mounted on one car is unequipped for another car in the
    // filter above, but is left out here.
    return items.Where([](const OwnedEquipment& item) { return !cars().IsEquippedEquipmentToSomeCar(item); });
}

} // namespace brumvex
