/*
 * Puts the map's panels under one root, through which other code reaches them. Code shared by the
 * meta scenes, such as BaseSceneObserver, uses the IBaseUI getters, while map code such as
 * MapObserver also reads the public fields. For films the root keeps a skip action and the handle
 * of a delayed hiding, and SetCinematicLines is where both are set.
 */
#pragma once

#include "game/core/interface/Buttons.h"
#include "game/core/interface/Panels.h"
#include "game/map/IBaseUI.h"
#include "game/map/RocketParts.h"
#include "game/map/UI_TopPane.h"
#include "game/map/briefing/BrieffingUI_v3.h"
#include "game/map/interface/Map_UI_Cinema.h"
#include "game/map/settings/Map_UI_Settings.h"
#include "game/map/settings/MetaPanels.h"
#include "game/services/ads/Map_UI_ConcentForm.h"
#include "game/shop/MapShop.h"

namespace brumvex {

class BrieffingUI_v3;
class Button;
class Map_UI_Cinema;
class Map_UI_PanelExit;
class Map_UI_RocketPart_Presentation;
class Map_UI_SpecOffer_Small_Controller;
class Map_UI_UnclockLevelOffer;
class Map_UI_GiftBox_Presentation;
class PanelNoBombsEquiped;
class PaneDownloadAddressables;
class RateUsPanel;

/// The type of the map's centre-on-car button.
class ButtonCentringOnMap : public CustomButton {};

/// The bar along the bottom of the map.
class MapBottomFunctionalUI : public AnimPanel {
public:
    Ref<CustomButton> _btnGarage;
    Ref<CustomButton> _btnCinema;
    Ref<CustomButton> _btnLaunchPad;
    // OnCreate leaves this one alone, while it switches the other four by progress.
    Ref<ButtonCentringOnMap> _btnCenteringToCar;
    Ref<CustomButton> _btnLibrary;

    FIELDS(MapBottomFunctionalUI, _btnGarage, _btnCinema, _btnLaunchPad, _btnCenteringToCar, _btnLibrary)

    Ref<CustomButton> ButtonGarage() const { return _btnGarage; }
    Ref<CustomButton> ButtonCinema() const { return _btnCinema; }
    Ref<CustomButton> ButtonLaunchPad() const { return _btnLaunchPad; }
    Ref<CustomButton> ButtonLibrary() const { return _btnLibrary; }
    Ref<ButtonCentringOnMap> ButtonCenteringToCar() const { return _btnCenteringToCar; }

private:
    void OnCreate() override;
};

/// The root of the map's interface: every panel of the map, and the letter-box lines of its films.
class Map_UI : public Component, public IBaseUI {
public:
    Ref<BrieffingUI_v3> Brieffing;
    Ref<Map_UI_Cinema> Cinema;
    Ref<Map_UI_ConcentForm> ConcentForm;
    Ref<Map_UI_GiftBox_Presentation> GiftBox_Presentation;
    Ref<Map_UI_RocketPart_Presentation> RocketPart_Presentation;
    Ref<Map_UI_PanelExit> PanelExit;
    Ref<Map_UI_SpecOffer_Small_Controller> specOfferSmallController;
    Ref<Map_UI_UnclockLevelOffer> specOfferUnlockLevel;
    Ref<PanelNoBombsEquiped> pnlNoBombsEquiped;
    Ref<PaneDownloadAddressables> paneDownloadAddressables;
    // Stays active for a moment after a film ends, until HideLinesLater turns it off.
    Ref<Object> CinematicLines;
    Ref<Button> CinematicSkip_But;
    Ref<Animator> CinematicUI_Animator;
    Ref<UI_DailyBonus> _dailyBonus;
    Ref<Map_UI_WeeklyMission> _weeklyMissions;
    Ref<Map_UI_Settings> _settings;
    Ref<Map_PremiumShop> _premiumShop;
    Ref<UI_TopPane> _topPanelUI;
    Ref<Map_UI_Credits> _credits;
    Ref<RewardUnboxingController> _rewardUnboxingController;
    Ref<MapBottomFunctionalUI> _bottomFunctionalUI;
    // Written with its namespace because the getter RateUsPanel hides the class name inside this
    // class.
    Ref<brumvex::RateUsPanel> _rateUsPanel;

    FIELDS(Map_UI, Brieffing, Cinema, ConcentForm, RocketPart_Presentation, PanelExit, specOfferSmallController,
           specOfferUnlockLevel, pnlNoBombsEquiped, CinematicLines, CinematicSkip_But, CinematicUI_Animator, _settings,
           _premiumShop, _topPanelUI, _credits, _bottomFunctionalUI)
    METHODS(Map_UI, CinematicSkip_Press, HideAllPanels)

    void Init(Action onPressEquipBomb, Action onPressProceed);
    // Passing true shows the lines at once; false keeps them for another quarter of a second. In
    // both cases onSkip replaces the stored action, so an empty one leaves the skip button with
    // nothing to run.
    void SetCinematicLines(bool activeState, Action onSkip);
    // Runs the stored action once; further presses do nothing until SetCinematicLines stores
    // another.
    void CinematicSkip_Press();
    void Show_UI_Hide_CinematicLines();
    void HideAllPanels();

    Ref<MapBottomFunctionalUI> BottomFunctionalUI() const { return _bottomFunctionalUI; }
    Ref<brumvex::RateUsPanel> RateUsPanel() const { return _rateUsPanel; }

    // These overrides are how BaseSceneObserver reaches the map's panels; it tests each result
    // before subscribing, so a panel may be empty.
    Ref<UI_DailyBonus> DailyBonus() const override { return _dailyBonus; }
    Ref<Map_UI_WeeklyMission> WeeklyMissions() const override { return _weeklyMissions; }
    Ref<Map_UI_Settings> Settings() const override { return _settings; }
    Ref<Map_UI_Credits> Credits() const override { return _credits; }
    Ref<Map_PremiumShop> PremiumShop() const override { return _premiumShop; }
    Ref<UI_TopPane> TopPanelUI() const override { return _topPanelUI; }
    Ref<RewardUnboxingController> Unboxing() const override { return _rewardUnboxingController; }
    // The interface and the field spell the name differently, but the panel is the same.
    Ref<Map_UI_ConcentForm> ConsentForm() const override { return ConcentForm; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Sequence HideLinesLater();

    // Empty while there is nothing to skip; it is moved out before it runs.
    Action _onSkip;
    // Kept so that a new film can stop a hiding that is still waiting.
    SequenceHandle _hidingLines;
};

} // namespace brumvex
