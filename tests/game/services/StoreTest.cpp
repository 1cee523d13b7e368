/*
 * Products are translated to store identifiers and back, and the offers are checked against the
 * cars a player owns. The first test needs no more than the engine, since the mapping doesn't
 * depend on progress. The second starts a game, marks a car as bought and looks at which products
 * are still offered.
 */
#include "game/progress/CarsSection.h"
#include "game/services/store/Purchaser_v2.h"
#include "tests/game/GameFixture.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

using enum ProductType;

TEST(Purchaser, KnowsItsProductsByTheirIdentifiers)
{
    TestEngine engine;
    std::vector<ProductType> products = EnumValues<ProductType>();
    // The value none is what a failed lookup returns, so it is no product to translate.
    std::erase(products, none);
    EXPECT_EQ(products.size(), 95u);
    EXPECT_EQ(std::ranges::count_if(products, Purchaser_v2::IsNonConsumableInStore), 29);
    // Two more products count as non-consumable for the game than for the store, 31 against 29.
    EXPECT_EQ(std::ranges::count_if(products, [](ProductType type) { return Purchaser_v2::IsNonConsumable(type); }),
              31);
    // The way there and back has to end at the same product, which also proves that no two
    // products share an identifier.
    for (const ProductType product : products)
        EXPECT_EQ(Purchaser_v2::GetTypeBySKU(Purchaser_v2::GetSKUbyType(product)), product);

    // Numbers and identifiers are pinned because they can't be derived from each other or from the
    // enumerator: Energycell is 6 and "battery". Renumbering or renaming one of these fails here.
    const std::tuple<ProductType, int, std::string> fixed[] = {{Energycell, 6, "battery"},
                                                               {Starter_Pack, 30, "exclusive_starter_pack"},
                                                               {keys_pack_discount, 42, "keychain_discount"},
                                                               {scarab_Pack, 101, "scarab_pack"},
                                                               {road_repair_3_15, 505, "road_repair_3_15"},
                                                               {Card_Donut, 2003, "card_donut"}};
    for (const auto& [product, number, name] : fixed) {
        EXPECT_EQ(int(product), number);
        EXPECT_EQ(Purchaser_v2::GetSKUbyType(product), "com.quorvel.brmvx." + name);
    }

    EXPECT_EQ(Purchaser_v2::GetSKUbyType(ProductType(77)), "");
    EXPECT_EQ(Purchaser_v2::GetTypeBySKU("com.quorvel.brmvx.VIP"), none);
    // Each of the two failed lookups above logs one error. The count covers the whole test, so the
    // translations before them must have logged none.
    EXPECT_EQ(engine.TakeErrors().size(), 2u);
}

TEST(Purchaser, StopsOfferingWhatBringsACarThatIsOwned)
{
    StartedGame game;
    EXPECT_TRUE(Purchaser_v2::IsNeedOffer(Starter_Pack));
    // The car is marked as owned through the discounted pack, yet the full-price pack and the
    // other products that bring the same car must stop being offered too.
    Progress::cars().GetCarInfo(PurchaseHelper::TryGiveRewardCarId(Starter_Pack_discount).value())->Buyed = true;

    for (const ProductType product : {Starter_Pack, max_carpack, Car_Max})
        EXPECT_FALSE(Purchaser_v2::IsNeedOffer(product)) << EnumName(product);
    // Products for another car or for no car stay on offer, and so does none.
    for (const ProductType product : {max_pack, Car_Harvester_discount, road_repair_2_11, none})
        EXPECT_TRUE(Purchaser_v2::IsNeedOffer(product)) << EnumName(product);
    EXPECT_EQ(PurchaseHelper::TryGiveRewardCarId(Rubies1), std::nullopt);
}

} // namespace

} // namespace brumvex
