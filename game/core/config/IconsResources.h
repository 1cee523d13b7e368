#pragma once

#include "engine/render/Sprite.h"
#include "game/rewards/DailyBonusType.h"
#include "game/shop/PremiumShopConfig.h"

namespace brumvex {

class Faults;

/// The icons of the kinds of daily bonus.
struct IconsResources : AbstractConfig<IconsResources> {
    static constexpr const char* kTableName = "IconsResources_Config";

    struct Ico {
        DailyBonusType Type = DailyBonusType::Ruby;
        Sprite Icon;

        FIELDS(Ico, Type, Icon)
    };

    std::vector<Ico> Icons;
    Where source;

    FIELDS(IconsResources, Icons)

    /// Every kind needs an icon.
    void Check(Faults& faults) const;

    /// The first icon, with a logged error, for a kind without one.
    const Sprite& GetIco(DailyBonusType type) const;
    /// `none` looks like rubies.
    const Sprite& GetIco(PremiumShopConfig::ResourcesTypes type) const;
};

/// The icons of the ranks.
struct RanksData : AbstractConfig<RanksData> {
    static constexpr const char* kTableName = "RanksData_Config";

    std::vector<Sprite> ranksIco;

    FIELDS(RanksData, ranksIco)
};

} // namespace brumvex
