#pragma once

#include "engine/content/Checks.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/services/store/ProductType.h"

namespace brumvex {

/// The moments at which offers appear.
struct SpecOffersEventsToShowConfig : AbstractConfig<SpecOffersEventsToShowConfig> {
    static constexpr const char* kTableName = "SpecOffersEventsToShow_Config";
    static constexpr int NOT_NEED_CURRENT_CAR_ID = -1;

    struct StarsEvent {
        int countStars = 0;
        std::vector<ProductType> specOffers;
        Where source;

        FIELDS(StarsEvent, countStars, specOffers)
    };

    struct FailLevelsEvent {
        int countFailLevels = 0; ///< Its place in the cycle of lost runs
        int needCurrentCarId = NOT_NEED_CURRENT_CAR_ID;
        std::vector<ProductType> specOffers;
        Where source;

        FIELDS(FailLevelsEvent, countFailLevels, needCurrentCarId, specOffers)
    };

    std::vector<StarsEvent> starsEvents;
    std::vector<FailLevelsEvent> failLevelsEvents;
    std::vector<int> countPlayLevels; ///< Runs with one car after which its cards are offered
    Where source;

    FIELDS(SpecOffersEventsToShowConfig, starsEvents, failLevelsEvents, countPlayLevels)

    void Check(Faults& faults) const;
};

} // namespace brumvex
