#pragma once

#include "game/shop/PremiumShopConfig.h"

/// Chooses the resources and cards that are on sale, and keeps the choice in the progress.
namespace brumvex::ShopDraw {

/// Draws everything when that is due, and any list whose saved positions the table no longer has. Also renews the free
/// item when that is due.
void TryReloadItems();

void ReloadCommonResources();
void ReloadCommonCards_v2();
void ReloadPremiumCardsItems_v2();

/// `countCardsInShop` positions in `cards`: those of the player's own cars first, then any that may drop.
std::vector<int> GetRandomIndexesCardsBy(const std::vector<const PremiumShopConfig::Card*>& cards);

} // namespace brumvex::ShopDraw
