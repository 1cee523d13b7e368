#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// The map tutorial's film in which the freed friend is dropped on the map.
class Tutorial_Map_Cinematic : public Component {
public:
    /// Starts it if its time has come; false if it did not start.
    bool TryStartCinema_Cor();
    bool IsPlayingCinema() const;
};

} // namespace brumvex
