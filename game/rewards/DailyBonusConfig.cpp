/*
 * Looks up what a day of the calendar gives and checks the calendar against the cars, equipment
 * designs and tiers it refers to. The lookups all go through GetBonusDayArrByDayNumber(), which
 * throws for a day that does not exist. Check() reports each bonus by itself first, and only then
 * compares the seventh day with the cars that the calendar unlocks.
 */
#include "game/rewards/DailyBonusConfig.h"

#include "game/core/config/TiersConfig.h"
#include "game/core/toolkit/DefineConfig.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/progress/LevelsSection.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {

DEFINE_CONFIG(DailyBonusConfig)

namespace {

using Bonus = DailyBonusConfig::DailyBonusByDayArr::DailyBonusByDay;

/// The start-up takes a daily-bonus car away again unless this day has been collected.
constexpr int kDayOfTheCar = 7;

void CheckBonus(const Bonus& bonus, Faults& faults)
{
    using enum DailyBonusType;
    const DailyBonusType type = bonus.BonusType;
    faults.Require(bonus.Count > 0, bonus.source, "Count must be above 0");

    if (type == Car || type == TicketUpgrade_Car) {
        faults.Require(CarsData::Instance().FindCar(bonus.Id), bonus.source, "Id names no car");
    } else if (const auto kind = EnumFromName<EquipmentType>(EnumName(type))) {
        // Equipment is recognised by a name that both enums share, not by number. A new equipment
        // bonus must be spelled the same in both, or it falls through to the icon check below.
        faults.Require(EquipmentsManager::GetAbstractEquipmentBy(*kind, bonus.Id), bonus.source, "Id names no design");
        faults.Require(bonus.tier >= 1 && bonus.tier <= TiersConfig::Instance().MaxTier(), bonus.source,
                       "equipment needs a tier between 1 and the highest");
    } else if (type < GiftBox_Golden || type > GiftBox_Rocket) {
        // Gift boxes are the one group left that needs nothing more than a Count.
        faults.Require(bool(bonus.Ico), bonus.source, "resources and keys need an Ico");
    }
}

} // namespace

const DailyBonusConfig::DailyBonusByDayArr& DailyBonusConfig::GetBonusDayArrByDayNumber(int dayNumber) const
{
    if (!HasDay(dayNumber))
        throw Error(fmt::format("The daily bonus has no day {}", dayNumber));
    // Days count from 1 and positions from 0, so day 7 is entry 6.
    return DailyBonusesList[dayNumber - 1];
}

int DailyBonusConfig::LastIndexOfDay(int dayNumber) const
{
    return int(GetBonusDayArrByDayNumber(dayNumber).ListProgressiveDailyBonuses.size()) - 1;
}

const Bonus& DailyBonusConfig::GetBonusByDayNumber(int dayNumber) const
{
    const std::vector<Bonus>& bonuses = GetBonusDayArrByDayNumber(dayNumber).ListProgressiveDailyBonuses;
    // The position comes from the player's progress; at() throws if this day's list is shorter
    // than that.
    return bonuses.at(Progress::Levels::GetCurIndextDailyBonusByDay(dayNumber));
}

void DailyBonusConfig::Check(Faults& faults) const
{
    bool isComplete = faults.Require(HasDay(kDayOfTheCar), source, "the calendar needs at least seven days");
    for (const DailyBonusByDayArr& day : DailyBonusesList) {
        // The &= evaluates its right side even after a failure, so every empty day is reported,
        // not just the first.
        isComplete &= faults.Require(!day.ListProgressiveDailyBonuses.empty(), day.source, "a day needs a bonus");
        for (const Bonus& bonus : day.ListProgressiveDailyBonuses)
            CheckBonus(bonus, faults);
    }
    // Past this point day 7 must exist and have a bonus: the lookup would throw without the day,
    // and front() on an empty list is undefined.
    if (!isComplete)
        return;

    const Bonus& prize = GetBonusDayArrByDayNumber(kDayOfTheCar).ListProgressiveDailyBonuses.front();
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        if (car.IsUnlockedBy(CarsData::Car::CarUnlockType::ByDailyBonus)) {
            // The prize is a single bonus, so if cars 4 and 9 were both ByDailyBonus, at least one
            // of them would be reported.
            faults.Require(prize.BonusType == DailyBonusType::Car && prize.Id == car.ID, prize.source,
                           fmt::format("car {} is ByDailyBonus, so it must be the first bonus of day 7", car.ID));
        }
    }
}

} // namespace brumvex
