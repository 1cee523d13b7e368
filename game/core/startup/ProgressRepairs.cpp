/*
 * Recomputes saved values that can be derived from other records, and overwrites what disagrees.
 * Car ownership follows from map bosses, the daily bonus, the weekly line and purchases; stat
 * levels and slots follow from the upgrade level. Missing cinematic records are added and finished
 * offers removed. The car passes dereference each car's saved record, so the records must exist
 * before they run.
 */
#include "game/core/startup/ProgressRepairs.h"

#include "game/core/toolkit/GameFuncs.h"
#include "game/garage/CarsUpgrades.h"
#include "game/progress/CarsSection.h"
#include "game/progress/CinemaSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/PremiumShopSection.h"
#include "game/progress/WeeklyMissionSection.h"
#include "game/rewards/WeeklyMissionsConfig.h"
#include "game/services/store/Purchaser_v2.h"
#include "game/shop/PremiumShopConfig.h"
#include "game/vehicles/CarsData.h"

namespace brumvex::ProgressRepairs {
namespace {

using SavedCar = Progress::Cars::Car;

/// -1 if it is not on the line.
int PlaceOnWeeklyLine(int carId)
{
    const auto& line = WeeklyMissionsConfig::Instance().LastRewardsLine;
    const auto* reward = Find(line, [carId](const WeeklyMissionsConfig::Reward& entry) {
        return entry.Type == WeeklyMissions_Manager::Reward::Car && entry.RewardID == carId;
    });
    // The entry lies inside the vector, so the pointer difference is its index.
    return reward ? int(reward - line.data()) : -1;
}

/// The index never passes the last reward, so there it cannot tell whether that was taken.
bool IsWeeklyCarUndecided(int carId)
{
    // With 5 rewards, last is 4. An index of 4 may mean that the final reward is still waiting or
    // that it was taken, so a car in that place keeps whatever ownership the save has.
    const int last = int(WeeklyMissionsConfig::Instance().LastRewardsLine.size()) - 1;
    return last >= 0 && PlaceOnWeeklyLine(carId) == last && Progress::weeklyMission().WeekEndReward_Index >= last;
}

bool WasPaidFor(int carId)
{
    return std::ranges::any_of(Progress::premShop().buyedSkus, [carId](ProductType product) {
        return PurchaseHelper::TryGiveRewardCarId(product) == carId;
    });
}

// Judges ownership by one way of unlocking. Where that way can prove nothing, it hands back
// `owned` unchanged.
bool OwnedAfter(CarsData::Car::CarUnlockType way, const CarsData::Car& design, bool owned)
{
    using enum CarsData::Car::CarUnlockType;
    switch (way) {
    case ByDailyBonus: {
        constexpr int kDayOfTheCar = 7;
        const Progress::DailyBonusArr* day = Progress::game().GetProgressDailyBonusArrByDayNumber(kDayOfTheCar);
        // This way can take a car but not give one: it goes if the day's record exists and still
        // has -1, for nothing collected.
        return owned && (!day || day->LastIndexCollectedBonus != -1);
    }
    case ByWeekly: return IsWeeklyCarUndecided(design.ID) ? owned : IsReceivedCarInWeeklyMission(design.ID);
    case ByMap: {
        const auto* level = Progress::levels().GetLevel(design.CarLockedOn_PackIndex, design.CarLockedOn_LevelIndex);
        // The boss decides in both directions, giving the car or taking it. A level without a
        // record changes nothing.
        return level ? level->IsKilledBoss : owned;
    }
    default: return owned;
    }
}

void UnlockFirst(const Records<SavedCar::SlotData>& slots, int count)
{
    // With a count of 2 and four slots, the first two open and the other two close. A count of 0
    // closes them all.
    for (SavedCar::SlotData& slot : slots)
        slot.isUnlocked = count-- > 0;
}

} // namespace

void CheckValidBuyedCar_Bug()
{
    for (const CarsData::Car& design : CarsData::Instance().Cars) {
        SavedCar& car = *Progress::cars().GetCarInfo(design.ID);
        // Worked out before the loop overwrites Buyed. A purchase protects a car that is owned in
        // the save, but does not give back one that is not.
        const bool keeps = car.Buyed && WasPaidFor(design.ID);
        // Each way receives the result of the one before, so the order matters: a car given by
        // ByMap is taken again if a later ByWeekly says it was not received.
        for (const CarsData::Car::UnlockData& unlock : design.unlocks)
            car.Buyed = OwnedAfter(unlock.type, design, car.Buyed);
        // ComingSoon outranks everything, a purchase included.
        car.Buyed = (car.Buyed || keeps) && !design.ComingSoon;
    }

    int& current = Progress::game().CurrentCarId;
    // The table is asked first, so that an id it lacks does not reach the dereference. The
    // reference writes car 0 straight into the progress.
    if (!CarsData::Instance().FindCar(current) || !Progress::cars().GetCarInfo(current)->Buyed)
        current = 0;
}

void CheckValidProgress_CarsUpgrades()
{
    using enum CarsUpgrades::Type;
    for (const CarsData::Car& design : CarsData::Instance().Cars) {
        SavedCar& car = *Progress::cars().GetCarInfo(design.ID);
        const CarsUpgrades::Car* track = CarsUpgrades::Instance().GetCarUpgrades(design.ID);
        // A car without an upgrade track keeps its saved levels and slots.
        if (!track)
            continue;
        const auto count = [&](CarsUpgrades::Type type) {
            // The saved level is capped for the count but not changed: level 12 on a track of 10
            // is counted as 10.
            return track->GetCountUpgradesBy(std::min(car.ActiveLevel_Upgrade, int(track->Upgrades.size())), type);
        };

        car.HP_Level = count(HP);
        car.DamageEat_Level = count(DamageEat);
        car.Speed_Level = count(Speed);
        car.Turbo_Level = count(Turbo);
        car.Turn_Level = count(Turn);
        car.Stabilize_Level = count(Stabilize);
        UnlockFirst(car.gadgetsSlots, count(GadgetSlotUnlock));
        UnlockFirst(car.dronesSlots, count(DronSlotUnlock));
        UnlockFirst(car.turretsSlots, count(TurretSlotUnlock));
        UnlockFirst(car.ramsSlots, count(RamSlotUnlock));
        // Bomb slots do not depend on upgrades: the first is open and the others closed.
        UnlockFirst(car.bombsSlots, 1);
    }
}

void CheckValidProgress_CinematicsCount()
{
    Progress::Cinema& cinema = Progress::cinema();
    for (const auto type : GameFuncs::GetArrByEnum<CinemaConfig::CinematicNameType>()) {
        // Only missing types are added, so running this again makes no duplicates and existing
        // records keep their state.
        if (!cinema.GetCinematicByType(type))
            cinema.cinematics.push_back({.cinematicNameType = type});
    }
}

void CheckValidProgressOffers()
{
    Progress::premShop().GetProgressSpecOffers().RemoveIf([](const Progress::PremiumShop::ItemVisual_SpecOffer& offer) {
        const PremiumShopConfig::SpecOffer* design = PremiumShopConfig::Instance().GetSpecialOffer_TypeSKU(offer.type);
        // An offer that the config no longer has stays in the progress, as does one that needs no
        // last showing.
        return design && design->isNeedShowBeforeRemove && offer.isShowedBeforeRemove;
    });
}

bool IsReceivedCarInWeeklyMission(int carId)
{
    const int place = PlaceOnWeeklyLine(carId);
    // The index must be past the place: a car at place 2 is not received at index 2, but is at
    // index 3.
    return place >= 0 && place < Progress::weeklyMission().WeekEndReward_Index;
}

} // namespace brumvex::ProgressRepairs
