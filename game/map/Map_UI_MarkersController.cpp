/*
 * Works out which of the map's buttons deserve an attention badge and puts the answers on them.
 * CheckMapMarkers fills the shared map table from the progress and the current planet; ReInit runs
 * it first, then copies the table to the buttons received in Init. Until Init has been called
 * there are no buttons, so only the shared tables change.
 */
#include "game/map/Map_UI_MarkersController.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "engine/scene/Register.h"
#include "game/core/interface/Markers.h"
#include "game/map/Map_Controller.h"
#include "game/map/interface/PlanetMarkers.h"
#include "game/map/planet/Map_Planet.h"
#include "game/progress/GameSection.h"
#include "game/progress/LibrarySection.h"

namespace brumvex {

REGISTER_COMPONENT(Map_UI_MarkersController)

void Map_UI_MarkersController::Init(Markers markers, Ref<Map_UI_WeeklyMission> weeklyMission)
{
    _markers = std::move(markers);
    _weeklyMission = std::move(weeklyMission);
}

void Map_UI_MarkersController::CheckMapMarkers()
{
    CheckGarageMarkers();
    std::map<MapMarkers, bool>& markers = Shared().mapMarkers;
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : Ref<Map_Planet>();
    // Besides answering, this refills the garage's new-item table, which the check above leaves
    // alone.
    markers[MapMarkers::Garage] = IsExistGarageMarker();
    // Stays off while there is no map, no planet or no cinema marker on it.
    markers[MapMarkers::Cinema] = planet && planet->mapCinemaMarker && planet->mapCinemaMarker->IsHaveMarker();
    markers[MapMarkers::LaunchPad] = Progress::game().IsNotInstalletPresent();
    markers[MapMarkers::Library] = Progress::libraryProgressManager().IsHaveNottakenElement();
    markers[MapMarkers::DailyBonus] = IsExistMarkerDailyBonus();
    markers[MapMarkers::WeeklyMissions] = IsExistMarkerWeeklyMission();
}

void Map_UI_MarkersController::ReInit()
{
    CheckMapMarkers();
    for (const auto& [key, on] : Shared().mapMarkers) {
        const auto button = _markers.dictTypeButton.find(key);
        // A key without a button, or with a null one, is skipped, so the screen may leave badges
        // out.
        if (button != _markers.dictTypeButton.end() && button->second)
            button->second->SetStateMarker(on);
    }
    if (const Ref<Map_Controller> map = Map_Controller::Instance()) {
        if (const Ref<Map_Planet> planet = map->GetCurrentPlanet())
            planet->RefreshAllArrowInBlocks();
    }
}

} // namespace brumvex
