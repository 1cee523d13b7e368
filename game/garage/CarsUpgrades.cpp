/*
 * Answers questions about a car's upgrade track: what a step costs and gives, how many upgrades of
 * a type lie below a level, and which step opens a slot. Lookups by level share one range check
 * that throws, while lookups by car id log and return null or 0. Check compares the whole table
 * with the CarsData catalogue, and some of the lookups rely on the rules it enforces.
 */
#include "game/garage/CarsUpgrades.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/core/toolkit/TableRules.h"
#include "game/progress/GameSection.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {

DEFINE_CONFIG(CarsUpgrades)

namespace {

using Type = CarsUpgrades::Type;

void CheckAgainstCatalogue(Faults& faults, const CarsUpgrades::Car& track, const CarsData::Car& car)
{
    // A list of values needs one step fewer than its length: 6 HP values call for 5 HP steps. An
    // empty list gives -1, which no count can equal, so it is reported too.
    const auto upgradesIn = [](const std::vector<float>& values) { return int(values.size()) - 1; };
    const std::pair<Type, int> needs[] = {
        {Type::HP, upgradesIn(car.HP)},
        {Type::DamageEat, upgradesIn(car.DamageEat)},
        {Type::Speed, upgradesIn(car.Speed)},
        {Type::Turbo, upgradesIn(car.Turbo)},
        {Type::Turn, upgradesIn(car.Turn)},
        {Type::Stabilize, upgradesIn(car.StabilizeMultiplier)},
        {Type::GadgetSlotUnlock, car.GadgetsSlotsNum},
        {Type::RamSlotUnlock, car.RamsSlotsNum},
        {Type::TurretSlotUnlock, car.TurretsSlotsNum},
        {Type::DronSlotUnlock, car.DronesSlotsNum},
        {Type::BombSlotUnlock, 0},
    };
    for (const auto& [type, needed] : needs) {
        const int count = track.GetCountUpgradesByType(type);
        // Entries are counted, not steps, so a step that lists HP twice counts as two. The 0 for
        // BombSlotUnlock means that a track with any such entry is reported.
        faults.Require(count == needed, track.source,
                       fmt::format("car {} has {} steps of {}, but its catalogue entry needs {}", car.ID, count,
                                   EnumName(type), needed));
    }
    // The two flags must be opposites: a track for cards only passes when the catalogue excludes
    // upgrades by resources.
    faults.Require(track.isUpgradeOnlyByCards != car.isIncludedUpgradedByResources, track.source,
                   "isUpgradeOnlyByCards disagrees with the catalogue");
}

void CheckStep(Faults& faults, const CarsUpgrades::Car::Upgrade& step)
{
    // GetIndexUpgradeLevelUnlockedSlot advances by one slot per step, so a second slot of the same
    // kind within a step would be missed and later slots would be matched to the wrong step.
    for (const Type slot : {Type::GadgetSlotUnlock, Type::RamSlotUnlock, Type::TurretSlotUnlock, Type::DronSlotUnlock})
        faults.Require(std::ranges::count(step.List, slot) <= 1, step.source, "a step opens two slots of one kind");
}

} // namespace

void CarsUpgrades::Car::Upgrade::AddUpdrateToList()
{
    List.push_back(Type::none);
}

void CarsUpgrades::Car::Upgrade::RemoveLastFromList()
{
    RemoveLastIfAny(List);
}

int CarsUpgrades::Car::GetUpgradePrice_Currency(int level) const
{
    return GetUpgradePrices(level).Ruby;
}

int CarsUpgrades::Car::GetUpgradePrice_Alloy(int level) const
{
    return GetUpgradePrices(level).Alloy;
}

int CarsUpgrades::Car::GetUpgradePrice_Chems(int level) const
{
    return GetUpgradePrices(level).Chems;
}

int CarsUpgrades::Car::GetUpgradePrice_Electronics(int level) const
{
    return GetUpgradePrices(level).Electronics;
}

int CarsUpgrades::Car::GetUpgradePrice_Energycell(int level) const
{
    return GetUpgradePrices(level).Energycell;
}

Prices CarsUpgrades::Car::GetUpgradePrices(int level) const
{
    // The level is the index of the step about to be bought, so 0 prices the first step and a
    // level equal to the number of steps is an Error.
    const Upgrade& step = ElementAt(Upgrades, level, "Upgrade");
    // A multiplier of 1 skips the trip through float, which cannot hold every large int exactly.
    // Otherwise the fraction is cut off, not rounded: 75 at 1.5 is 112.5 and becomes 112.
    const auto scaled = [&](int price) { return PriceMultiplier == 1 ? price : int(PriceMultiplier * float(price)); };
    Prices prices;
    prices.Ruby = scaled(step.Currency);
    prices.Alloy = scaled(step.Alloy);
    prices.Chems = scaled(step.Chems);
    prices.Electronics = scaled(step.Electronics);
    prices.Energycell = scaled(step.Energycell);
    return prices;
}

bool CarsUpgrades::Car::IsEnoughResources(int level) const
{
    return ResourcesChecker::IsEnough(Progress::game(), GetUpgradePrices(level));
}

const std::vector<Type>& CarsUpgrades::Car::GetUpgrade(int level) const
{
    return ElementAt(Upgrades, level, "Upgrade").List;
}

int CarsUpgrades::Car::GetRankUpg(int level) const
{
    return ElementAt(Upgrades, level, "Upgrade").RankUpg;
}

int CarsUpgrades::Car::GetCountUpgradesByType(Type type) const
{
    return GetCountUpgradesBy(int(Upgrades.size()), type);
}

int CarsUpgrades::Car::GetCountUpgradesBy(int level, Type type) const
{
    int count = 0;
    // Level 2 counts steps 0 and 1 but not the step at index 2. A negative level must become 0,
    // since take requires a count that is not negative; a level past the end simply counts the
    // whole track.
    for (const Upgrade& step : Upgrades | std::views::take(std::max(level, 0)))
        count += int(std::ranges::count(step.List, type));
    return count;
}

int CarsUpgrades::Car::GetIndexUpgradeLevelUnlockedSlot(SlotType slotType, int slotIndex) const
{
    const Type unlock = Convert(slotType);
    int opened = 0;
    for (int step = 0; step < std::ssize(Upgrades); ++step) {
        // The counter moves only on steps that open this kind of slot. For slotIndex 1 with rams
        // opened by steps 2 and 5, step 2 compares 0 and raises the counter to 1, then step 5
        // matches and is returned.
        if (IndexOf(Upgrades[step].List, unlock) >= 0 && opened++ == slotIndex)
            return step;
    }
    throw Error(fmt::format("Index of upgrade not found ( SlotType={}, slotIndex={} )", EnumName(slotType), slotIndex));
}

CarsUpgrades::Car::SlotType CarsUpgrades::Car::Convert(EquipmentType equipmentType)
{
    switch (equipmentType) {
    case EquipmentType::Bomb: return SlotType::Bomb;
    case EquipmentType::Drone: return SlotType::Drone;
    case EquipmentType::Gadget: return SlotType::Gadget;
    case EquipmentType::Turret: return SlotType::Turret;
    case EquipmentType::Ram: return SlotType::Ram;
    default: throw Error("Undefined equipment type");
    }
}

Type CarsUpgrades::Car::Convert(SlotType slotType)
{
    // Mapped case by case because the enums differ in order: Drone is second in SlotType, while
    // DronSlotUnlock is the fourth of the slot unlocks.
    switch (slotType) {
    case SlotType::Gadget: return Type::GadgetSlotUnlock;
    case SlotType::Drone: return Type::DronSlotUnlock;
    case SlotType::Ram: return Type::RamSlotUnlock;
    case SlotType::Turret: return Type::TurretSlotUnlock;
    case SlotType::Bomb: return Type::BombSlotUnlock;
    }
    throw Error("Undefined slot type");
}

void CarsUpgrades::Car::AddUpdrateLevel()
{
    // A new step starts with the defaults, 100 rubies and a single none entry.
    Upgrades.emplace_back();
}

void CarsUpgrades::Car::RemoveUpdrateLevel()
{
    RemoveLastIfAny(Upgrades);
}

const CarsUpgrades::Car* CarsUpgrades::GetCarUpgrades(int id) const
{
    const Car* track = FindBy(Cars, &Car::ID, id);
    if (!track)
        LogError("ERROR! GetCarUpgrades! ID is wrong! {}", id);
    return track;
}

int CarsUpgrades::GetMaxLevelUpgrade(int id) const
{
    const Car* track = GetCarUpgrades(id);
    return track ? int(track->Upgrades.size()) : 0;
}

void CarsUpgrades::AddCar()
{
    // Growing the vector may move its elements, so a pointer from GetCarUpgrades must not be kept
    // across this call. The new entry has the ID -1, and two that keep it fail the uniqueness
    // check.
    Cars.emplace_back();
}

void CarsUpgrades::RemoveCar()
{
    RemoveLastIfAny(Cars);
}

void CarsUpgrades::Check(Faults& faults) const
{
    const CarsData& catalogue = CarsData::Instance();
    RequireUnique(faults, Cars, &Car::ID, "the car id");
    for (const CarsData::Car& car : catalogue.Cars)
        faults.Require(FindBy(Cars, &Car::ID, car.ID), source, fmt::format("car {} has no upgrades", car.ID));

    for (const Car& track : Cars) {
        const CarsData::Car* car = catalogue.FindCar(track.ID);
        // Require's result guards the dereference: a track without a catalogue entry is reported
        // and not compared, but its steps are still checked.
        if (faults.Require(car, track.source, fmt::format("there is no car {}", track.ID)))
            CheckAgainstCatalogue(faults, track, *car);
        for (const Car::Upgrade& step : track.Upgrades)
            CheckStep(faults, step);
    }
}

} // namespace brumvex
