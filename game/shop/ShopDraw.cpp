/*
 * Decides which resources and cards the shop has on sale, and stores the choice in the player's
 * progress. `TryReloadItems` compares the saved start time and the saved positions with the config
 * table, and redraws the lists that fail. A saved item is a position in one of the table's lists
 * and not a copy of it, so a table that has become shorter can make it useless. Both kinds of card
 * shelf share `GetRandomIndexesCardsBy`.
 */
#include "game/shop/ShopDraw.h"

#include "game/core/Game.h"
#include "game/core/toolkit/TableRules.h"
#include "game/progress/CarsSection.h"
#include "game/progress/PremiumShopSection.h"
#include "game/vehicles/CarsData.h"

namespace brumvex::ShopDraw {
namespace {

using Card = PremiumShopConfig::Card;
using Shelves = Progress::PremiumShop;

bool IsDue(DateTime since, int hours)
{
    return Game::timeNow() >= since + TimeSpan::FromHours(hours);
}

/// Whether every saved position still lies in the table's list.
template <class Shelf, class List, class Position = std::identity>
bool Fits(const Shelf& shelf, const List& list, Position position = {})
{
    // An empty shelf passes, so it is the clock that fills it and not this test.
    return std::all_of(shelf.begin(), shelf.end(),
                       [&](const auto& item) { return IsIndexOf(list, std::invoke(position, item)); });
}

} // namespace

void TryReloadItems()
{
    const PremiumShopConfig& table = PremiumShopConfig::Instance();
    Shelves& shelves = Progress::premShop();

    const bool due = IsDue(shelves.StartTime, table.HoursToResetCommons);
    if (due) {
        // The next period counts from now and not from the missed hour, so a long absence leads to
        // one reset. A redraw that only `Fits` asks for leaves the clock and the bought marks
        // alone.
        shelves.StartTime = Game::timeNow();
        shelves.VideoResources_Buyed = false;
        shelves.VideoRuby_Buyed = false;
    }
    if (due || !Fits(shelves.Resources_CommonItems, table.ResourcesCommon, &Shelves::CommonItem::ID))
        ReloadCommonResources();
    if (due || !Fits(shelves.Cards_CommonItems, table.CardsCommon, &Shelves::CommonItem::ID))
        ReloadCommonCards_v2();
    if (due || !Fits(shelves.cardsPremiumItemsIndexes, table.CardsPremium))
        ReloadPremiumCardsItems_v2();

    // The free box runs on a clock of its own, so a redraw of the shelves does not renew it.
    if (IsDue(shelves.TakeFreeResourcesBox, table.HoursToResetFreeResourcesBox)) {
        shelves.TakeFreeResourcesBox = Game::timeNow();
        shelves.FreeResources_Buyed = false;
    }
}

void ReloadCommonResources()
{
    const PremiumShopConfig& table = PremiumShopConfig::Instance();
    const auto positions = std::views::iota(0, int(table.ResourcesCommon.size()));
    Progress::premShop().Resources_CommonItems =
        Shelves::GenerateListCommonItemByListIds(RandomOf(positions, table.countResourcesInShop));
}

void ReloadCommonCards_v2()
{
    Progress::premShop().Cards_CommonItems = Shelves::GenerateListCommonItemByListIds(
        GetRandomIndexesCardsBy(PointersTo<Card>(PremiumShopConfig::Instance().CardsCommon)));
}

void ReloadPremiumCardsItems_v2()
{
    Progress::premShop().cardsPremiumItemsIndexes =
        GetRandomIndexesCardsBy(PointersTo<Card>(PremiumShopConfig::Instance().CardsPremium));
}

std::vector<int> GetRandomIndexesCardsBy(const std::vector<const Card*>& cards)
{
    const int places = PremiumShopConfig::Instance().countCardsInShop;
    const std::vector<const Card*> eligible = PremiumShopConfig::FilterCanDropCards(cards);

    std::vector<int> cars = PremiumShopConfig::FilterDuplicateListToList(
        Progress::cars().GetIdsBuyedCar(), CarsData::Instance().GetIdsCarWhichUpgradeByCard());
    // With more cars than places, chance decides which are served; otherwise they keep their
    // order.
    if (std::ssize(cars) > places)
        cars = RandomOf(cars, places);

    std::vector<int> positions;
    for (int place = 0; place < places; ++place) {
        // With 6 places and 4 cars, places 0 to 3 go to the cars, and 4 and 5 to random eligible
        // cards. A car without a card in this list also yields its place to chance. The picks are
        // independent, so a card can appear twice.
        const auto* own = IsIndexOf(cars, place) ? FindBy(cards, &Card::CarId, cars[place]) : nullptr;
        // The position is sought in `cards` and not in `eligible`, because the saved shelf is read
        // against the unfiltered list.
        positions.push_back(IndexOf(cards, own ? *own : Random::Pick(eligible)));
    }
    return positions;
}

} // namespace brumvex::ShopDraw
