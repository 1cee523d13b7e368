// The three tables that say when special offers appear.

#include "game/core/toolkit/DefineConfig.h"
#include "game/core/toolkit/TableRules.h"
#include "game/shop/PremiumShopConfig.h"
#include "game/shop/RepeatOffersConfig.h"
#include "game/shop/SpecOfferEventUpgradeCarConfig.h"
#include "game/shop/SpecOffersEventsToShowConfig.h"

namespace brumvex {

DEFINE_CONFIG(RepeatOffersConfig)
DEFINE_CONFIG(SpecOfferEventUpgradeCarConfig)
DEFINE_CONFIG(SpecOffersEventsToShowConfig)

namespace {

using SpecOffer = PremiumShopConfig::SpecOffer;

/// The product's offer, which must be one that comes and goes. Null if there is none.
const SpecOffer* RequireTimedOffer(Faults& faults, const Where& where, ProductType product)
{
    // The offer and its visual entry sit in separate lists of the shop table, both keyed by the
    // product.
    const PremiumShopConfig& shop = PremiumShopConfig::Instance();
    const SpecOffer* offer = shop.GetSpecialOffer_TypeSKU(product);
    if (!faults.Require(offer, where, fmt::format("{} has no special offer", EnumName(product))))
        return nullptr;

    const auto* visual = shop.GetSpecialOfferAndVisualDataByType(product);
    // A product without a visual entry does not count as `Always` here; the shop's own check
    // reports the missing entry.
    const bool always =
        visual && visual->typeVisual == PremiumShopConfig::SpecialOfferAndVisualData::TypeVisual::Always;
    // An `hourToHide` of 0 means no time limit, so such an offer would never go. The offer is
    // returned even when this rule fails, so the caller can still test its other fields.
    faults.Require(offer->hourToHide > 0 && !always, where,
                   fmt::format("{} must be listed ByEvent and have an hourToHide", EnumName(product)));
    return offer;
}

} // namespace

void RepeatOffersConfig::Check(Faults& faults) const
{
    // `none` is allowed here; any other product must have a timed offer.
    if (activeAfterHide != ProductType::none)
        RequireTimedOffer(faults, source, activeAfterHide);
    for (const Data::Item& item : data.items) {
        const SpecOffer* offer = RequireTimedOffer(faults, item.source, item.type);
        // `!offer` comes first because a missing offer is already reported and must not be
        // dereferenced.
        faults.Require(!offer || offer->isCanDropAgain, item.source,
                       "an offer that cannot come again would stall the cycle");
    }
}

auto SpecOfferEventUpgradeCarConfig::Data::WhereBy(Cars type) const -> std::vector<Car>
{
    return KeepIf(cars, [=](const Car& car) { return car.type == type; });
}

void SpecOfferEventUpgradeCarConfig::Check(Faults& faults) const
{
    // Narrowed to CarPack before the search by car, since a PremiumCarPack carries a `cardCarId`
    // too and could be found instead.
    const auto cardPacks = PremiumShopConfig::FilterSpecOffersBySpecOfferType(
        PremiumShopConfig::Instance().AllSpecOffers(), SpecOffer::Type::CarPack);
    for (const Data::Car& entry : data.cars) {
        // The entry names its car by enum but offers hold the numeric ID, so the car's row
        // translates. If there is no such row, `pack` stays null and the one fault below covers
        // both cases.
        const CarsData::Car* car = FindBy(CarsData::Instance().Cars, &CarsData::Car::type, entry.type);
        // The list holds pointers, so this is a pointer to a pointer, hence `(*pack)->` below.
        const auto* pack = car ? FindBy(cardPacks, &SpecOffer::cardCarId, car->ID) : nullptr;
        if (faults.Require(pack, entry.source, fmt::format("{} has no CarPack offer", EnumName(entry.type))))
            RequireTimedOffer(faults, entry.source, (*pack)->TypeSku);
    }
}

void SpecOffersEventsToShowConfig::Check(Faults& faults) const
{
    // The `auto` parameter lets one lambda walk both event lists.
    const auto checkEvents = [&](const auto& events) {
        for (const auto& event : events) {
            for (const ProductType product : event.specOffers)
                RequireTimedOffer(faults, event.source, product);
        }
    };
    checkEvents(starsEvents);
    checkEvents(failLevelsEvents);

    // This goes the other way, from the shop to the events: an EquipmentLevelTry offer must be
    // named by at least one lost-level event, and being named in `starsEvents` does not count.
    // Offers of other kinds pass at the first condition.
    for (const SpecOffer& offer : PremiumShopConfig::Instance().SpecialOffers) {
        const auto namesIt = [&](const FailLevelsEvent& event) {
            return IndexOf(event.specOffers, offer.TypeSku) >= 0;
        };
        faults.Require(offer.specOfferType != SpecOffer::Type::EquipmentLevelTry || Find(failLevelsEvents, namesIt),
                       source, fmt::format("no lost level offers {} for a try", EnumName(offer.TypeSku)));
    }
}

} // namespace brumvex
