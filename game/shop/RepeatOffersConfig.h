#pragma once

#include "engine/content/Checks.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/services/store/ProductType.h"

namespace brumvex {

/// The cycle of offers of which the shop always holds one.
struct RepeatOffersConfig : AbstractConfig<RepeatOffersConfig> {
    /// A remote document may replace this part.
    struct Data {
        struct Item {
            ProductType type = ProductType::none;
            int minutesDelayToNext = 0; ///< The pause after it has left the shop
            Where source;

            FIELDS(Item, type, minutesDelayToNext)
        };

        std::vector<Item> items;

        FIELDS(Data, items)
    };

    int minStarsToStart = 6;
    ProductType activeAfterHide = ProductType::none; ///< The cycle waits until this offer is gone
    Data data;
    Where source;

    FIELDS(RepeatOffersConfig, minStarsToStart, activeAfterHide, data)

    void Check(Faults& faults) const;
};

} // namespace brumvex
