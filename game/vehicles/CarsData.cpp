/*
 * Answers questions about the car table: what a car's stats are at a level, which car a boss
 * holds, whose cards may drop. Lookups scan `Cars` and hand out pointers into it, so these hold
 * only while that list is left unchanged. Stats also need `CarsUpgrades`, which turns a car's
 * overall upgrade level into a level for each stat, and card drops ask the player's progress what
 * is owned. `Check` reports bad rows as faults, and some methods here rely on what it requires.
 */
#include "game/vehicles/CarsData.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/core/toolkit/TableRules.h"
#include "game/garage/CarsUpgrades.h"
#include "game/level/LevelsConfig.h"
#include "game/progress/CarsSection.h"
#include "game/services/store/Purchaser_v2.h"

namespace brumvex {

DEFINE_CONFIG(CarsData)

namespace {

using Way = CarsData::Car::CarUnlockType;

void CheckUnlocks(Faults& faults, const CarsData::Car& car)
{
    for (const auto& unlock : car.unlocks)
        RequireText(faults, car.source, unlock.unlockCaptionKey);

    // The starter has to be there from the beginning, so none of these ways to get it, nor
    // `ComingSoon`, may be set on it.
    if (car.ID == 0) {
        const bool canBeTaken = car.ComingSoon || car.IsUnlockedBy(Way::ByMap) || car.IsUnlockedBy(Way::ByWeekly) ||
                                car.IsUnlockedBy(Way::ByDailyBonus);
        faults.Require(!canBeTaken, car.source, "the starter car must not depend on an unlock");
    }
    if (car.IsUnlockedBy(Way::ByMap)) {
        // The result may be null for indices that name no level, hence the test before
        // `IsBossLevel`.
        const LevelDesign* level =
            LevelsConfig::Instance().FindLevel(car.CarLockedOn_PackIndex, car.CarLockedOn_LevelIndex);
        faults.Require(level && level->IsBossLevel(), car.source, "a ByMap car must name a boss level");
    }
    if (car.IsUnlockedBy(Way::ByReal)) {
        faults.Require(Purchaser_v2::GetTypeSKU_byCarID(car.ID) != ProductType::none, car.source,
                       "the store has no product for this car, so it cannot be ByReal");
    }
}

} // namespace

float CarStatsModel::GetStatBy(CarStats stat) const
{
    switch (stat) {
    case CarStats::Health: return hp;
    case CarStats::Turbo: return turbo;
    case CarStats::Handling: return speed;
    case CarStats::EatDamage: return damageEat;
    }
    throw Error("Undefine Car stat type");
}

// For turbo a negative difference is the improvement, since less is better there: 3 - 5 gives -2.
CarStatsModel CarStatsModel::operator-(const CarStatsModel& other) const
{
    return {hp - other.hp, turbo - other.turbo, speed - other.speed, damageEat - other.damageEat};
}

// The level counts the upgrades of this one stat, not of the whole car. With HP of 100, 120 and
// 150, level 0 gives 100, level 2 gives 150, and level 3 is an `Error`. The other getters work
// alike on their own lists.
float CarsData::Car::Get_HP(int level) const
{
    return ElementAt(HP, level, "HP level");
}

float CarsData::Car::Get_DamageEat(int level) const
{
    return ElementAt(DamageEat, level, "DamageEat level");
}

float CarsData::Car::Get_Speed(int level) const
{
    return ElementAt(Speed, level, "Speed level");
}

float CarsData::Car::Get_Turbo(int level) const
{
    return ElementAt(Turbo, level, "Turbo level");
}

float CarsData::Car::Get_Turn(int level) const
{
    return ElementAt(Turn, level, "Turn level");
}

float CarsData::Car::Get_Stabilize(int level) const
{
    return ElementAt(StabilizeMultiplier, level, "Stabilize level");
}

bool CarsData::Car::HP_LevelCorrect(int level) const
{
    return IsIndexOf(HP, level);
}

bool CarsData::Car::DamageEat_LevelCorrect(int level) const
{
    return IsIndexOf(DamageEat, level);
}

bool CarsData::Car::Speed_LevelCorrect(int level) const
{
    return IsIndexOf(Speed, level);
}

bool CarsData::Car::Turbo_LevelCorrect(int level) const
{
    return IsIndexOf(Turbo, level);
}

bool CarsData::Car::Turn_LevelCorrect(int level) const
{
    return IsIndexOf(Turn, level);
}

bool CarsData::Car::Stabilize_LevelCorrect(int level) const
{
    return IsIndexOf(StabilizeMultiplier, level);
}

std::string CarsData::Car::ShortName() const
{
    // Trimming drops the space that the removed prefix leaves: "MR DONUT" becomes "DONUT".
    return type == brumvex::Cars::MR_DONUT ? std::string(Trim(ReplaceAll(Name, "MR", ""))) : Name;
}

// Keeps the table's order, and a way listed twice appears twice.
std::vector<Way> CarsData::Car::UnlockTypes() const
{
    const auto ways = unlocks | std::views::transform(&UnlockData::type);
    return {ways.begin(), ways.end()};
}

bool CarsData::Car::IsUnlockedBy(CarUnlockType way) const
{
    return FindBy(unlocks, &UnlockData::type, way) != nullptr;
}

const CarsData::Car* CarsData::GetCarData(int id) const
{
    const Car* car = FindCar(id);
    if (!car)
        LogError("ERROR! GetCarData! ID is wrong! {}", id);
    return car;
}

const CarsData::Car* CarsData::FindCar(int id) const
{
    return FindBy(Cars, &Car::ID, id);
}

const CarsData::Car* CarsData::GetCarUnlockedByKillBoss(int pack, int level) const
{
    return Find(Cars, [&](const Car& car) {
        // The indices are 0 by default, so without the `ByMap` test a car that no boss holds would
        // match pack 0, level 0.
        return car.IsUnlockedBy(Way::ByMap) && car.CarLockedOn_PackIndex == pack && car.CarLockedOn_LevelIndex == level;
    });
}

CarStatsModel CarsData::GetCarStatsModelBy(int id, int upgradeLevel) const
{
    const CarsUpgrades::Car* track = CarsUpgrades::Instance().GetCarUpgrades(id);
    const Car* car = GetCarData(id);
    if (!track || !car)
        throw Error(fmt::format("Car {} has no stats", id));

    // The overall level is spread over the stats. If 2 of the upgrades up to `upgradeLevel` went
    // to HP, `Get_HP` reads element 2, the value after the second HP upgrade.
    const auto levelOf = [&](CarsUpgrades::Type stat) { return track->GetCountUpgradesBy(upgradeLevel, stat); };
    return {.hp = car->Get_HP(levelOf(CarsUpgrades::Type::HP)),
            .turbo = car->Get_Turbo(levelOf(CarsUpgrades::Type::Turbo)),
            .speed = car->Get_Speed(levelOf(CarsUpgrades::Type::Speed)),
            .damageEat = car->Get_DamageEat(levelOf(CarsUpgrades::Type::DamageEat))};
}

CarStatsModel CarsData::GetMaxCarStatsModelForAllCars() const
{
    const auto fullyUpgraded = [&](const Car& car) {
        return GetCarStatsModelBy(car.ID, CarsUpgrades::Instance().GetMaxLevelUpgrade(car.ID));
    };
    // Starts from a real car, not from an empty model, whose turbo of 0 would win every `std::min`
    // below.
    CarStatsModel best = fullyUpgraded(ElementAt(Cars, 0, "Car"));
    for (const Car& car : Cars) {
        const CarStatsModel stats = fullyUpgraded(car);
        // Each stat is taken separately, so the result may match no single car. Cars with turbo 4
        // and 2 give 2, the lower being the better.
        best = {.hp = std::max(best.hp, stats.hp),
                .turbo = std::min(best.turbo, stats.turbo),
                .speed = std::max(best.speed, stats.speed),
                .damageEat = std::max(best.damageEat, stats.damageEat)};
    }
    return best;
}

std::vector<int> CarsData::GetIdsCarWhichUpgradeByCard() const
{
    std::vector<int> ids;
    for (const Car& car : Cars) {
        // A car with neither flag is left out too.
        if (car.isIncludedUpgradedByCards && !car.isIncludedUpgradedByResources)
            ids.push_back(car.ID);
    }
    return ids;
}

std::vector<const CarsData::Car*> CarsData::AllCars() const
{
    return PointersTo<Car>(Cars);
}

std::vector<const CarsData::Car*> CarsData::FilterCarsCardUpgCanDropFromBox(std::vector<const Car*> cars)
{
    return KeepIf(std::move(cars), &Car::CardUpg_CanDropFromBox);
}

std::vector<const CarsData::Car*> CarsData::FilterCanDropCards(std::vector<const Car*> cars)
{
    return KeepIf(std::move(cars), [](const Car* car) { return PredictCanDropCard(*car); });
}

bool CarsData::PredictCanDropCard(const Car& car)
{
    // Without the flag, ownership does not matter and progress is not read.
    if (!car.canDropCardIfCarBayed)
        return true;
    const auto* record = Progress::cars().GetCarInfo(car.ID);
    // No record in the progress counts as not owned.
    return record && record->Buyed;
}

Sprite CarsData::GetRandomCarPreloaderIco() const
{
    const auto pictured = KeepIf(AllCars(), [](const Car* car) { return bool(car->preloaderIco); });
    // The pick needs at least one element, so an empty list has to stop here.
    if (pictured.empty())
        throw Error("List == 0");
    return Random::Pick(pictured)->preloaderIco;
}

void CarsData::Check(Faults& faults) const
{
    RequireUnique(faults, Cars, &Car::ID, "the car id");
    faults.Require(FindCar(0), source, "car 0, the starter, is missing");
    for (const int prize : {1, 9, 3}) {
        const Car* car = FindCar(prize);
        // A missing prize car has no row to point at, so the fault then names the whole table.
        faults.Require(car && car->IsUnlockedBy(Way::ByMap), car ? car->source : source,
                       fmt::format("car {} must be the prize of a boss", prize));
    }
    // A new player owns no such car yet, so at least one car must pass both the box filter and
    // `PredictCanDropCard` without being owned.
    faults.Require(Find(Cars, [](const Car& car) { return car.CardUpg_CanDropFromBox && !car.canDropCardIfCarBayed; }),
                   source, "no car's cards can drop for a new player");

    for (const Car& car : Cars) {
        RequireText(faults, car.source, car.Name);
        RequireText(faults, car.source, car.Description);
        CheckUnlocks(faults, car);
        // An empty list counts as sorted, so it is ruled out before `back()`, which needs an
        // element. In falling order the last value is the lowest, so testing it alone covers the
        // rest.
        const bool turboFalls = std::ranges::is_sorted(car.Turbo, std::greater());
        faults.Require(turboFalls && !car.Turbo.empty() && car.Turbo.back() > 0, car.source,
                       "Turbo must fall with each upgrade and stay above 0");
    }
}

} // namespace brumvex
