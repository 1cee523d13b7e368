#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/content/Fields.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"
#include "game/services/store/ProductType.h"

#include <functional>
#include <vector>

namespace brumvex {

/// What the shop has on its shelves, what was bought, and the special offers with their timers. All times are on the
/// game clock. Look-ups give null if they find nothing.
struct Progress::PremiumShop {
    struct CommonItem {
        int ID = 0; ///< Its position in the shop table's list
        bool Buyed = false;

        FIELDS(CommonItem, ID, Buyed)
    };

    /// The settings of one offer: first the table's, then whatever the server says.
    struct SpecOfferCached {
        ProductType type{};
        bool isPopular = false;
        float salePercent = 0;
        float savedPercent = 0;
        int hourToHide = 0;             ///< From its appearance to its end
        int hourToShowAgain = 0;        ///< From its appearance to a second presentation; none if 0 or less
        int minTimeLeftToAnimTimer = 0; ///< Minutes before its end from which the timer pulses
        int hourToNextCanShow = 0;      ///< From its end until it may be offered again

        FIELDS(SpecOfferCached, type, isPopular, salePercent, savedPercent, hourToHide, hourToShowAgain,
               minTimeLeftToAnimTimer, hourToNextCanShow)
    };

    /// Offers that appear when a count is reached.
    struct SpecOfferEventCached {
        NESTED_ENUM(TypeSpecOfferEvent, Stars, FailLevels)

        TypeSpecOfferEvent type = TypeSpecOfferEvent::Stars;
        int targetVal = 0;
        int needCurrentCarId = -1; ///< For `FailLevels`; -1 for any car
        std::vector<ProductType> specOffers;

        FIELDS(SpecOfferEventCached, type, targetVal, needCurrentCarId, specOffers)
    };

    /// An offer that the player can see.
    struct ItemVisual_SpecOffer {
        ProductType type = ProductType::none;
        DateTime dateTimeTurnOff;
        DateTime dateTimeToShowAgain;
        DateTime dateTimeToAnimTimer;
        DateTime dateTimeToCanNextShow; ///< When it leaves the list
        bool isBuyed = false;
        // Which of its three presentations are over.
        bool isShowedAsNewSpecOffer = true;
        bool isShowedAgain = false;
        bool isShowedBeforeRemove = false;

        FIELDS(ItemVisual_SpecOffer, type, dateTimeTurnOff, dateTimeToShowAgain, dateTimeToAnimTimer,
               dateTimeToCanNextShow, isBuyed, isShowedAsNewSpecOffer, isShowedAgain, isShowedBeforeRemove)
    };

    Event<ProductType> onAddedSpecOffer;
    Event<ProductType> onRemoved; ///< Raised by `RemoveProgressSpecOfferByType` alone

    DateTime StartTime;            ///< Of the common items' period
    DateTime TakeFreeResourcesBox; ///< The start of the free item's period
    bool FreeResources_Buyed = false;
    bool VideoResources_Buyed = false;
    bool VideoRuby_Buyed = false;
    bool isShowedSpecOfferStarterPack = false; ///< Only carried along
    Records<CommonItem> Resources_CommonItems;
    Records<CommonItem> Cards_CommonItems;
    std::vector<int> cardsPremiumItemsIndexes;
    std::vector<ProductType> buyedSkus;
    Records<SpecOfferCached> specOfferCacheds;
    Records<SpecOfferEventCached> specOfferEventsCacheds;
    Records<ItemVisual_SpecOffer> _itemVisual_SpecOffers;
    int specOffer_smallIcon_lastIndex = -1;    ///< The offer that the small rotating icon shows
    std::vector<ProductType> showedSpecOffers; ///< Every offer that was ever visible

    FIELDS(PremiumShop, StartTime, TakeFreeResourcesBox, FreeResources_Buyed, VideoResources_Buyed, VideoRuby_Buyed,
           isShowedSpecOfferStarterPack, Resources_CommonItems, Cards_CommonItems, cardsPremiumItemsIndexes, buyedSkus,
           specOfferCacheds, specOfferEventsCacheds, _itemVisual_SpecOffers, specOffer_smallIcon_lastIndex,
           showedSpecOffers)

    /// Copies them from the table on first request.
    SpecOfferCached& GetSpecOfferCached(ProductType type);
    bool IsBuyedBySku(ProductType type) const;

    // These two first drop the offers that have run out or can no longer be shown.
    Records<ItemVisual_SpecOffer>& GetProgressSpecOffers();
    bool IsContainsItemVisual_SpecOffersByType(ProductType type);
    ItemVisual_SpecOffer* GetItemVisual_SpecOfferByType(ProductType type) const;

    /// Makes the offer visible if the rules allow it. `onAdded` is not called for the starter pack and VIP.
    bool TryAddProgressSpecOffer(ProductType type, const std::function<void(ProductType)>& onAdded = {});
    /// The rule for all other offers. Drops an entry of that type that has run out.
    bool IsCanAddSpecOfferByType(ProductType type);
    /// False once its car is owned, and for an offer that the table does not have.
    static bool IsCanShowSpecOfferByType(ProductType type);
    void TryRemoveProgressSpecOfferIfTimeUp();
    void TryRemoveProgressSpecOfferIfCanShow();
    void RemoveProgressSpecOfferByType(ProductType type);

    // An item can be on the shelf twice, so the one at the position is preferred.
    CommonItem* GetResources_CommonByIDAndPositionInShop(int id, int position) const;
    CommonItem* GetResources_CommonByID(int id) const;
    CommonItem* GetCard_CommonByIDAndPositionInShop(int id, int position) const;
    CommonItem* GetCard_CommonByID(int id) const;
    static Records<CommonItem> GenerateListCommonItemByListIds(const std::vector<int>& ids);

private:
    void AddSpecOffer(ProductType type, bool isShowedAsNew);
};

} // namespace brumvex
