// Neutral answers for the shop, which is not built yet: it is never open and makes no offers.

#include "game/shop/OfferHandlers.h"
#include "game/shop/PremiumShopPopup.h"
#include "game/shop/TryAtLevelOffer.h"

namespace brumvex {

// clang-format off
bool RepeatOffersHandler::IsRunned() { return false; }
void RepeatOffersHandler::Run() {}
void RepeatOffersHandler::Stop() {}

bool SpecOfferEventUpgradeCarHandler::IsRunned() { return false; }
void SpecOfferEventUpgradeCarHandler::Run() {}
void SpecOfferEventUpgradeCarHandler::Stop() {}

IPanel* FindPremiumShopInfoPopup() { return nullptr; }

void EquipmentsOffersTryAtLevelManager::Show(ProductType) {}
void EquipmentsOffersTryAtLevelManager::HideTryButton() {}
// clang-format on

EquipmentsOffersTryAtLevelManager::EquipmentsOffersTryAtLevelManager(Ref<Canvas> canvas, Ref<Object> scenePlace)
    : _canvas(std::move(canvas)), _scenePlace(std::move(scenePlace))
{}

} // namespace brumvex
