#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// The map's attention markers.
class Map_UI_MarkersController : public Component {
public:
    /// Works out anew which are on.
    void ReInit() {}
};

} // namespace brumvex
