#pragma once

namespace brumvex {

class IPanel;

/// The shop's information pop-up, if the shop is loaded: `Map_PremiumShop`'s `infoPopupManager`.
IPanel* FindPremiumShopInfoPopup();

} // namespace brumvex
