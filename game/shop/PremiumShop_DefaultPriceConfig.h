#pragma once

#include "engine/content/Checks.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/services/store/ProductType.h"

#include <deque>

namespace brumvex {

/// The prices that are shown when the store names none.
struct PremiumShop_DefaultPriceConfig : AbstractConfig<PremiumShop_DefaultPriceConfig> {
    struct DefaultPremiumItemPrice {
        ProductType type = ProductType::none;
        int tier = 1; ///< Dollars, a cent off
        Where source;

        FIELDS(DefaultPremiumItemPrice, type, tier)

        float Price() const;
        /// "USD 0.99"
        std::string StrPrice() const;
    };

    std::deque<DefaultPremiumItemPrice> defaultPremiumItemPrices;
    Where source;

    FIELDS(PremiumShop_DefaultPriceConfig, defaultPremiumItemPrices)

    /// A product without an entry gets one of tier 1.
    const DefaultPremiumItemPrice& GetDefaultPremiumItemPriceByType(ProductType type);
    void Check(Faults& faults) const;
};

} // namespace brumvex
