#pragma once

#include "game/core/interface/Panels.h"

namespace brumvex {

/// The cinema of the story's films and comic panels.
class Map_UI_Cinema : public AnimPanel {
public:
    Event<> onShowCinematic; ///< A film starts

    /// Opens on its films.
    void ShowCinemaPanel();
};

} // namespace brumvex
