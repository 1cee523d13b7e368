/*
 * Checks how the premium shop fills its shelves, when it refills them and how its default prices
 * are written. Shelves are saved in the player's progress, and the tests damage them or move the
 * clock before asking for a reload.
 */
#include "game/core/Game.h"
#include "game/progress/CarsSection.h"
#include "game/progress/PremiumShopSection.h"
#include "game/shop/PremiumShop_DefaultPriceConfig.h"
#include "game/shop/ShopDraw.h"
#include "tests/game/tables/TablesFixture.h"

namespace brumvex {
namespace {

using ShopShelves = Tables;
using testing::ElementsAre;

TEST_F(ShopShelves, HoldTheCardsOfOwnCarsFirstAndAnEligibleOneForACarWithout)
{
    StartNewPlayer();
    Progress::cars().GetCarInfo(3)->Buyed = true;
    Progress::cars().GetCarInfo(9)->Buyed = true;
    const PremiumShopConfig::Card ofCar9{9}, ofLockedCar{5}, ofStarter{0};

    // Car 3 has no card, and the fourth place is left over.
    for (int draw = 0; draw < 20; ++draw) {
        const auto eligible = testing::AnyOf(0, 2);
        // The result holds indexes into the passed list, not car ids. The player owns cars 0, 3
        // and 9, so the places read 2 for car 0, a fallback for car 3, 0 for car 9 and another
        // fallback. Index 1 never appears, since car 5 is not owned.
        EXPECT_THAT(ShopDraw::GetRandomIndexesCardsBy({&ofCar9, &ofLockedCar, &ofStarter}),
                    ElementsAre(2, eligible, 0, eligible));
    }
}

TEST_F(ShopShelves, AreRefilledWhenDueOrWhenASavedItemIsNoLongerSold)
{
    StartNewPlayer();
    const PremiumShopConfig& table = PremiumShopConfig::Instance();
    Progress::PremiumShop& shelves = Progress::premShop();
    ShopDraw::TryReloadItems();
    // The two Buyed marks show later whether a shelf was refilled, as a refill clears them.
    shelves.Resources_CommonItems[0].Buyed = true;
    shelves.FreeResources_Buyed = true;
    // Neither 99 nor -1 is sold, so these entries must be replaced although no time has passed.
    shelves.Cards_CommonItems[1].ID = 99;
    shelves.cardsPremiumItemsIndexes[2] = -1;

    ShopDraw::TryReloadItems();
    EXPECT_TRUE(shelves.Resources_CommonItems[0].Buyed);
    EXPECT_NO_THROW(table.GetCard_Common(shelves.Cards_CommonItems[1].ID));
    EXPECT_NO_THROW(table.GetCard_Premium(shelves.cardsPremiumItemsIndexes[2]));

    Game::SetTimeNow(Game::timeNow().AddHours(table.HoursToResetCommons));
    ShopDraw::TryReloadItems();
    EXPECT_FALSE(shelves.Resources_CommonItems[0].Buyed);
    // The free box runs on its own timer, so this holds only while its period is longer than that
    // of the commons.
    EXPECT_TRUE(shelves.FreeResources_Buyed);

    Game::SetTimeNow(Game::timeNow().AddHours(table.HoursToResetFreeResourcesBox));
    ShopDraw::TryReloadItems();
    EXPECT_FALSE(shelves.FreeResources_Buyed);
}

TEST_F(ShopShelves, PricesEndInNinetyNine)
{
    engine.WriteContent("tables/PremiumShop_DefaultPriceConfig.yaml", "defaultPremiumItemPrices: [[VIP, 20]]");
    auto& prices = PremiumShop_DefaultPriceConfig::Instance();
    // The listed 20 becomes 19.99, and Rubies1, absent from this table, falls back to 0.99.
    EXPECT_EQ(prices.GetDefaultPremiumItemPriceByType(ProductType::VIP).StrPrice(), "USD 19.99");
    EXPECT_EQ(prices.GetDefaultPremiumItemPriceByType(ProductType::Rubies1).StrPrice(), "USD 0.99");
}

} // namespace
} // namespace brumvex
