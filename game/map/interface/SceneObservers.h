#pragma once

#include "engine/base/Ref.h"

namespace brumvex {

class IBaseUI;
class Map_Controller;

/// Keeps the meta panels of a scene apart: each panel's show event hides those that must not be seen with it.
class BaseSceneObserver : public Tracked {
public:
    explicit BaseSceneObserver(IBaseUI& baseUI) : baseUI(&baseUI) {}
    ~BaseSceneObserver() override = default;

    virtual void Init();
    virtual void OnShowPremiumShop();
    virtual void OnStateCredits();
    virtual void OnShowUnboxing();
    virtual void OnStateDailyBonus();
    virtual void OnStateWeeklyMissions();
    virtual void OnStateSettings();

protected:
    IBaseUI* baseUI;
};

/// The map's observer, which also brings the map's standing interface back whenever the map is on top again.
class MapObserver : public BaseSceneObserver {
public:
    explicit MapObserver(Map_Controller& mapController);

    void Init() override;
    void OnShowPremiumShop() override;
    void OnStateCredits() override;
    void OnShowUnboxing() override;
    void OnStateDailyBonus() override;
    void OnStateWeeklyMissions() override;
    void OnStateSettings() override;
    void OnStateMap();
    void OnShowSpecOfferUnlockBlockedLevel();
    void OnStateCinema();
    void OnShowCinematic();

private:
    void HideBriefing() const;
    void HideBottomBar() const;
    void HideSmallOffer() const;
    void HideNoBombs() const;
    void HideCinema() const;

    Map_Controller* mapController;
};

} // namespace brumvex
