#pragma once

#include "engine/content/Checks.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/services/store/ProductType.h"
#include "game/weapons/tables/Gadgets_GetInfos.h"

#include <algorithm>
#include <optional>

namespace brumvex {

/// All that the shop sells. The save holds positions in `ResourcesCommon`, `CardsCommon` and `CardsPremium`, so add to
/// these at the end.
struct PremiumShopConfig : AbstractConfig<PremiumShopConfig> {
    static constexpr const char* kTableName = "PremiumShop_Config";

    NESTED_ENUM(ResourcesTypes, none, Ruby, Alloy, Chems, Electronics, Energycell)

    struct ResourceLocal {
        ResourcesTypes Type = ResourcesTypes::none;
        int Quantity = 0;
        Where source;

        FIELDS(ResourceLocal, Type, Quantity)
    };

    struct ResourceCommon : ResourceLocal {
        int Price = 0; ///< Rubies

        FIELDS(ResourceCommon, Price)
    };

    struct ResourcePremium : ResourceLocal {
        ProductType TypeSku = ProductType::none;

        FIELDS(ResourcePremium, TypeSku)
    };

    struct Card {
        int CarId = 0;
        int Quantity = 0;
        Where source;

        FIELDS(Card, CarId, Quantity)
    };

    struct CardCommon : Card {
        int Price = 0; ///< Rubies

        FIELDS(CardCommon, Price)
    };

    struct CardPremium : Card {
        ProductType TypeSku = ProductType::none;

        FIELDS(CardPremium, TypeSku)
    };

    struct Car {
        ProductType TypeSku = ProductType::none;
        int ID = 0;
        Where source;

        FIELDS(Car, TypeSku, ID)
    };

    struct Equipment {
        ProductType TypeSku = ProductType::none;
        Gadgets_GetInfos::Types Type = Gadgets_GetInfos::Types::none;
        int ID = 0;
        Where source;

        FIELDS(Equipment, TypeSku, Type, ID)

        /// An `Error` for a family that is no equipment.
        brumvex::EquipmentType EquipmentType() const;
    };

    /// How an item is shown that may be tried for one level.
    struct EquipmentTryAtLevel {
        ProductType type = ProductType::none;
        Template pathToLargeInfoPanel;
        Template pathToScenePrefab;

        FIELDS(EquipmentTryAtLevel, type, pathToLargeInfoPanel, pathToScenePrefab)
    };

    struct SpecialOfferAndVisualData {
        NESTED_ENUM(TypeVisual, Always, ByEvent)
        NESTED_ENUM(Type, Medium, Large)

        ProductType specOfferType = ProductType::none;
        TypeVisual typeVisual = TypeVisual::Always;
        bool isPopular = false;
        float salePercent = 0;  ///< Above 0, it is sold at its twin's price and the full one is struck through
        float savedPercent = 0; ///< Shown if above 0
        Where source;

        FIELDS(SpecialOfferAndVisualData, specOfferType, typeVisual, isPopular, salePercent, savedPercent)
    };

    struct SpecOffer {
        NESTED_ENUM(Type, Resources, CarPack, PremiumCarPack, VIP, EquipmentsPack, RoadRepair, StarterPack, MegaPack,
                    ExtraPack, GadgetPack, Equipment, EquipmentLevelTry)

        ProductType TypeSku = ProductType::none;
        ProductType typeSkuDiscount = ProductType::none; ///< Its cheaper twin
        Type specOfferType = Type::Resources;
        std::string packCaptionNameKey;
        Template pathToLargeVisual;
        Template pathToMediumVisual;
        Template pathToSmallVisual;

        int unlockBlockedId = -1; ///< The road block that it repairs
        std::vector<ResourceLocal> Resources;
        std::vector<EquipmentData> equipmentsRewards; ///< Lent for a level, never granted
        int SilverKeys = 0;
        int GoldKeys = 0;
        int cardCarId = -1;
        int cardsForCountUprades = 5; ///< About how many upgrades its cards pay for
        int carId = -1;

        int hourToHide = 0;                  ///< How long it stays, or how long VIP lasts; no limit if 0
        int hourToShowAgain = -1;            ///< After this it is brought up once more
        int hourToNextCanShow = 0;           ///< Its rest after it ended
        int minTimeLeftToAnimTimer = -1;     ///< Minutes before its end from which its timer is animated
        bool isNeedShowBeforeRemove = false; ///< Gets a last chance
        bool isCanDropAgain = true;
        Where source;

        FIELDS(SpecOffer, TypeSku, typeSkuDiscount, specOfferType, packCaptionNameKey, pathToLargeVisual,
               pathToMediumVisual, pathToSmallVisual, unlockBlockedId, Resources, equipmentsRewards, SilverKeys,
               GoldKeys, cardCarId, cardsForCountUprades, carId, hourToHide, hourToShowAgain, hourToNextCanShow,
               minTimeLeftToAnimTimer, isNeedShowBeforeRemove, isCanDropAgain)

        /// Grows with the card upgrades that the car has had.
        int CardCarQuantity() const;
        std::optional<EquipmentData> TryFindRewardEquipmentByType(EquipmentType equipmentType) const;
    };
    using SpecOfferList = std::vector<const SpecOffer*>;

    int HoursToResetCommons = 1; ///< Between draws of what rubies buy
    int HoursToResetFreeResourcesBox = 12;
    int countResourcesInShop = 4;
    int countCardsInShop = 4;
    int SilverKey = 0; ///< Keys in the product
    int GoldKey = 0;
    std::vector<ResourceLocal> ResourcesForVideo;
    std::vector<ResourceLocal> RubyForVideo;
    std::vector<ResourceCommon> ResourcesCommon;
    std::vector<ResourcePremium> ResourcesPremium;
    std::vector<ResourcePremium> ResourcesRubyPremium;
    std::vector<CardCommon> CardsCommon;
    std::vector<CardPremium> CardsPremium;
    std::vector<Car> CarsPremium;
    std::vector<Equipment> EquipmentsPremium;
    std::vector<SpecOffer> SpecialOffers;
    std::vector<SpecialOfferAndVisualData> specialOfferVisualInPremiumShop;
    std::vector<EquipmentTryAtLevel> equipmentTryAtLevels;
    Where source;

    FIELDS(PremiumShopConfig, HoursToResetCommons, HoursToResetFreeResourcesBox, countResourcesInShop, countCardsInShop,
           SilverKey, GoldKey, ResourcesForVideo, RubyForVideo, ResourcesCommon, ResourcesPremium, ResourcesRubyPremium,
           CardsCommon, CardsPremium, CarsPremium, EquipmentsPremium, SpecialOffers, specialOfferVisualInPremiumShop,
           equipmentTryAtLevels)

    // By position; an `Error` outside the list.
    const ResourceCommon& GetResource_Common(int index) const;
    const ResourcePremium& GetResource_Premium(int index) const;
    const ResourcePremium& GetResourceRuby_Premium(int index) const;
    const CardCommon& GetCard_Common(int index) const;
    const CardPremium& GetCard_Premium(int index) const;
    const Car& GetCar_Premium(int index) const;
    const Equipment& GetEquip_Premium(int index) const;

    // The first match, or null.
    const ResourcePremium* GetResource_Premium_TypeSKU(ProductType product) const;
    const ResourcePremium* GetResourceRuby_Premium_TypeSKU(ProductType product) const;
    const CardPremium* GetCard_Premium_TypeSKU(ProductType product) const;
    const Car* GetCar_Premium_TypeSKU(ProductType product) const;
    const Equipment* GetEquip_Premium_TypeSKU(ProductType product) const;
    const Equipment* GetEquip_Premium_byType_ID(Gadgets_GetInfos::Types family, int id) const;
    const CardCommon* GetCardCommonById(int carId) const;
    const CardPremium* GetCardPremById(int carId) const;
    const SpecOffer* GetSpecialOffer_TypeSKU(ProductType product) const;
    const SpecOffer* GetSpecOfferByTypeSkuDiscount(ProductType product) const;
    const SpecOffer* GetSpecialOfferByTypeSKUOrDiscount(ProductType product) const;
    const SpecOffer* GetSpecOfferByReward_CardCarID(int carId) const;
    const SpecOffer* GetSpecialOfferByUnlockedBlockerId(int blockId) const;
    const SpecialOfferAndVisualData* GetSpecialOfferAndVisualDataByType(ProductType product) const;
    const EquipmentTryAtLevel* FindEquipmentTryAtLevelBySKU(ProductType product) const;

    SpecOfferList AllSpecOffers() const;
    static SpecOfferList FilterSpecOffersBySpecOfferType(SpecOfferList offers, SpecOffer::Type kind);
    static SpecOfferList FilterSpecOffersByRewardCardCarId(SpecOfferList offers, int carId);

    /// False while its car must be owned first.
    static bool PredictCanDropCard(const Card& card);
    static std::vector<const Card*> FilterCanDropCards(std::vector<const Card*> cards);

    const ResourceLocal& GetRandomResource_Video() const;
    const ResourceLocal& GetRandomRuby_Video() const;

    /// What `listBase` does not hold.
    template <class T>
    static std::vector<T> FilterDuplicateListToList(std::vector<T> list, const std::vector<T>& listBase)
    {
        std::erase_if(list, [&](const T& item) { return std::ranges::count(listBase, item) > 0; });
        return list;
    }

    void Check(Faults& faults) const;
};

} // namespace brumvex
