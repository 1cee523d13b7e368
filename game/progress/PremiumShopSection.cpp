/*
 * Manages the special offers that the shop shows and looks up its common items. An offer passes
 * checks on its design, earlier showings, purchases, stars and cars before it is added with its
 * dates worked out from cached timing. Expired or unsuitable offers are cleared when the list is
 * asked for, so reading it through GetProgressSpecOffers can change it. Listeners learn of
 * additions and of removals by type through events.
 */
#include "game/progress/PremiumShopSection.h"

#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/progress/CarsSection.h"
#include "game/progress/GameSection.h"
#include "game/services/store/Purchaser_v2.h"
#include "game/shop/PremiumShopConfig.h"

#include <algorithm>

namespace brumvex {
namespace {

using Shop = Progress::PremiumShop;

const PremiumShopConfig::SpecOffer* DesignOf(ProductType type)
{
    return PremiumShopConfig::Instance().GetSpecialOffer_TypeSKU(type);
}

// Passes the time still left, so the offer has rested once dateTimeToCanNextShow is reached.
bool HasRested(const Shop::ItemVisual_SpecOffer& offer)
{
    return GameFuncs::IsTimeUp(offer.dateTimeToCanNextShow - Game::timeNow());
}

bool Holds(const std::vector<ProductType>& products, ProductType type)
{
    return std::ranges::find(products, type) != products.end();
}

Shop::CommonItem* FindItem(const Records<Shop::CommonItem>& items, int id, int position)
{
    // The position is tried first, so that entries sharing an id can be told apart. A negative
    // position, or one that now holds another id, falls back to the search by id.
    Shop::CommonItem* placed = position >= 0 ? items.Seek(position) : nullptr;
    return placed && placed->ID == id ? placed : items.Find(&Shop::CommonItem::ID, id);
}

} // namespace

Shop::SpecOfferCached& Shop::GetSpecOfferCached(ProductType type)
{
    // An entry is filled once and then reused, so later changes to the tables do not reach it. If
    // the tables lack the type, the default values are stored.
    if (SpecOfferCached* cached = specOfferCacheds.Find(&SpecOfferCached::type, type))
        return *cached;

    SpecOfferCached cached{.type = type};
    if (const auto* design = DesignOf(type)) {
        cached.hourToHide = design->hourToHide;
        cached.hourToShowAgain = design->hourToShowAgain;
        cached.hourToNextCanShow = design->hourToNextCanShow;
        cached.minTimeLeftToAnimTimer = design->minTimeLeftToAnimTimer;
    }
    if (const auto* look = PremiumShopConfig::Instance().GetSpecialOfferAndVisualDataByType(type)) {
        cached.isPopular = look->isPopular;
        cached.salePercent = look->salePercent;
        cached.savedPercent = look->savedPercent;
    }
    return specOfferCacheds.push_back(cached);
}

bool Shop::IsBuyedBySku(ProductType type) const
{
    return Holds(buyedSkus, type);
}

Records<Shop::ItemVisual_SpecOffer>& Shop::GetProgressSpecOffers()
{
    TryRemoveProgressSpecOfferIfTimeUp();
    TryRemoveProgressSpecOfferIfCanShow();
    return _itemVisual_SpecOffers;
}

bool Shop::IsContainsItemVisual_SpecOffersByType(ProductType type)
{
    return GetProgressSpecOffers().Find(&ItemVisual_SpecOffer::type, type);
}

// A plain look-up that clears nothing, so it can still return an offer that GetProgressSpecOffers
// would drop.
Shop::ItemVisual_SpecOffer* Shop::GetItemVisual_SpecOfferByType(ProductType type) const
{
    return _itemVisual_SpecOffers.Find(&ItemVisual_SpecOffer::type, type);
}

bool Shop::TryAddProgressSpecOffer(ProductType type, const std::function<void(ProductType)>& onAdded)
{
    TryRemoveProgressSpecOfferIfTimeUp();
    const auto* design = DesignOf(type);
    // An offer that may not drop again is refused once it is in showedSpecOffers, even if it is no
    // longer in the visible list.
    if (!design || !Purchaser_v2::IsNeedOffer(type) || (!design->isCanDropAgain && Holds(showedSpecOffers, type)))
        return false;

    // These two skip the star, car and rest checks below, and onAdded is not called for them; the
    // event in AddSpecOffer is raised all the same.
    if (type == ProductType::Starter_Pack || type == ProductType::VIP) {
        AddSpecOffer(type, type == ProductType::VIP);
        return true;
    }
    if (!IsCanAddSpecOfferByType(type))
        return false;
    AddSpecOffer(type, false);
    if (onAdded)
        onAdded(type);
    return true;
}

void Shop::AddSpecOffer(ProductType type, bool isShowedAsNew)
{
    if (!Holds(showedSpecOffers, type))
        showedSpecOffers.push_back(type);

    const SpecOfferCached& timing = GetSpecOfferCached(type);
    const DateTime now = brumvex::Game::timeNow();
    // For an active VIP the time runs from the purchase, so the end date follows the purchase and
    // not the moment of showing.
    const DateTime start = type == ProductType::VIP && game().VIP_Active ? game().VIP_BuyTime : now;
    // With 24 hours to hide, 60 minutes for the timer and 48 hours of rest, the offer turns off at
    // hour 24, the timer animation starts at hour 23 and the next showing may come at hour 72.
    // Only dateTimeToShowAgain counts from now instead of from the start.
    const DateTime end = start.AddHours(timing.hourToHide);
    _itemVisual_SpecOffers.push_back({.type = type,
                                      .dateTimeTurnOff = end,
                                      .dateTimeToShowAgain = now.AddHours(timing.hourToShowAgain),
                                      .dateTimeToAnimTimer = end.AddMinutes(-timing.minTimeLeftToAnimTimer),
                                      .dateTimeToCanNextShow = end.AddHours(timing.hourToNextCanShow),
                                      .isShowedAsNewSpecOffer = isShowedAsNew});
    // Raised after the offer is in the list, so a listener can already find it there.
    onAddedSpecOffer.Raise(type);
}

bool Shop::IsCanAddSpecOfferByType(ProductType type)
{
    if (type == ProductType::VIP || (Purchaser_v2::IsNonConsumable(type) && IsBuyedBySku(type)))
        return false;
    if (game().AllStars() < GameConstants::Instance().needStarsToCanShowSpecOffers || !IsCanShowSpecOfferByType(type))
        return false;

    if (const ItemVisual_SpecOffer* visible = GetItemVisual_SpecOfferByType(type)) {
        if (!HasRested(*visible))
            return false;
        // Makes room for the new showing, so a call that returns true may have removed the old
        // offer and raised onRemoved.
        RemoveProgressSpecOfferByType(type);
    }
    return true;
}

bool Shop::IsCanShowSpecOfferByType(ProductType type)
{
    const auto* design = DesignOf(type);
    if (!design)
        return false;
    const Cars::Car* car = cars().List.Find(&Cars::Car::ID, design->carId);
    // Holds back an offer for a car the player already owns. An id without a car record does not
    // block the offer.
    return !car || !car->Buyed;
}

void Shop::TryRemoveProgressSpecOfferIfTimeUp()
{
    _itemVisual_SpecOffers.RemoveIf([](const ItemVisual_SpecOffer& offer) {
        const auto* design = DesignOf(offer.type);
        // An offer that must be shown before removal waits for that flag, whatever the time.
        // Others stay past their turn-off date until the rest is over, because the entry itself
        // carries the rest period.
        return !design || (design->isNeedShowBeforeRemove ? offer.isShowedBeforeRemove : HasRested(offer));
    });
}

void Shop::TryRemoveProgressSpecOfferIfCanShow()
{
    _itemVisual_SpecOffers.RemoveIf(
        [](const ItemVisual_SpecOffer& offer) { return !IsCanShowSpecOfferByType(offer.type); });
}

void Shop::RemoveProgressSpecOfferByType(ProductType type)
{
    if (const ItemVisual_SpecOffer* visible = GetItemVisual_SpecOfferByType(type))
        _itemVisual_SpecOffers.Remove(*visible);
    // The type is raised whether or not an offer was found.
    onRemoved.Raise(type);
}

Shop::CommonItem* Shop::GetResources_CommonByIDAndPositionInShop(int id, int position) const
{
    return FindItem(Resources_CommonItems, id, position);
}

Shop::CommonItem* Shop::GetResources_CommonByID(int id) const
{
    return Resources_CommonItems.Find(&CommonItem::ID, id);
}

Shop::CommonItem* Shop::GetCard_CommonByIDAndPositionInShop(int id, int position) const
{
    return FindItem(Cards_CommonItems, id, position);
}

Shop::CommonItem* Shop::GetCard_CommonByID(int id) const
{
    return Cards_CommonItems.Find(&CommonItem::ID, id);
}

Records<Shop::CommonItem> Shop::GenerateListCommonItemByListIds(const std::vector<int>& ids)
{
    Records<CommonItem> items;
    // Keeps order and repeats: the ids 4, 4 and 7 give three items, and the position tells the two
    // 4s apart.
    for (const int id : ids)
        items.push_back({.ID = id});
    return items;
}

} // namespace brumvex
