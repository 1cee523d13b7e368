#pragma once

#include "game/map/MarkerSystem.h"

#include <map>

namespace brumvex {

class IMarkerController;

/// The map's attention markers, on its bottom bar and on the top pane's two buttons.
class Map_UI_MarkersController : public MarkerSystem {
public:
    using MapMarkers = brumvex::MapMarkers;

    struct Markers {
        std::map<MapMarkers, IMarkerController*> dictTypeButton;
    };

    void Init(Markers markers, Ref<Map_UI_WeeklyMission> weeklyMission);
    Ref<Map_UI_WeeklyMission> WeeklyMissions() const override { return _weeklyMission; }
    /// Works out anew which are on.
    void ReInit() override;
    void CheckMapMarkers();

private:
    Ref<Map_UI_WeeklyMission> _weeklyMission;
    Markers _markers;
};

} // namespace brumvex
