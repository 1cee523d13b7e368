/*
 * Answers questions about the shop's tables by position, by product, by car or road block, or by
 * random draw. The lookups hand out references and pointers into the table's own lists, so these
 * hold only while the lists stay unchanged. Searches by product look at one list each, so a caller
 * that does not know a product's kind has to try several. The offer filters take and return lists
 * of pointers, which lets them be chained, starting from `AllSpecOffers`. Card quantities and drop
 * predictions also depend on car data from outside the table.
 */
#include "game/shop/PremiumShopConfig.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/core/toolkit/TableRules.h"
#include "game/garage/CarInfoModel.h"

namespace brumvex {

DEFINE_CONFIG(PremiumShopConfig)

using Shop = PremiumShopConfig;

// `none` and `Cars` are turned away before the conversion. The shop's check tests for the same two
// values first, so that a bad row becomes a fault there and not an exception.
EquipmentType Shop::Equipment::EquipmentType() const
{
    if (Type == Gadgets_GetInfos::Types::none || Type == Gadgets_GetInfos::Types::Cars)
        throw Error("Undefined Type");
    return Gadgets_GetInfos::Convert(Type);
}

// With 5 upgrades to pay for and a card level of 2, this gives 5 * (2 + 3) = 25, the sum of 3, 4,
// 5, 6 and 7. For other counts it is an estimate. It is worked out from the car's current progress
// at each call, so the number can change after an upgrade.
int Shop::SpecOffer::CardCarQuantity() const
{
    // Each card upgrade costs one card more than the last, so this is the mean price of the next five.
    return cardsForCountUprades * (CarInfoModel{cardCarId}.ProgressCar().UpgradeCards_Level + 3);
}

// Hands out a copy, so changing the result leaves the table as it is.
std::optional<EquipmentData> Shop::SpecOffer::TryFindRewardEquipmentByType(EquipmentType equipmentType) const
{
    const EquipmentData* found = FindBy(equipmentsRewards, &EquipmentData::type, equipmentType);
    return found ? std::optional(*found) : std::nullopt;
}

const Shop::ResourceCommon& Shop::GetResource_Common(int index) const
{
    return ElementAt(ResourcesCommon, index, "ResourcesCommon");
}

const Shop::ResourcePremium& Shop::GetResource_Premium(int index) const
{
    return ElementAt(ResourcesPremium, index, "ResourcesPremium");
}

// Rows have the same type as in `ResourcesPremium`, but positions are counted separately: index 0
// here is a different row from index 0 there.
const Shop::ResourcePremium& Shop::GetResourceRuby_Premium(int index) const
{
    return ElementAt(ResourcesRubyPremium, index, "ResourcesRubyPremium");
}

const Shop::CardCommon& Shop::GetCard_Common(int index) const
{
    return ElementAt(CardsCommon, index, "CardsCommon");
}

const Shop::CardPremium& Shop::GetCard_Premium(int index) const
{
    return ElementAt(CardsPremium, index, "CardsPremium");
}

const Shop::Car& Shop::GetCar_Premium(int index) const
{
    return ElementAt(CarsPremium, index, "CarsPremium");
}

const Shop::Equipment& Shop::GetEquip_Premium(int index) const
{
    return ElementAt(EquipmentsPremium, index, "EquipmentsPremium");
}

const Shop::ResourcePremium* Shop::GetResource_Premium_TypeSKU(ProductType product) const
{
    return FindBy(ResourcesPremium, &ResourcePremium::TypeSku, product);
}

const Shop::ResourcePremium* Shop::GetResourceRuby_Premium_TypeSKU(ProductType product) const
{
    return FindBy(ResourcesRubyPremium, &ResourcePremium::TypeSku, product);
}

const Shop::CardPremium* Shop::GetCard_Premium_TypeSKU(ProductType product) const
{
    return FindBy(CardsPremium, &CardPremium::TypeSku, product);
}

const Shop::Car* Shop::GetCar_Premium_TypeSKU(ProductType product) const
{
    return FindBy(CarsPremium, &Car::TypeSku, product);
}

const Shop::Equipment* Shop::GetEquip_Premium_TypeSKU(ProductType product) const
{
    return FindBy(EquipmentsPremium, &Equipment::TypeSku, product);
}

// Takes the car's ID, not a position in the list as `GetCard_Common` does.
const Shop::CardCommon* Shop::GetCardCommonById(int carId) const
{
    return FindBy(CardsCommon, &CardCommon::CarId, carId);
}

const Shop::CardPremium* Shop::GetCardPremById(int carId) const
{
    return FindBy(CardsPremium, &CardPremium::CarId, carId);
}

// Matches the full-price product only. Its cheaper twin is found by
// `GetSpecOfferByTypeSkuDiscount`, and either one by `GetSpecialOfferByTypeSKUOrDiscount`.
const Shop::SpecOffer* Shop::GetSpecialOffer_TypeSKU(ProductType product) const
{
    return FindBy(SpecialOffers, &SpecOffer::TypeSku, product);
}

// Pass a real product: `none` would match the first offer that has no twin.
const Shop::SpecOffer* Shop::GetSpecOfferByTypeSkuDiscount(ProductType product) const
{
    return FindBy(SpecialOffers, &SpecOffer::typeSkuDiscount, product);
}

// Looks at offers of every kind, so a CarPack and a PremiumCarPack for the same car compete and
// the earlier row wins. Use the filters below when the kind matters. An ID of -1 matches the first
// offer without cards.
const Shop::SpecOffer* Shop::GetSpecOfferByReward_CardCarID(int carId) const
{
    return FindBy(SpecialOffers, &SpecOffer::cardCarId, carId);
}

// -1 marks an offer that repairs nothing, so it is not a block to search for.
const Shop::SpecOffer* Shop::GetSpecialOfferByUnlockedBlockerId(int blockId) const
{
    return FindBy(SpecialOffers, &SpecOffer::unlockBlockedId, blockId);
}

// Despite its name, `specOfferType` in this list holds a product, not a kind of offer.
const Shop::SpecialOfferAndVisualData* Shop::GetSpecialOfferAndVisualDataByType(ProductType product) const
{
    return FindBy(specialOfferVisualInPremiumShop, &SpecialOfferAndVisualData::specOfferType, product);
}

const Shop::EquipmentTryAtLevel* Shop::FindEquipmentTryAtLevelBySKU(ProductType product) const
{
    return FindBy(equipmentTryAtLevels, &EquipmentTryAtLevel::type, product);
}

// Both must match: the same ID in another family is a different item.
const Shop::Equipment* Shop::GetEquip_Premium_byType_ID(Gadgets_GetInfos::Types family, int id) const
{
    return Find(EquipmentsPremium, [=](const Equipment& item) { return item.Type == family && item.ID == id; });
}

// `none` would match any offer without a twin, so callers must rule it out first, as the shop's
// check does.
const Shop::SpecOffer* Shop::GetSpecialOfferByTypeSKUOrDiscount(ProductType product) const
{
    return Find(SpecialOffers,
                [=](const SpecOffer& offer) { return offer.TypeSku == product || offer.typeSkuDiscount == product; });
}

Shop::SpecOfferList Shop::AllSpecOffers() const
{
    return PointersTo<SpecOffer>(SpecialOffers);
}

// The list is taken by value and moved along, so a filter never alters the caller's copy or the
// table.
Shop::SpecOfferList Shop::FilterSpecOffersBySpecOfferType(SpecOfferList offers, SpecOffer::Type kind)
{
    return KeepIf(std::move(offers), [=](const SpecOffer* offer) { return offer->specOfferType == kind; });
}

Shop::SpecOfferList Shop::FilterSpecOffersByRewardCardCarId(SpecOfferList offers, int carId)
{
    return KeepIf(std::move(offers), [=](const SpecOffer* offer) { return offer->cardCarId == carId; });
}

// A card whose car is unknown counts as one that cannot drop; it is no error.
bool Shop::PredictCanDropCard(const Card& card)
{
    const CarsData::Car* car = CarsData::Instance().FindCar(card.CarId);
    return car && CarsData::PredictCanDropCard(*car);
}

std::vector<const Shop::Card*> Shop::FilterCanDropCards(std::vector<const Card*> cards)
{
    return KeepIf(std::move(cards), [](const Card* card) { return PredictCanDropCard(*card); });
}

// Needs a list with something in it; the shop's check reports `ResourcesForVideo` and
// `RubyForVideo` when empty.
const Shop::ResourceLocal& Shop::GetRandomResource_Video() const
{
    return Random::Pick(ResourcesForVideo);
}

const Shop::ResourceLocal& Shop::GetRandomRuby_Video() const
{
    return Random::Pick(RubyForVideo);
}

} // namespace brumvex
