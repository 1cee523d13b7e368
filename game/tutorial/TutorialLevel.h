#pragma once

#include "game/level/cinematics/Cinematic.h"

namespace brumvex {

/// The opening shot of the first level: an enemy eats a civil car, and a cocoon grows.
class Tutorial_CoconCinematic : public Cinematic {
public:
    /// False if it does not play, and then it has no end.
    bool TryPlayCinematic();
};

/// The panel that the scripted tutorial level shows for its stage.
class Tutorial_StartLevel_HUD_Stage : public Component {
public:
    void Show();
};

/// The tutorial's layer of the level's HUD.
class HUD_Tutorial : public Component {
public:
    Ref<Tutorial_StartLevel_HUD_Stage> tutorialStartLevel_HUD_Stage;
};

} // namespace brumvex
