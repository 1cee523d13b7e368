#pragma once

#include "game/core/interface/Panels.h"
#include "game/core/toolkit/Singletons.h"

namespace brumvex {

/// The premium shop of a meta scene.
class Map_PremiumShop : public AnimPanel {
public:
    /// Empty in a scene without a shop.
    static Ref<Map_PremiumShop> Instance() { return SceneInstance<Map_PremiumShop>(); }

    /// Sees which special offers are due.
    void CheckSpecialOffers();
    /// The offer that follows a number of levels played with the current car.
    void CheckCountPlayLevelsEventCurrentCar();
};

/// The map's small special-offer button and the panel that announces a new offer.
class Map_UI_SpecOffer_Small_Controller : public Component {
public:
    // Each is true if it showed something.
    bool TryShowNewSpecOffers();
    bool TryShowAgainSpecOffers();
    bool TryShowSpecOffersBeforeRemove();
    void TryShow();
    void Hide();
    /// The panel that announces a new offer is open.
    bool IsNewSpecOfferShown() const;
};

/// The offer to repair a road block at once.
class Map_UI_UnclockLevelOffer : public AnimPanel {
public:
    void ReInit(int blockId);
    /// The offer's block is already repaired.
    bool IsUnlocked() const;
};

} // namespace brumvex
