#pragma once

#include "game/garage/CarsUpgrades.h"
#include "game/progress/CarsSection.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {

/// Where one car stands on its upgrade track. It holds only the id, so a copy never goes stale.
struct CarInfoModel {
    NESTED_ENUM(UpgradeButtons, UpgradeByResources, UpgradeByCards, UpgradeDeActive)

    int carId = 0;

    // An `Error` for an unknown car.
    const CarsData::Car& CarConfig() const;
    const CarsUpgrades::Car& CarUpgradeConfig() const;
    Progress::Cars::Car& ProgressCar() const;
    const std::string& CarName() const { return CarConfig().Name; }

    int CurrentIndexLevelUpgrade() const { return ProgressCar().ActiveLevel_Upgrade; }
    int NextIndexLevelUpgrade() const { return CurrentIndexLevelUpgrade() + 1; }
    int MaxIndexLevelUpgrade() const { return int(CarUpgradeConfig().Upgrades.size()); }
    /// Also when a save is ahead of a track that has been shortened.
    bool IsMaxUpgraded() const { return CurrentIndexLevelUpgrade() >= MaxIndexLevelUpgrade(); }

    /// An `Error` at the maximum.
    Prices NeedResourcesToUpgrade() const { return CarUpgradeConfig().GetUpgradePrices(CurrentIndexLevelUpgrade()); }
    int CurrentCards() const { return ProgressCar().UpgradeCards_Count; }
    int NeedCardsToUpgrade() const { return ProgressCar().GetCardPriceUpgrade(); }

    bool IsCanUpgradeByCards() const;
    bool IsCanUpgradeByResources() const;
    bool IsCanUpgrade() const { return IsCanUpgradeByResources() || IsCanUpgradeByCards(); }
    /// Cards come first.
    UpgradeButtons UpgradeButtonType() const;
};

} // namespace brumvex
