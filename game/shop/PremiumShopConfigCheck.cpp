// The rules that keep the shop from showing what does not exist, or taking money for nothing.

#include "game/garage/equipment/EquipmentsManager.h"
#include "game/services/store/Purchaser_v2.h"
#include "game/shop/PremiumShopConfig.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {
namespace {

using Shop = PremiumShopConfig;
using SpecOffer = Shop::SpecOffer;

void RequireCar(Faults& faults, const Where& where, int id)
{
    faults.Require(CarsData::Instance().FindCar(id), where, fmt::format("there is no car {}", id));
}

// A template because the lists have different row types, all derived from `ResourceLocal`.
template <class List>
void CheckResources(Faults& faults, const Shop& shop, const List& list, std::string_view name)
{
    // An empty list has no row to point at, so the fault is placed at the table itself.
    faults.Require(!list.empty(), shop.source, fmt::format("{} is empty", name));
    // Rows are read through their base type, so prices and products are not looked at here.
    for (const Shop::ResourceLocal& item : list)
        faults.Require(item.Type != Shop::ResourcesTypes::none && item.Quantity > 0, item.source, "it gives nothing");
}

// Checks both ways: each card must belong to a known car, and each car that is upgraded by
// resources must have a card.
template <class List>
void CheckCards(Faults& faults, const Shop& shop, const List& list, std::string_view name)
{
    for (const Shop::Card& card : list)
        RequireCar(faults, card.source, card.CarId);

    // Becomes true once a card is found whose car need not be owned before its cards drop.
    bool anyForNewPlayer = false;
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        const bool hasCard = FindBy(list, &Shop::Card::CarId, car.ID) != nullptr;
        // A car that is not upgraded by resources may go without a card.
        faults.Require(hasCard || !car.isIncludedUpgradedByResources, shop.source,
                       fmt::format("{} has no card for car {}", name, car.ID));
        anyForNewPlayer |= hasCard && !car.canDropCardIfCarBayed;
    }
    // This also catches an empty list, since then no car has a card and the flag stays false.
    faults.Require(anyForNewPlayer, shop.source, fmt::format("{} has no card that drops for a new player", name));
}

/// Whether the entry is there from which the product is granted.
bool IsGranted(const Shop& shop, ProductType product)
{
    // Keys have no list of their own, just a count for each of the two products, so the count
    // itself must be above 0.
    if (product == ProductType::Key_Gold)
        return shop.GoldKey > 0;
    if (product == ProductType::Key_Silver)
        return shop.SilverKey > 0;
    // The car that the store code ties to the product must be the one in the table: if the code
    // says 4 and the row says 5, the product does not count as granted. -1 means that the product
    // is no car, and the search goes on.
    if (const int carId = Purchaser_v2::GetCarIdByTypeSKU(product); carId != -1) {
        const Shop::Car* car = shop.GetCar_Premium_TypeSKU(product);
        return car && car->ID == carId;
    }
    // The last lookup also accepts a cheaper twin, which has no row of its own among the offers.
    return shop.GetResourceRuby_Premium_TypeSKU(product) || shop.GetResource_Premium_TypeSKU(product) ||
           shop.GetCard_Premium_TypeSKU(product) || shop.GetEquip_Premium_TypeSKU(product) ||
           shop.GetSpecialOfferByTypeSKUOrDiscount(product);
}

bool HasDesign(const Shop::Equipment& item)
{
    using enum Gadgets_GetInfos::Types;
    // The order matters: `EquipmentType()` throws for `none` and `Cars`, so both are ruled out
    // before it is called.
    return item.Type != none && item.Type != Cars && EquipmentsManager::HasDesign({item.EquipmentType(), item.ID, 1});
}

/// Only the product's own entry is granted, so the item that is lent must be that one.
bool SellsWhatItLends(const Shop& shop, const SpecOffer& offer)
{
    const Shop::Equipment* sold = shop.GetEquip_Premium_TypeSKU(offer.TypeSku);
    // Just the first lent item is compared with the one on sale.
    const EquipmentData* lent = TryGetFirst(offer.equipmentsRewards);
    // `HasDesign(*sold)` has to come before `sold->EquipmentType()`, which would throw for a row
    // with a bad family.
    return sold && lent && HasDesign(*sold) && sold->EquipmentType() == lent->type && sold->ID == lent->id &&
           EquipmentsManager::HasDesign(*lent);
}

void CheckOffer(Faults& faults, const Shop& shop, const SpecOffer& offer)
{
    const auto require = [&](bool rule, std::string_view message) { faults.Require(rule, offer.source, message); };

    RequireText(faults, offer.source, offer.packCaptionNameKey);
    // -1 means that the offer has no such car, which is fine here; the switch below demands one
    // for the kinds that need it.
    for (const int carId : {offer.carId, offer.cardCarId}) {
        if (carId != -1)
            RequireCar(faults, offer.source, carId);
    }
    const auto* visual = shop.GetSpecialOfferAndVisualDataByType(offer.TypeSku);
    require(visual, "the offer has no entry in specialOfferVisualInPremiumShop");
    // A missing entry is already reported above, so it passes here. A `salePercent` of 20 without
    // a twin is a fault, while 0 needs no twin.
    require(!visual || visual->salePercent <= 0 || offer.typeSkuDiscount != ProductType::none,
            "an offer on sale needs a cheaper twin");

    // Kinds that are not listed have no rules beyond the common ones above.
    switch (offer.specOfferType) {
    case SpecOffer::Type::CarPack: require(offer.cardCarId != -1, "a CarPack needs a cardCarId"); break;
    case SpecOffer::Type::PremiumCarPack:
        require(offer.carId != -1 && offer.cardCarId != -1, "a PremiumCarPack needs a carId and a cardCarId");
        break;
    case SpecOffer::Type::VIP:
        // For VIP this is the length of the membership: 72 passes as three days, while 36 and 0
        // fail.
        require(offer.hourToHide > 0 && offer.hourToHide % 24 == 0, "hourToHide must be whole days of VIP");
        break;
    case SpecOffer::Type::StarterPack:
        // `isCanDropAgain` is true by default, so the row has to turn it off explicitly.
        require(!offer.isCanDropAgain, "the starter pack must not drop again, or it is listed twice");
        break;
    case SpecOffer::Type::RoadRepair: require(offer.unlockBlockedId != -1, "a repair needs an unlockBlockedId"); break;
    case SpecOffer::Type::EquipmentLevelTry:
        require(SellsWhatItLends(shop, offer), "the item on trial must be the product's entry in EquipmentsPremium");
        // A trial also needs a lost-level event that names it, which the check of
        // `SpecOffersEventsToShowConfig` covers.
        require(shop.FindEquipmentTryAtLevelBySKU(offer.TypeSku), "the offer has no entry in equipmentTryAtLevels");
        break;
    default: break;
    }
}

} // namespace

// Also reads the car table and the equipment designs, so both must be available when this runs.
void Shop::Check(Faults& faults) const
{
    CheckResources(faults, *this, ResourcesCommon, "ResourcesCommon");
    CheckResources(faults, *this, ResourcesForVideo, "ResourcesForVideo");
    CheckResources(faults, *this, RubyForVideo, "RubyForVideo");
    CheckResources(faults, *this, ResourcesPremium, "ResourcesPremium");
    CheckResources(faults, *this, ResourcesRubyPremium, "ResourcesRubyPremium");
    // Each card list has to meet the rules by itself; a card in one does not make up for a gap in
    // the other.
    CheckCards(faults, *this, CardsCommon, "CardsCommon");
    CheckCards(faults, *this, CardsPremium, "CardsPremium");
    for (const Equipment& item : EquipmentsPremium)
        faults.Require(HasDesign(item), item.source, "there is no such design");

    // Lookups by product return the first match, so a second offer for the same product would
    // never be found.
    RequireUnique(faults, SpecialOffers, &SpecOffer::TypeSku, "the offer");
    for (const SpecOffer& offer : SpecialOffers)
        CheckOffer(faults, *this, offer);
    // Walks the enum and not the tables, so a product that was added without any row is caught
    // too. `none` is skipped before `IsGranted`, where it would match an offer without a twin.
    for (const ProductType product : EnumValues<ProductType>()) {
        faults.Require(product == ProductType::none || IsGranted(*this, product), source,
                       fmt::format("buying {} would give nothing", EnumName(product)));
    }
}

} // namespace brumvex
