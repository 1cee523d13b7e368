/*
 * Looks up the car's catalogue entry, upgrade track and saved progress by id on each call, and
 * derives from them how its next step can be paid.
 */
#include "game/garage/CarInfoModel.h"

namespace brumvex {
namespace {

template <class T>
T& Required(T* record, int carId)
{
    // Turning null into an Error here lets the accessors return references.
    if (!record)
        throw Error(fmt::format("There is no car {}", carId));
    return *record;
}

} // namespace

const CarsData::Car& CarInfoModel::CarConfig() const
{
    return Required(CarsData::Instance().GetCarData(carId), carId);
}

const CarsUpgrades::Car& CarInfoModel::CarUpgradeConfig() const
{
    return Required(CarsUpgrades::Instance().GetCarUpgrades(carId), carId);
}

Progress::Cars::Car& CarInfoModel::ProgressCar() const
{
    return Required(Progress::cars().GetCarInfo(carId), carId);
}

bool CarInfoModel::IsCanUpgradeByCards() const
{
    return !IsMaxUpgraded() && CarConfig().isIncludedUpgradedByCards && ProgressCar().IsCanUpgradeByCards();
}

bool CarInfoModel::IsCanUpgradeByResources() const
{
    // The maximum is ruled out first because the price lookup throws past the last step: on a
    // track of 5 steps, level 5 has no step to price.
    return !IsMaxUpgraded() && CarConfig().isIncludedUpgradedByResources &&
           CarUpgradeConfig().IsEnoughResources(CurrentIndexLevelUpgrade());
}

CarInfoModel::UpgradeButtons CarInfoModel::UpgradeButtonType() const
{
    if (IsCanUpgradeByCards())
        return UpgradeButtons::UpgradeByCards;
    return IsCanUpgradeByResources() ? UpgradeButtons::UpgradeByResources : UpgradeButtons::UpgradeDeActive;
}

} // namespace brumvex
