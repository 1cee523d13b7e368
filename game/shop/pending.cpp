// Neutral answers for the shop, which is not built yet: it is never open and makes no offers.

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "game/map/settings/Map_UI_Settings.h"
#include "game/shop/MapShop.h"
#include "game/shop/OfferHandlers.h"
#include "game/shop/PremiumShopPopup.h"
#include "game/shop/TryAtLevelOffer.h"

namespace brumvex {

// The map waits for its shop, so there is one, with nothing in it.
REGISTER_COMPONENT(Map_PremiumShop)
REGISTER_COMPONENT(Map_UI_SpecOffer_Small_Controller)
REGISTER_COMPONENT(Map_UI_UnclockLevelOffer)

// clang-format off
bool RepeatOffersHandler::IsRunned() { return false; }
void RepeatOffersHandler::Run() {}
void RepeatOffersHandler::Stop() {}

bool SpecOfferEventUpgradeCarHandler::IsRunned() { return false; }
void SpecOfferEventUpgradeCarHandler::Run() {}
void SpecOfferEventUpgradeCarHandler::Stop() {}

IPanel* FindPremiumShopInfoPopup() { return nullptr; }

void Map_PremiumShop::CheckSpecialOffers() {}
void Map_PremiumShop::CheckCountPlayLevelsEventCurrentCar() {}
bool Map_UI_SpecOffer_Small_Controller::TryShowNewSpecOffers() { return false; }
bool Map_UI_SpecOffer_Small_Controller::TryShowAgainSpecOffers() { return false; }
bool Map_UI_SpecOffer_Small_Controller::TryShowSpecOffersBeforeRemove() { return false; }
void Map_UI_SpecOffer_Small_Controller::TryShow() {}
void Map_UI_SpecOffer_Small_Controller::Hide() {}
bool Map_UI_SpecOffer_Small_Controller::IsNewSpecOfferShown() const { return false; }
void Map_UI_UnclockLevelOffer::ReInit(int) {}
bool Map_UI_UnclockLevelOffer::IsUnlocked() const { return true; }

void EquipmentsOffersTryAtLevelManager::Show(ProductType) {}
void EquipmentsOffersTryAtLevelManager::HideTryButton() {}
// Without purchases the settings have no section to restore them, which the reset question would close.
void Map_UI_Settings::OnResetPress() {}
// clang-format on

EquipmentsOffersTryAtLevelManager::EquipmentsOffersTryAtLevelManager(Ref<Canvas> canvas, Ref<Object> scenePlace)
    : _canvas(std::move(canvas)), _scenePlace(std::move(scenePlace))
{}

} // namespace brumvex
