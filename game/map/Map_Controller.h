#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/Singletons.h"
#include "game/map/settings/MetaPanels.h"

#include <memory>

namespace brumvex {

class LaunchPad_Controller_forVideo;
class MapObserver;
class Map_CarOnMap;
class Map_ClickManager;
class Map_Planet;
class Map_UI;
class Map_UI_Credits;
class Map_UI_MarkersController;
class Tutorial_Map_Cinematic;
class UI_TopPane;

/// The map scene's hub. It sets the map up from the progress, plays the map's short films, opens the briefing of a
/// tapped level, turns the briefing's start into a level load, and routes the bars' buttons.
class Map_Controller : public Component {
public:
    NESTED_ENUM(CinemaType, none, showLauncpad, imprisonment, destroyRocket, showUFOBlockOff)

    Event<> onStateMap;            ///< The map is on top of the states again
    Event<> onStateCinematicInMap; ///< One of the map's films begins
    Ref<Map_UI> UI;
    Ref<Map_UI_Credits> Credits;
    Ref<Map_UI_MarkersController> markersController;
    Ref<Map_ClickManager> ClickManager;
    Ref<Object> RewardUnboxing_Obj;
    Ref<Tutorial_Map_Cinematic> tutorialMapCinematic_DropFriendAtMap;
    std::vector<Ref<Map_Planet>> Planets; ///< The first is the one shown
    Sky matSkyBox;                        ///< The sky while a film takes the planet's place
    Template carOnMapHolder;              ///< Carries the car's own map model in its Body/Model
    float _timeWaitShowingCompleteLevel = 1.2f;
    float _timeToGoToNextLevel = 1.8f;

    FIELDS(Map_Controller, UI, Credits, markersController, ClickManager, RewardUnboxing_Obj, Planets, matSkyBox,
           carOnMapHolder, _timeWaitShowingCompleteLevel, _timeToGoToNextLevel)
    METHODS(Map_Controller, OnClickButtonGarage, OnClickButtonCinema, OnClickButtonLaunchPad, OnClickButtonLibrary,
            OnClickCenteringToCar, PressSkipBtn)

    static constexpr float TIME_TO_ACTION_ON_START_ROTATE = 0.5f;

    /// Empty outside the map.
    static Ref<Map_Controller> Instance() { return SceneInstance<Map_Controller>(); }

    Ref<Map_Planet> GetCurrentPlanet() const;
    int GetCurrentPack() const { return _currentPack; }
    int GetCurrentLevel() const { return _currentLevel; }
    /// Empty while the car is not to follow the choice of level.
    Ref<Map_CarOnMap> GetCarOnMap() const;
    void SetEnabledCarOnLevels(bool enabled) { _carOnMapEnabled = enabled; }
    CinemaType CurPlaingCinema() const { return _curPlayingCinema; }
    void SetCurPlaingCinema(CinemaType type) { _curPlayingCinema = type; }
    Ref<UI_TopPane> TopPanelUI() const;
    /// The interface has been set up, and taps on the planet mean something.
    bool IsInterfaceReady() const { return _interfaceReady; }

    void OnLevelPress(int pack, int level);
    void OnPressLevelPlayFromBreiffing();
    void OnPressEquipBombFromPanelNoBombEquiped();
    void OnPressProceedFromPanelNoBombEquiped();
    void LoadCurrentPackLevel();
    void LoadLevels();
    void DisableCurrentPlanet();
    void DestoyConfeti();

    void OnClickButtonGarage();
    void OnClickButtonCinema();
    void OnClickButtonLaunchPad();
    void OnClickButtonLibrary();
    /// The launch pad's scene, or the map while there is none.
    static void LoadLaunchPad();
    /// The library's scene, if there is one.
    static void LoadLibrary();
    void OnClickCenteringToCar();
    void OnClickButtonDailyBonus();
    void OnClickButtonWeeklyMissions();
    void ShowCinemaPanel();
    void HideCinemaPanel();

    // The films.
    bool CheckShowUFOBlockLevelAway() const;
    Sequence StarPlayCinema_DestroyRocket_Cor();
    Sequence StarPlayCinema_UFOBlockOff_Cor();
    void PressSkipBtn();
    void EndRocketDestroy_Cinematic();
    void EndCinema_UFOBlockAnimated();
    void SkipShowRocketAfterLevelCinematicWithGator();
    void EndShowRocketAfterLevelCinematicWithGator();
    void AddScene_LaunchPadForVideo();
    void SwitchToCinema();
    void SwitchToPlanet();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

    void InitPlanet();
    void CreatePlayerCarOnMap();
    Sequence BeforeFirstFrame();
    Sequence ShowLaunchPad_Cor();
    Sequence Init_Cor();
    Sequence Init_Part2();
    Sequence NextLevel_Animation();
    Sequence WaitToHideSpecOffer_Cor();
    Sequence delaySomeLoadLevels();
    Sequence StartInitNextFrame();
    void LockRotate(bool locked);
    void OnRotatePlanet();
    void OnBlockPress(int /*idBlock*/) {}
    void OnHideDailyBonus();
    void OnHideUnboxing() { RefreshMarkers(); }
    void OnUnlockedBox(int /*boxId*/) { RefreshMarkers(); }
    void OnInsertedBox(int /*boxId*/) { RefreshMarkers(); }
    void RefreshMarkers();

    Ref<Map_Planet> _mapPlanetSystem;
    int _currentPlanetIndex = 0;
    int _currentPack = 0;
    int _currentLevel = 0;
    Ref<Map_CarOnMap> _carOnMap;
    Ref<LaunchPad_Controller_forVideo> _launchPad_Controller_ForVideo;
    Sky _prevSkyBox;
    AmbientMode _prevAmbientMode = AmbientMode::Gradient;
    Ref<Object> _confetiGO;
    bool _carOnMapEnabled = true;
    bool _levelLoaded = false;
    bool _interfaceReady = false;
    bool _ufoCinemaPlayed = false;
    CinemaType _curPlayingCinema = CinemaType::none;
    SequenceHandle _starPlayCinema_UFOBlockOff_Cor;
    SequenceHandle _startUp;
    std::unique_ptr<MapObserver> _mapObserver;
};

} // namespace brumvex
