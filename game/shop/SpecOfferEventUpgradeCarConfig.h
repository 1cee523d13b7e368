#pragma once

#include "game/vehicles/CarsData.h"

namespace brumvex {

/// At which upgrade levels a car's pack of cards is offered.
struct SpecOfferEventUpgradeCarConfig : AbstractConfig<SpecOfferEventUpgradeCarConfig> {
    /// A remote document may replace it.
    struct Data {
        struct Car {
            Cars type = Cars::SCARAB;
            int showSpecOfferAtUpgradeLevel = 0; ///< As the player sees it, from 1
            Where source;

            FIELDS(Car, type, showSpecOfferAtUpgradeLevel)
        };

        std::vector<Car> cars;

        FIELDS(Data, cars)

        std::vector<Car> WhereBy(Cars type) const;
    };

    Data data;

    FIELDS(SpecOfferEventUpgradeCarConfig, data)

    void Check(Faults& faults) const;
};

} // namespace brumvex
