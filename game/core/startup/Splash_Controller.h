#pragma once

#include "game/core/Game.h"

namespace brumvex {

class Map_UI_ConcentForm;
class Slider;
class Text;

/// The first scene: opens the analytics, shows the title for a moment and goes on to the splash screen.
class PreSplash_Controller : public Component {
public:
    float timeDelay = 5.5f; ///< Game seconds

    FIELDS(PreSplash_Controller, timeDelay)

private:
    void OnStart() override { StartSequence(Run()); }
    Sequence Run();
};

/// Runs the start-up, a stage in each frame, fills a bar, asks for consent if that is due, and loads the first scene to
/// play. It all runs again whenever another save has taken this one's place.
class Splash_Controller : public Component {
public:
    Ref<Slider> sliderProgressBar;
    Ref<Text> txtVersion;
    Ref<Text> txtPerc;
    Ref<Map_UI_ConcentForm> concentForm;
    Game::Scenes loadScene = Game::Scenes::Map; ///< Unless a tutorial or a cinematic comes first

    FIELDS(Splash_Controller, sliderProgressBar, txtVersion, txtPerc, concentForm, loadScene)
    METHODS(Splash_Controller, UpdateAvailable, UpdateComplete)

    /// From 0 to 1.
    void SetPerc(float val);

    // For the platform's update service.
    void UpdateAvailable();
    void UpdateComplete();

private:
    void OnCreate() override;
    void OnStart() override { StartSequence(Run()); }

    Sequence Run();
    Sequence SignIn();
    void NextStage();
    Sequence LoadSceneAsync(Game::Scenes scene, GameState state);
};

} // namespace brumvex
