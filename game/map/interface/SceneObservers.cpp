/*
 * Keeps panels from covering each other by answering a panel's show event with a set of others to
 * hide. BaseSceneObserver subscribes to the panels the meta scenes share; on the map those calls
 * land in MapObserver's overrides, which hide the map's own panels first and then run the base
 * version. Opening the settings, for example, hides the briefing, bottom bar, small offer and
 * no-bombs panel, then the reminders and resources of the top pane. OnStateMap works the other way
 * and brings the standing panels back.
 */
#include "game/map/interface/SceneObservers.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "game/map/IBaseUI.h"
#include "game/map/Map_Controller.h"
#include "game/map/UI_TopPane.h"
#include "game/map/briefing/BrieffingUI_v3.h"
#include "game/map/interface/Map_UI.h"
#include "game/map/interface/Map_UI_Cinema.h"
#include "game/map/settings/Map_UI_Settings.h"
#include "game/map/settings/MetaPanels.h"
#include "game/rewards/RewardWindows.h"
#include "game/shop/MapShop.h"

namespace brumvex {

namespace {

Ref<UI_TopPane> Pane(const IBaseUI& ui)
{
    return ui.TopPanelUI();
}

} // namespace

// --- Every meta scene ----------------------------------------------------------------------------------------------

void BaseSceneObserver::Init()
{
    // A panel absent at this moment is passed over and nothing here subscribes it later, so Init
    // has to run once the scene's panels are set. The handlers call virtual methods, which is how
    // an override takes part.
    if (const Ref<Map_PremiumShop> shop = baseUI->PremiumShop())
        shop->onShow.Add(this, [this] { OnShowPremiumShop(); });
    if (const Ref<Map_UI_Settings> settings = baseUI->Settings())
        settings->onShow.Add(this, [this] { OnStateSettings(); });
    if (const Ref<Map_UI_Credits> credits = baseUI->Credits())
        credits->onShow.Add(this, [this] { OnStateCredits(); });
    if (const Ref<UI_DailyBonus> daily = baseUI->DailyBonus())
        daily->onShow.Add(this, [this] { OnStateDailyBonus(); });
    if (const Ref<Map_UI_WeeklyMission> weekly = baseUI->WeeklyMissions())
        weekly->onShow.Add(this, [this] { OnStateWeeklyMissions(); });
    if (const Ref<RewardUnboxingController> unboxing = baseUI->Unboxing())
        unboxing->onShowUnboxing.Add(this, [this] { OnShowUnboxing(); });
}

void BaseSceneObserver::OnShowPremiumShop()
{
    Hide(baseUI->WeeklyMissions());
    Hide(baseUI->DailyBonus());
    // The shop needs the resources in view, so this is the one base handler that also shows a
    // panel.
    if (const Ref<UI_TopPane> pane = Pane(*baseUI)) {
        Hide(pane->PanelBoxesReminders());
        Show(pane->PanelPremShopWithResources());
    }
}

void BaseSceneObserver::OnStateCredits()
{
    Hide(baseUI->Settings());
    if (const Ref<UI_TopPane> pane = Pane(*baseUI)) {
        Hide(pane->PanelBoxesReminders());
        Hide(pane->PanelPremShopWithResources());
    }
}

void BaseSceneObserver::OnShowUnboxing()
{
    // Fetched once because it is used twice: for its sub-panels, and at the end to be hidden
    // itself.
    const Ref<UI_TopPane> pane = Pane(*baseUI);
    if (pane) {
        Hide(pane->PanelTopLeft());
        Hide(pane->PanelPremShopWithResources());
    }
    Hide(baseUI->WeeklyMissions());
    Hide(baseUI->PremiumShop());
    Hide(baseUI->DailyBonus());
    Hide(pane);
}

void BaseSceneObserver::OnStateDailyBonus()
{
    // Daily bonus and weekly missions hide each other, so the one opened last remains.
    Hide(baseUI->WeeklyMissions());
    if (const Ref<UI_TopPane> pane = Pane(*baseUI))
        Hide(pane->PanelBoxesReminders());
}

void BaseSceneObserver::OnStateWeeklyMissions()
{
    Hide(baseUI->DailyBonus());
    if (const Ref<UI_TopPane> pane = Pane(*baseUI))
        Hide(pane->PanelBoxesReminders());
}

void BaseSceneObserver::OnStateSettings()
{
    if (const Ref<UI_TopPane> pane = Pane(*baseUI)) {
        Hide(pane->PanelBoxesReminders());
        Hide(pane->PanelPremShopWithResources());
    }
}

// --- The map -------------------------------------------------------------------------------------------------------

MapObserver::MapObserver(Map_Controller& mapController)
    : BaseSceneObserver(*mapController.UI), mapController(&mapController)
{}

void MapObserver::Init()
{
    BaseSceneObserver::Init();
    // Called directly to set the first state, because the subscription that follows only catches
    // later returns to the map.
    OnStateMap();
    mapController->onStateMap.Add(this, &MapObserver::OnStateMap);
    const Ref<Map_UI>& ui = mapController->UI;
    if (ui->specOfferUnlockLevel)
        ui->specOfferUnlockLevel->onShow.Add(this, &MapObserver::OnShowSpecOfferUnlockBlockedLevel);
    if (ui->Cinema) {
        ui->Cinema->onShow.Add(this, &MapObserver::OnStateCinema);
        ui->Cinema->onShowCinematic.Add(this, &MapObserver::OnShowCinematic);
    }
    // Films started on the map share their handler with those started from the cinema.
    mapController->onStateCinematicInMap.Add(this, &MapObserver::OnShowCinematic);
}

void MapObserver::HideBriefing() const
{
    Hide(mapController->UI->Brieffing);
}

void MapObserver::HideBottomBar() const
{
    Hide(mapController->UI->BottomFunctionalUI());
}

void MapObserver::HideSmallOffer() const
{
    // The offer is hidden through its own method, so the reference has to be tested before the
    // call.
    if (const Ref<Map_UI_SpecOffer_Small_Controller>& offer = mapController->UI->specOfferSmallController)
        offer->Hide();
}

void MapObserver::HideNoBombs() const
{
    Hide(mapController->UI->pnlNoBombsEquiped);
}

void MapObserver::HideCinema() const
{
    Hide(mapController->UI->Cinema);
}

void MapObserver::OnStateMap()
{
    const Ref<Map_UI>& ui = mapController->UI;
    Show(ui->BottomFunctionalUI());
    if (ui->specOfferSmallController)
        ui->specOfferSmallController->TryShow();
    HideNoBombs();
    if (const Ref<UI_TopPane> pane = ui->TopPanelUI()) {
        // Unboxing and films hide the pane as a whole, so showing its sub-panels alone would not
        // bring it back.
        pane->Show(false);
        Show(pane->PanelPremShopWithResources());
        Show(pane->PanelBoxesReminders());
    }
}

void MapObserver::OnShowPremiumShop()
{
    // The map's panels go first; the base call then hides the missions and the daily bonus and
    // sets up the top pane.
    HideBriefing();
    HideCinema();
    HideBottomBar();
    HideSmallOffer();
    BaseSceneObserver::OnShowPremiumShop();
}

void MapObserver::OnStateCredits()
{
    HideBottomBar();
    HideSmallOffer();
    HideNoBombs();
    BaseSceneObserver::OnStateCredits();
}

void MapObserver::OnShowUnboxing()
{
    HideCinema();
    HideBriefing();
    HideBottomBar();
    HideSmallOffer();
    HideNoBombs();
    BaseSceneObserver::OnShowUnboxing();
}

void MapObserver::OnStateDailyBonus()
{
    HideBottomBar();
    HideBriefing();
    HideSmallOffer();
    HideNoBombs();
    BaseSceneObserver::OnStateDailyBonus();
}

void MapObserver::OnStateWeeklyMissions()
{
    HideBottomBar();
    HideBriefing();
    HideSmallOffer();
    HideNoBombs();
    BaseSceneObserver::OnStateWeeklyMissions();
}

void MapObserver::OnStateSettings()
{
    HideBriefing();
    HideBottomBar();
    HideSmallOffer();
    HideNoBombs();
    BaseSceneObserver::OnStateSettings();
}

void MapObserver::OnShowSpecOfferUnlockBlockedLevel()
{
    // Only the bottom bar gives way to this offer; the briefing, the small offer and the top pane
    // stay as they are.
    HideBottomBar();
}

void MapObserver::OnStateCinema()
{
    // There is no base version to call, since BaseSceneObserver does not deal with the cinema. Of
    // the top pane only the reminders go, and the resources stay as they were.
    HideBriefing();
    HideBottomBar();
    HideSmallOffer();
    HideNoBombs();
    if (const Ref<UI_TopPane> pane = mapController->UI->TopPanelUI())
        Hide(pane->PanelBoxesReminders());
}

void MapObserver::OnShowCinematic()
{
    // The cinema goes too, since the film may have been started from it. The top pane is hidden
    // whole, and OnStateMap or Map_UI's Show_UI_Hide_CinematicLines shows it again.
    HideCinema();
    HideBottomBar();
    HideSmallOffer();
    HideBriefing();
    HideNoBombs();
    Hide(mapController->UI->TopPanelUI());
}

} // namespace brumvex
