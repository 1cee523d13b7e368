/*
 * Turns events of the whole game into calls on the controller of the screen concerned. Back key,
 * announcements and pausing go by a `GameState`, while the markers go by the scene. Controllers
 * are looked up anew at each call and tested for null, because a state or scene can be current
 * before its objects are there.
 */
#include "game/core/ScreenRouting.h"

#include "game/core/Game.h"
#include "game/core/interface/Panels.h"
#include "game/garage/Garage_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/level/Level_Controller.h"
#include "game/map/LaunchPad_Controller.h"
#include "game/map/Map_Controller.h"
#include "game/map/Map_UI_MarkersController.h"
#include "game/map/UI_TopPane.h"
#include "game/shop/PremiumShopPopup.h"

namespace brumvex::ScreenRouting {
namespace {

// Null without a level controller, and also if that has no HUD set.
Ref<HUD_Facade> LevelHud()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    return level ? level->HUD : Ref<HUD_Facade>();
}

void PressTopPaneExit()
{
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->ExitPress();
}

} // namespace

void GoBack(GameState state)
{
    using enum GameState;
    switch (state) {
    case Level:
        if (const Ref<HUD_Facade> hud = LevelHud())
            hud->PauseOpen();
        break;
    case Pause:
        if (const Ref<HUD_Facade> hud = LevelHud())
            hud->PauseBackPress();
        break;
    // One press closes one thing: an open info popup first, and only the next press leaves the
    // shop.
    case PremiumShop:
        if (IPanel* popup = FindPremiumShopInfoPopup(); popup && popup->IsShowed())
            popup->Hide();
        else
            PressTopPaneExit();
        break;
    case UpgradeCarModal:
        if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
            garage->HideUpgradeCarModal();
        break;
    // clang-format off
    case Garage: case Map: case TestRoom: case Credits: case Settings: case DailyBonus: case WeeklyMissions:
    case Cinema: case LaunchPad: case FollowUs: case Briffing: case ConcentForm: case NoBombsEquiped: case Exit:
    case Library:
        // clang-format on
        PressTopPaneExit();
        break;
    // In any other state the back key does nothing.
    default: break;
    }
}

void Announce(GameState state)
{
    if (state == GameState::Map) {
        if (const Ref<Map_Controller> map = Map_Controller::Instance())
            map->onStateMap.Raise();
    } else if (state == GameState::Garage) {
        if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
            garage->onShowGarage.Raise();
    } else if (state == GameState::LaunchPad) {
        if (const Ref<LaunchPad_Controller> pad = LaunchPad_Controller::Instance())
            pad->onShowLaunchPad.Raise();
    }
}

void PauseLevel()
{
    // Only the top of the stack counts, so a level that is already paused is left as it is.
    if (Game::CurrentState() != GameState::Level)
        return;
    // The loading screen already has the level's state.
    if (const Ref<HUD_Facade> hud = LevelHud())
        hud->PauseOpen();
    else
        LogWarning("Error LevelController == null at scene {}", World::ActiveScene());
}

void RefreshMarkers()
{
    // The scene decides here and not the state, so the garage's markers are refreshed even with
    // another of its screens on top. `currentGameScene` changes as soon as a load begins, hence
    // the null checks.
    const Game::Scenes scene = Game::Instance().currentGameScene;
    if (scene == Game::Scenes::Garage) {
        if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
            garage->ReInitMarkers();
    } else if (scene == Game::Scenes::Map) {
        if (const Ref<Map_Controller> map = Map_Controller::Instance())
            map->markersController->ReInit();
    }
}

} // namespace brumvex::ScreenRouting
