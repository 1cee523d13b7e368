/*
 * Reads and changes the stored cars, matching each record by its id with a design in the
 * catalogue. An upgrade runs from `Upgrade` through `Apply`, which raises a level, unlocks a slot
 * or adds a gift box. Slots refer to items by their progress id alone, so a question about an
 * item's design goes through the equipment section. The selections hand out the stored records
 * themselves, and a change made through them is a change to the progress.
 */
#include "game/progress/CarsSection.h"

#include "engine/base/Random.h"
#include "game/core/Game.h"
#include "game/core/toolkit/CustomExtensions.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/GiftBoxSections.h"
#include "game/services/analytics/AnalyticsManager.h"

#include <algorithm>

namespace brumvex {
namespace {

using CarRecord = Progress::Cars::Car;
using SlotData = CarRecord::SlotData;

// Null for a car that the catalogue lacks. The selections below also use it as a filter, where
// null means no.
const CarsData::Car* DesignOf(const CarRecord& car)
{
    return CarsData::Instance().FindCar(car.ID);
}

std::vector<int> IdsOf(const Selection<CarRecord>& cars)
{
    std::vector<int> ids;
    for (const CarRecord& car : cars)
        ids.push_back(car.ID);
    return ids;
}

} // namespace

// Looks only at whether an item is mounted and not at `isUnlocked`.
SlotData* SlotData::FindFreeSlot(const Selection<SlotData>& slots)
{
    return slots.Where(std::not_fn(&SlotData::IsBusy)).First();
}

SlotData* SlotData::FindUsedSlotByConfigId(const Selection<SlotData>& slots, int configId)
{
    // Two items of one design have different progress ids, so the comparison needs the item's
    // `configElemID`. A slot whose id finds no item does not match.
    const auto holdsDesign = [configId](const SlotData& slot) {
        const OwnedEquipment* item = equipments().GetElemBy(slot.progressElemID);
        return item && item->configElemID == configId;
    };
    return slots.Where(holdsDesign).First();
}

std::vector<SlotData*> SlotData::FilterByUnlocked(const Selection<SlotData>& slots)
{
    return slots.Where(&SlotData::isUnlocked).ToList();
}

std::vector<SlotData*> SlotData::FilterByFree(const Selection<SlotData>& slots)
{
    return slots.Where(std::not_fn(&SlotData::IsBusy)).ToList();
}

void CarRecord::Upgrade()
{
    // Both look-ups come before any change, so a car without a track or design leaves its record
    // as it was.
    const CarsUpgrades::Car* track = CarsUpgrades::Instance().GetCarUpgrades(ID);
    const CarsData::Car* design = DesignOf(*this);
    if (!track || !design)
        throw Error(fmt::format("Car {} has no upgrades", ID));
    // Taken with the level before it is raised: a car at level 0 gets step 0 and then stands at
    // level 1. If no step is left, the error comes before the level changes.
    const std::vector<CarsUpgrades::Type>& step = track->GetUpgrade(ActiveLevel_Upgrade);

    ++ActiveLevel_Upgrade;
    for (const CarsUpgrades::Type upgrade : step)
        Apply(upgrade);

    // The level is already raised here, so the first upgrade is logged as `lvl_1`.
    const std::string name = ToLower(design->ShortName());
    AnalyticsManager::LogEventFA("car_upgrade_" + name, name, fmt::format("lvl_{}", ActiveLevel_Upgrade));
    // Raised last, so that listeners find the new levels and slots in place.
    onUpgraded.Raise(ID);
}

void CarRecord::Apply(CarsUpgrades::Type upgrade)
{
    using enum CarsUpgrades::Type;
    IdentifiedGiftBoxesManeger& boxes = identifiedGiftBoxesManager();
    // clang-format off
    switch (upgrade) {
    case none:             break;
    case HP:               ++HP_Level; break;
    case DamageEat:        ++DamageEat_Level; break;
    case Speed:            ++Speed_Level; break;
    case Turbo:            ++Turbo_Level; break;
    case Turn:             ++Turn_Level; break;
    case Stabilize:        ++Stabilize_Level; break;
    // A slot upgrade names only the kind; which slot opens depends on those already unlocked.
    case GadgetSlotUnlock: UnlockNextSlot(EquipmentType::Gadget); break;
    case RamSlotUnlock:    UnlockNextSlot(EquipmentType::Ram); break;
    case TurretSlotUnlock: UnlockNextSlot(EquipmentType::Turret); break;
    case DronSlotUnlock:   UnlockNextSlot(EquipmentType::Drone); break;
    case BombSlotUnlock:   UnlockNextSlot(EquipmentType::Bomb); break;
    case GiftBox_Golden:   boxes.Add(GiftBox_Type::Golden); break;
    case GiftBox_Silver:   boxes.Add(GiftBox_Type::Silver); break;
    case GiftBox_Basic:    boxes.Add(GiftBox_Type::Basic); break;
    case GiftBox_Platinum: boxes.Add(GiftBox_Type::Platinum); break;
    case GiftBox_Big:      boxes.Add(GiftBox_Type::Big); break;
    }
    // clang-format on
}

void CarRecord::UnlockNextSlot(EquipmentType type)
{
    // The list is const, but its elements can still be changed, which the unlocking below relies
    // on.
    const Records<SlotData>& slots = GetSlotsBy(type);
    // Slots open in list order. With the first two of three unlocked, the third is next; with all
    // unlocked, the upgrade changes nothing.
    const auto locked = std::ranges::find(slots, false, &SlotData::isUnlocked);
    if (locked == slots.end())
        return;
    locked->isUnlocked = true;

    // The position in the record also picks the slot of the shown car. That car may be absent or
    // have fewer slots, and then only the animation is left out.
    const auto index = std::distance(slots.begin(), locked);
    brumvex::Game::Car* shown = brumvex::Game::GetCar(ID);
    if (shown && index < std::ssize(shown->GetSlotsBy(type)))
        shown->GetSlotsBy(type)[index].isNeedAnimatingUnlock = true;
}

const Records<SlotData>& CarRecord::GetSlotsBy(EquipmentType type) const
{
    switch (type) {
    case EquipmentType::Bomb: return bombsSlots;
    case EquipmentType::Drone: return dronesSlots;
    case EquipmentType::Gadget: return gadgetsSlots;
    case EquipmentType::Turret: return turretsSlots;
    case EquipmentType::Ram: return ramsSlots;
    default: throw Error("Undefined type");
    }
}

const Records<SlotData>& CarRecord::GetSlotsBy(CarsUpgrades::Car::SlotType type) const
{
    for (const EquipmentType kind : kEquipmentTypes) {
        // Runs the conversion forwards for each kind until one gives the wanted slot type, so no
        // reverse table has to be kept in step with `Convert`.
        if (CarsUpgrades::Car::Convert(kind) == type)
            return GetSlotsBy(kind);
    }
    throw Error("Undefined type");
}

SlotData* CarRecord::GetSlotBy(EquipmentType type, int slotId) const
{
    return GetSlotsBy(type).Find(&SlotData::slotID, slotId);
}

std::vector<std::pair<EquipmentType, SlotData*>> CarRecord::GetAllSlots() const
{
    std::vector<std::pair<EquipmentType, SlotData*>> all;
    for (const EquipmentType type : kEquipmentTypes) {
        // The pointers lead to the stored slots and are not copies.
        for (SlotData& slot : GetSlotsBy(type))
            all.emplace_back(type, &slot);
    }
    return all;
}

bool CarRecord::IsExistFreeSlot(EquipmentType type) const
{
    return SlotData::IsExistFreeSlot(GetSlotsBy(type));
}

bool CarRecord::IsExistFreeSlot() const
{
    return std::ranges::any_of(kEquipmentTypes, [this](EquipmentType type) { return IsExistFreeSlot(type); });
}

void CarRecord::EquipToFreeSlot(const OwnedEquipment& item)
{
    SlotData* slot = SlotData::FindFreeSlot(GetSlotsBy(item.type));
    if (!slot)
        throw Error("Not Exist free slot");
    slot->Equip(item);
}

void CarRecord::UnEquip(const OwnedEquipment& item)
{
    // An item that is not mounted on this car is passed over without an error.
    if (SlotData* slot = GetSlotsBy(item.type).Find(&SlotData::progressElemID, item.progressElemID))
        slot->UnEquip();
}

bool CarRecord::IsEquipped(const OwnedEquipment& item) const
{
    return GetSlotsBy(item.type).Find(&SlotData::progressElemID, item.progressElemID);
}

bool CarRecord::IsEquipped(EquipmentType type) const
{
    return std::ranges::any_of(GetSlotsBy(type), &SlotData::IsBusy);
}

bool CarRecord::IsEquippedConfigId(const OwnedEquipment& item) const
{
    return SlotData::FindUsedSlotByConfigId(GetSlotsBy(item.type), item.configElemID);
}

CarRecord* Progress::Cars::ReturnCar(int id)
{
    if (Car* car = List.Find(&Car::ID, id))
        return car;
    // Only a new record needs the catalogue's consent; one already stored was returned above, even
    // if its design is gone.
    if (!CarsData::Instance().GetCarData(id)) {
        LogError("Error! GetCarInfo id {}", id);
        return nullptr;
    }
    // The new record is not bought and has all its levels at 0.
    Car& car = List.push_back({});
    car.ID = id;
    return &car;
}

CarRecord& Progress::Cars::GetCurrentCar()
{
    const int id = game().CurrentCarId;
    // `CurrentCarId` itself stays as it is, so the player's choice counts again if its design
    // returns.
    Car* car = ReturnCar(CarsData::Instance().FindCar(id) ? id : kStarterCar);
    if (!car)
        throw Error("The catalogue has no starter car");
    return *car;
}

Selection<CarRecord> Progress::Cars::KnownCars() const
{
    return Selection(List).Where(DesignOf);
}

std::vector<int> Progress::Cars::CarsIds() const
{
    return IdsOf(KnownCars());
}

std::vector<int> Progress::Cars::GetIdsBuyedCar() const
{
    return IdsOf(KnownCars().Where(&Car::Buyed));
}

Selection<CarRecord> Progress::Cars::GetNotBayedCars() const
{
    return KnownCars().Where(std::not_fn(&Car::Buyed));
}

CarRecord* Progress::Cars::FindCarEquippedEquipment(const OwnedEquipment& item) const
{
    // An item mounted only on a car that the catalogue lacks is reported as not mounted.
    return KnownCars().Where([&](const Car& car) { return car.IsEquipped(item); }).First();
}

bool Progress::Cars::IsWasUpgradedAnyCars() const
{
    // Asks the whole list, including cars that the catalogue lacks.
    return std::ranges::any_of(List, &Car::IsWasUpgraded);
}

bool Progress::Cars::IsWasUpgradedAnyCarsByCards() const
{
    return std::ranges::any_of(List, &Car::IsWasUpgradedByCards);
}

Selection<CarRecord> Progress::Cars::FilterByWasUpgradedByCards(const Selection<Car>& cars, bool wasUpgraded)
{
    return cars.Where([wasUpgraded](const Car& car) { return car.IsWasUpgradedByCards() == wasUpgraded; });
}

Selection<CarRecord> Progress::Cars::SortByDecendingBuyed(const Selection<Car>& cars, bool buyed)
{
    std::vector<Car*> sorted = cars.ToList();
    // With `buyed` true, cars 1, 2, 3 and 4 of which 2 and 4 are bought become 2, 4, 1, 3. The
    // selection passed in keeps its order.
    std::ranges::stable_partition(sorted, [buyed](const Car* car) { return car->Buyed == buyed; });
    return sorted;
}

Selection<CarRecord> Progress::Cars::FilterCarsUnlockBy(const Selection<Car>& cars, CarsData::Car::CarUnlockType type)
{
    // The first filter must stay in front, because the second follows the design's pointer without
    // a check.
    return cars.Where(DesignOf).Where([type](const Car& car) { return DesignOf(car)->IsUnlockedBy(type); });
}

Selection<CarRecord> Progress::Cars::FilterCarsByStars(const Selection<Car>& cars, int stars)
{
    // The limit is inclusive: a car that needs 10 stars passes with 10 but not with 9.
    return cars.Where(DesignOf).Where([stars](const Car& car) { return DesignOf(car)->NeedStarsToUnlock <= stars; });
}

CarRecord& Progress::Cars::GetRandomCarByList(const Selection<Car>& cars)
{
    // The local list holds pointers, so the returned reference leads to the stored car and stays
    // good after the list is gone.
    const std::vector<Car*> list = cars.ToList();
    return *Random::Pick(list);
}

} // namespace brumvex
