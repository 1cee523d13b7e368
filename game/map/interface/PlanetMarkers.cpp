/*
 * Shows the planet's cinema, library and rocket according to saved progress, and lights a badge
 * where something waits for the player. The library and the rocket button are decided at creation,
 * the launch pad each time it is enabled, and the cinema's badge is worked out again as frames
 * pass. The cinema also has the map's markers controller refresh itself.
 */
#include "game/map/interface/PlanetMarkers.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/map/Map_Controller.h"
#include "game/map/Map_UI_MarkersController.h"
#include "game/progress/CinemaSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/LibrarySection.h"

#include <algorithm>

namespace brumvex {

REGISTER_COMPONENT(Map_Cinema_Marker)
REGISTER_COMPONENT(Map_LibraryMarker)
REGISTER_COMPONENT(Map_RocketButton)
REGISTER_COMPONENT(Map_LaunchPad)

namespace {

constexpr int kCinemaCheckFrames = 61;

void RefreshMapMarkers()
{
    if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->markersController)
        map->markersController->ReInit();
}

} // namespace

void Map_Cinema_Marker::TryEnableCinema()
{
    RefreshMapMarkers();
    _isUnlocked = Progress::game().IsUnlockedCinemaOnMap();
    SetActive(CinemaOnGO, _isUnlocked);
}

void Map_Cinema_Marker::ReInitMarket()
{
    // While the cinema is locked, the badge and its flag keep their last state.
    if (!_isUnlocked)
        return;
    const Progress::Cinema& cinema = Progress::cinema();
    SetMarkerState(!cinema.IsLastRewardCollected() && cinema.IsPaneTimeEnd());
}

// More than a getter: it works the badge out anew and may switch the Marker object.
bool Map_Cinema_Marker::IsHaveMarker()
{
    ReInitMarket();
    return _isHaveMarker;
}

void Map_Cinema_Marker::SetMarkerState(bool on)
{
    SetActive(Marker, on);
    _isHaveMarker = on;
}

void Map_Cinema_Marker::OnFrame()
{
    // The counter moves only while the cinema is unlocked, because the first test short-circuits.
    // The 61st such frame runs the check and counting restarts from 0, about once a second at 60
    // frames per second.
    if (!_isUnlocked || ++_counter < kCinemaCheckFrames)
        return;
    _counter = 0;
    ReInitMarket();
    if (Game::Instance().currentGameScene == Game::Scenes::Map)
        RefreshMapMarkers();
}

void Map_LibraryMarker::OnCreate()
{
    const Progress::Levels::LevelClass* record = Progress::levels().GetLevel(1, 4);
    SetActive(btn, record && record->StarsCurrent > 0);
}

void Map_LibraryMarker::ReInitMarker()
{
    // Reads the active state that OnCreate gives the button, so it has to run after that.
    SetActive(Marker, btn && btn->IsActiveSelf() && Progress::libraryProgressManager().IsHaveNottakenElement());
}

void Map_RocketButton::OnCreate()
{
    Owner().SetActive(Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate);
}

void Map_RocketButton::ReInitMarker()
{
    SetActive(Marker, Progress::game().IsNotInstalletPresent());
}

// The pointer leads into parts, so it holds only until that vector changes; with duplicate ids the
// first one wins.
const Map_LaunchPad::Part* Map_LaunchPad::GetPartByID(int id) const
{
    const auto found = std::ranges::find(parts, id, &Part::id);
    return found == parts.end() ? nullptr : &*found;
}

void Map_LaunchPad::OnEnable()
{
    const Progress::Game& game = Progress::game();
    // Until the destruction film is completed the rocket stands whole, whatever parts are on
    // record.
    if (!game.Tutorial_RocketDestroy_Cinematic_Compleate) {
        SetActive(destroyedRocketGO, false);
        SetActive(restoredRocketGO, true);
        return;
    }
    const bool restored = game.IsRocketRestored();
    SetActive(restoredRocketGO, restored);
    SetActive(destroyedRocketGO, !restored);
    if (restored)
        return;
    for (const Progress::Game::RocketPart& part : game.RocketParts) {
        if (!part.IsInstalled)
            continue;
        // Installed parts are only switched on here, and one without an entry in parts is skipped.
        if (const Part* shown = GetPartByID(part.ID))
            SetActive(shown->partGO, true);
    }
}

} // namespace brumvex
