#pragma once

/// The server's document about the shop's special offers.
namespace brumvex::ServerConfigManager {

void TryLoadJSON_PremiumShopSpecOffers();
/// Caches the built-in events that make offers appear.
void UseLocalSpecOffersEventsConfig();

} // namespace brumvex::ServerConfigManager
