/*
 * Translates between product types, store ids and car ids, and works out from them what is still
 * worth offering. Store ids are derived from the enumerators' names, with a table for the
 * exceptions, and the way back compares against those same derived ids, so the two directions
 * agree. Which products are sold once rests on runs of enumerator values, so the order and
 * numbering of `ProductType` matter here. The questions about offers add the shop's design data
 * and the cars in the progress.
 */
#include "game/services/store/Purchaser_v2.h"

#include "engine/base/Services.h"
#include "game/core/toolkit/CustomExtensions.h"
#include "game/progress/CarsSection.h"
#include "game/shop/PremiumShopConfig.h"

#include <array>

namespace brumvex {
namespace {

using enum ProductType;

constexpr std::string_view kIdPrefix = "com.quorvel.brmvx.";

struct OddName {
    ProductType type;
    const char* name;
};

/// Every other product is known to the store by its own name in lower case.
constexpr OddName kOddNames[] = {
    {Energycell, "battery"},
    {Electronics, "chip"},
    {Chems, "chemical"},
    {Key_Gold, "golden_key"},
    {Key_Silver, "silver_key"},
    {Starter_Pack, "exclusive_starter_pack"},
    {Starter_Pack_discount, "exclusive_starter_pack_discount"},
    {keys_pack, "keychain"},
    {keys_pack_discount, "keychain_discount"},
};

/// First and last of each run of values.
constexpr std::pair<ProductType, ProductType> kNonConsumables[] = {
    {Car_Megalodon, Bomb_Blackhole},
    {Car_Harvester, Car_Harvester},
    {Car_Harvester_discount, Car_Harvester_discount},
    {gadgets_pack, gadgets_pack_discount},
    {megalodon_carpack, Car_Max},
};

// One row per car, where `type` is the product that stands for it. Unused places in `alsoIn` are
// zero, which is `none`; they match nothing, since `IsNeedOffer` returns before its search when
// asked about `none`.
struct CarProduct {
    ProductType type;
    int carId;
    std::array<ProductType, 3> alsoIn; ///< The other one-time products that bring this car
};

constexpr CarProduct kCarProducts[] = {
    {Car_Harvester, 5, {Car_Harvester_discount, harvester_carpack}},
    {Car_Megalodon, 7, {megalodon_carpack, megalodon_carpack_discount}},
    {Car_Compactor, 10, {compactor_carpack, compactor_carpack_discount}},
    {Car_Donut, 11, {donut_carpack}},
    {Car_Bigrig, 12, {bigrig_carpack}},
    {Car_Hubert, 13, {hubert_carpack}},
    {Car_Max, 14, {Starter_Pack, Starter_Pack_discount, max_carpack}},
};

bool IsProduct(ProductType type)
{
    // Going to the name and back weeds out numbers without a member, such as 99, which lies in the
    // gap before `harvester_pack`.
    return type != none && EnumFromName<ProductType>(EnumName(type)) == type;
}

ProductType FindProduct(std::string_view id)
{
    for (const ProductType type : EnumValues<ProductType>()) {
        // `none` is skipped because `GetSKUbyType` logs an error for it. The search itself is
        // quiet about an unknown id, so `IsNonConsumable` can ask about one without the error that
        // `GetTypeBySKU` logs.
        if (type != none && Purchaser_v2::GetSKUbyType(type) == id)
            return type;
    }
    return none;
}

} // namespace

Purchaser_v2& Purchaser_v2::Instance()
{
    return Service<Purchaser_v2>();
}

std::string Purchaser_v2::GetSKUbyType(Type type)
{
    if (!IsProduct(type)) {
        LogError("ERROR!!!!!! Wrong type! {}", EnumName(type));
        return {};
    }
    const OddName* odd = FindBy(kOddNames, &OddName::type, type);
    // `Car_Max` becomes the prefix and "car_max", while `Energycell` becomes the prefix and
    // "battery". Names must differ by more than case, or two products would share an id.
    return fmt::format("{}{}", kIdPrefix, odd ? odd->name : ToLower(EnumName(type)));
}

ProductType Purchaser_v2::GetTypeBySKU(std::string_view id)
{
    const Type type = FindProduct(id);
    if (type == none)
        LogError("ERROR!!!!!! Wrong string ! {}", id);
    return type;
}

bool Purchaser_v2::IsNonConsumableInStore(Type type)
{
    const auto holds = [type](const auto& run) { return type >= run.first && type <= run.second; };
    // A new enumerator inside a run becomes non-consumable by its place alone. The run from
    // `megalodon_carpack`, 300, to `Car_Max`, 1003, takes in the road repairs from 500 on. It also
    // spans numbers such as 600 that have no member, hence the test with `IsProduct`.
    return IsProduct(type) && std::ranges::any_of(kNonConsumables, holds);
}

bool Purchaser_v2::IsNonConsumable(Type type)
{
    // The starter packs lie outside the store's runs but bring a car, so the game treats them as
    // sold once.
    return IsNonConsumableInStore(type) || type == Starter_Pack || type == Starter_Pack_discount;
}

bool Purchaser_v2::IsNonConsumable(std::string_view id)
{
    // An unknown id is found as `none`, and the answer is then false.
    return IsNonConsumable(FindProduct(id));
}

int Purchaser_v2::GetCarIdByTypeSKU(Type type)
{
    const CarProduct* product = FindBy(kCarProducts, &CarProduct::type, type);
    return product ? product->carId : -1;
}

ProductType Purchaser_v2::GetTypeSKU_byCarID(int carId)
{
    const CarProduct* product = FindBy(kCarProducts, &CarProduct::carId, carId);
    return product ? product->type : none;
}

bool Purchaser_v2::IsNeedOffer(Type type)
{
    // False comes out only for a product whose car the player has bought; a step below that finds
    // nothing leads to true. `donut_carpack`, for instance, is found in the row of `Car_Donut`,
    // whose shop entry gives the ID to look up in the progress, and `Buyed` there decides.
    if (!IsNonConsumable(type))
        return true;
    const CarProduct* product = Find(
        kCarProducts, [type](const CarProduct& car) { return car.type == type || IndexOf(car.alsoIn, type) >= 0; });
    const PremiumShopConfig::Car* sold =
        product ? PremiumShopConfig::Instance().GetCar_Premium_TypeSKU(product->type) : nullptr;
    const Progress::Cars::Car* car = sold && sold->ID != -1 ? Progress::cars().GetCarInfo(sold->ID) : nullptr;
    return !car || !car->Buyed;
}

std::optional<int> PurchaseHelper::TryGiveRewardCarId(ProductType type)
{
    // This looks only at a row's main product: `Car_Max` gives 14 here, while `max_carpack` goes
    // on to the shop's offers. Those are searched by discounted type first and then by regular
    // type, and a car id of -1 there also counts as no car.
    if (const int carId = Purchaser_v2::GetCarIdByTypeSKU(type); carId != -1)
        return carId;
    if (type == none)
        return std::nullopt;

    const PremiumShopConfig& shop = PremiumShopConfig::Instance();
    const PremiumShopConfig::SpecOffer* offer = shop.GetSpecOfferByTypeSkuDiscount(type);
    if (!offer)
        offer = shop.GetSpecialOffer_TypeSKU(type);
    return offer && offer->carId != -1 ? std::optional(offer->carId) : std::nullopt;
}

} // namespace brumvex
