#pragma once

#include "game/core/toolkit/Singletons.h"

namespace brumvex {

class Map_UI_MarkersController;

/// The map scene's entry.
class Map_Controller : public Component {
public:
    Ref<Map_UI_MarkersController> markersController;
    Event<> onStateMap; ///< The map is on top of the states again

    /// Empty outside the map.
    static Ref<Map_Controller> Instance() { return SceneInstance<Map_Controller>(); }
};

} // namespace brumvex
