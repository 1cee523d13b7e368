#pragma once

#include "engine/base/DateTime.h"
#include "engine/content/Fields.h"
#include "game/progress/Progress.h"
#include "game/shop/RepeatOffersConfig.h"
#include "game/shop/SpecOfferEventUpgradeCarConfig.h"

namespace brumvex {

/// The offer tables as the server last sent them, for when it cannot be reached.
struct Progress::CachedData {
    RepeatOffersConfig::Data repeatOffersConfig;
    SpecOfferEventUpgradeCarConfig::Data specOfferEventUpgradeCarConfig;

    FIELDS(CachedData, repeatOffersConfig, specOfferEventUpgradeCarConfig)
};

/// Where the cycle of repeating offers stands.
struct Progress::RepeatOffers {
    int index = 0;
    bool needWaitDelayToNext = false;
    DateTime dateTimeDelayEndToNext;

    FIELDS(RepeatOffers, index, needWaitDelayToNext, dateTimeDelayEndToNext)
};

} // namespace brumvex
