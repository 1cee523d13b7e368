/*
 * Runs the map scene: it starts the scene up, plays its films, opens levels and leads to the other
 * scenes. OnStart launches BeforeFirstFrame, which plays the films that are due and then hands
 * over to Init_Cor and Init_Part2 for offers, markers and the requested view. A tapped level goes
 * through OnLevelPress into the briefing, and from there through the bomb check and the download
 * check to LoadLevels. The films share _curPlayingCinema, by which PressSkipBtn picks the right
 * ending, and play under GameState::Cinematics, which the ending pops or leaves by loading another
 * scene.
 */
#include "game/map/Map_Controller.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/devtools/LoadScenesLogger.h"
#include "game/garage/Garage_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/map/Map_UI_MarkersController.h"
#include "game/map/UI_TopPane.h"
#include "game/map/briefing/BrieffingUI_v3.h"
#include "game/map/briefing/Map_UI_Brieffing_ButsNextLevel.h"
#include "game/map/interface/Map_UI.h"
#include "game/map/interface/Map_UI_Cinema.h"
#include "game/map/interface/PlanetMarkers.h"
#include "game/map/interface/SceneObservers.h"
#include "game/map/launchpad/LaunchPad_Controller_forVideo.h"
#include "game/map/planet/MapCameraRotator.h"
#include "game/map/planet/Map_ClickManager.h"
#include "game/map/planet/Map_Planet.h"
#include "game/progress/CarsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/GiftBoxSections.h"
#include "game/progress/LevelsSection.h"
#include "game/rewards/RewardWindows.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/platform/DownloadableContentWrapper.h"
#include "game/services/platform/GameCenter.h"
#include "game/services/platform/RateUs.h"
#include "game/shop/MapShop.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/Tutorial_Map_Cinematic.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {

REGISTER_COMPONENT(Map_Controller)

namespace {

constexpr const char* kLaunchPadFilm = "launchPad_cinematic";
constexpr const char* kConfetti = "GFX_confeti";

/// Where the rocket's parts fall when it is destroyed.
struct FallingPart {
    int pack;
    int level;
    Map_Level_Item::AnimFallRocketPartType fall;
};
// Played from top to bottom by StarPlayCinema_DestroyRocket_Cor. For a level button it finds, the
// film waits 0.3 seconds after starting the turn, drops the part and waits 2 more, so all four
// take about 9.2 seconds.
constexpr FallingPart kFallingParts[] = {
    {2, 3, Map_Level_Item::AnimFallRocketPartType::fall_02},
    {2, 11, Map_Level_Item::AnimFallRocketPartType::fall_01},
    {2, 8, Map_Level_Item::AnimFallRocketPartType::fall_01},
    {1, 7, Map_Level_Item::AnimFallRocketPartType::fall_03},
};

bool HasAStar(int pack, int level)
{
    const Progress::Levels::LevelClass* record = Progress::levels().GetLevel(pack, level);
    // A level without a record counts as having no star.
    return record && record->StarsCurrent > 0;
}

/// The rocket falls once its level has a stage won, and only where that level has a stage to win after.
bool IsRocketDestructionDue()
{
    const Progress::Levels::LevelClass* record = Progress::levels().GetLevel(2, 6);
    const LevelDesign* design = LevelsConfig::Instance().FindLevel(2, 6);
    // A level with one stage never sets the rocket off. With two stages, a StageCurrent of 1
    // passes the test below and 0 does not.
    if (!record || !design || design->Stages.size() < 2)
        return false;
    // EndRocketDestroy_Cinematic sets the flag, whether the film ran to its end or was skipped, so
    // the destruction is due only until then.
    return record->StageCurrent > 0 && !Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate;
}

} // namespace

// --- Set-up --------------------------------------------------------------------------------------------------------

void Map_Controller::OnCreate()
{
    LoadScenesLogger::Log(Game::Scenes::Map);
    Game::Instance().currentGameScene = Game::Scenes::Map;
    Game::AddNextState(GameState::Map);

    // A bar or pane that the scene does not have leaves its buttons out of the dictionary; the
    // markers controller is still initialised with the others.
    if (markersController) {
        Map_UI_MarkersController::Markers markers;
        if (UI && UI->BottomFunctionalUI()) {
            const MapBottomFunctionalUI& bar = *UI->BottomFunctionalUI();
            markers.dictTypeButton[MapMarkers::Garage] = bar.ButtonGarage().Get();
            markers.dictTypeButton[MapMarkers::Cinema] = bar.ButtonCinema().Get();
            markers.dictTypeButton[MapMarkers::LaunchPad] = bar.ButtonLaunchPad().Get();
            markers.dictTypeButton[MapMarkers::Library] = bar.ButtonLibrary().Get();
        }
        if (const Ref<UI_TopPane> pane = TopPanelUI()) {
            markers.dictTypeButton[MapMarkers::WeeklyMissions] = pane->ButtonWeeklyMissions().Get();
            markers.dictTypeButton[MapMarkers::DailyBonus] = pane->ButtonDailyBonus().Get();
        }
        markersController->Init(std::move(markers), UI ? UI->WeeklyMissions() : Ref<Map_UI_WeeklyMission>());
    }
    if (UI && UI->DailyBonus())
        UI->DailyBonus()->onHide.Add(this, &Map_Controller::OnHideDailyBonus);

    Progress::Levels& levels = Progress::levels();
    // A level whose scene could not be loaded is no place to stand on either.
    if (levels.LastLoad_Pack == 0 || !levels.GetCurrentLevel()) {
        // Pack 0, or a last level without a record, falls back to level 1 of pack 1. This comes
        // before the planet is set up and asked for its selected level.
        levels.LastLoad_Pack = 1;
        levels.LastLoad_Level = 1;
    }
    InitPlanet();
    if (const Ref<Map_Planet> planet = GetCurrentPlanet()) {
        const LevelsConfig::PackAndLevel selected = planet->GetSelectedPackAndLevel();
        planet->FastRotateTo(selected.Pack, selected.Level);
    }
    _curPlayingCinema = CinemaType::none;
    if (UI) {
        _mapObserver = std::make_unique<MapObserver>(*this);
        _mapObserver->Init();
    }
}

void Map_Controller::OnDestroy()
{
    // The observer was built with a reference to this controller, so it must not outlive it.
    _mapObserver.reset();
}

void Map_Controller::InitPlanet()
{
    for (const Ref<Map_Planet>& planet : Planets) {
        if (!planet)
            continue;
        // With several planets the last one that is not empty stays here, whereas GetCurrentPlanet
        // goes by _currentPlanetIndex, so the two need not name the same planet.
        _mapPlanetSystem = planet;
        planet->Init([this](int id) { OnBlockPress(id); });
    }
}

// The click, unboxing and slot handlers added here have to come off again in OnDisable. The two
// methods must therefore cover the same buttons and events: a new button needs a line in both.
void Map_Controller::OnEnable()
{
    if (UI) {
        if (const Ref<MapBottomFunctionalUI> bar = UI->BottomFunctionalUI()) {
            // Lets a scene leave out single buttons: an empty reference is passed over and the
            // others are still bound.
            const auto bind = [this](const Ref<CustomButton>& button, void (Map_Controller::*handler)()) {
                if (button)
                    button->onClick.Add(this, handler);
            };
            bind(bar->ButtonGarage(), &Map_Controller::OnClickButtonGarage);
            bind(bar->ButtonCinema(), &Map_Controller::OnClickButtonCinema);
            bind(bar->ButtonLaunchPad(), &Map_Controller::OnClickButtonLaunchPad);
            bind(bar->ButtonLibrary(), &Map_Controller::OnClickButtonLibrary);
            bind(bar->ButtonCenteringToCar(), &Map_Controller::OnClickCenteringToCar);
        }
    }
    if (const Ref<UI_TopPane> pane = TopPanelUI()) {
        if (pane->ButtonDailyBonus())
            pane->ButtonDailyBonus()->onClick.Add(this, &Map_Controller::OnClickButtonDailyBonus);
        if (pane->ButtonWeeklyMissions())
            pane->ButtonWeeklyMissions()->onClick.Add(this, &Map_Controller::OnClickButtonWeeklyMissions);
    }
    if (const Ref<RewardUnboxingController> unboxing = RewardUnboxingController::Instance())
        unboxing->onHideUnboxing.Add(this, &Map_Controller::OnHideUnboxing);
    // The slots belong to the player's progress and not to the scene, so they can outlast this
    // controller. A handler left on them would point at a controller that is gone.
    for (Progress::SlotBoxUnlocking& slot : Progress::slotsBoxUnlockingManager().slots) {
        slot.onUnlockedBox.Add(this, &Map_Controller::OnUnlockedBox);
        slot.onInsertedBox.Add(this, &Map_Controller::OnInsertedBox);
    }
}

void Map_Controller::OnDisable()
{
    if (UI) {
        if (const Ref<MapBottomFunctionalUI> bar = UI->BottomFunctionalUI()) {
            // The last button is converted by hand because the elements of a braced list must
            // share one type for the loop to deduce it.
            for (const Ref<CustomButton>& button :
                 {bar->ButtonGarage(), bar->ButtonCinema(), bar->ButtonLaunchPad(), bar->ButtonLibrary(),
                  Ref<CustomButton>(bar->ButtonCenteringToCar())}) {
                if (button)
                    button->onClick.RemoveAll(this);
            }
        }
    }
    if (const Ref<UI_TopPane> pane = TopPanelUI()) {
        for (const Ref<CustomButton>& button : {pane->ButtonDailyBonus(), pane->ButtonWeeklyMissions()}) {
            if (button)
                button->onClick.RemoveAll(this);
        }
    }
    if (const Ref<RewardUnboxingController> unboxing = RewardUnboxingController::Instance())
        unboxing->onHideUnboxing.RemoveAll(this);
    for (Progress::SlotBoxUnlocking& slot : Progress::slotsBoxUnlockingManager().slots) {
        slot.onUnlockedBox.RemoveAll(this);
        slot.onInsertedBox.RemoveAll(this);
    }
}

void Map_Controller::OnStart()
{
    // The handle is kept so that the skip button can stop the start-up together with the film it
    // is waiting for.
    _startUp = StartSequence(BeforeFirstFrame());
}

// Plays the films that are due, one after another, before the interface is set up. They are
// awaited, so Init_Cor begins only when the last one is over. Skipping the launch pad reveal or
// the rocket's destruction stops this sequence altogether, and the code that handles the skip then
// has to carry on from there.
Sequence Map_Controller::BeforeFirstFrame()
{
    if (UI && UI->BottomFunctionalUI() && UI->BottomFunctionalUI()->ButtonCenteringToCar())
        UI->BottomFunctionalUI()->ButtonCenteringToCar()->Show();
    // SwitchToCinema overwrites both values, so they are saved here, before a film can start, for
    // SwitchToPlanet to put back.
    if (const Ref<Environment> environment = Environment::Current()) {
        _prevSkyBox = environment->sky;
        _prevAmbientMode = environment->ambient.mode;
    }
    if (const Ref<UI_TopPane> pane = TopPanelUI())
        pane->Show(false);
    CreatePlayerCarOnMap();
    // Goes up in ShowLaunchPad_Cor when that film has already played the UFO block's departure, so
    // that the test further down does not play it a second time.
    _ufoCinemaPlayed = false;

    if (Game::Instance().isShowRocketAfterLevelCinematicWithGator)
        co_await ShowLaunchPad_Cor();

    Game& game = Game::Instance();
    // Exchanged and not merely read, so the cheat plays the film once and the next load of the map
    // goes by the saved progress again.
    const bool fromCheat = std::exchange(game.playCinemaRocketDestroy_fromCheat, false);
    if (fromCheat || IsRocketDestructionDue())
        co_await StarPlayCinema_DestroyRocket_Cor();

    if (!_ufoCinemaPlayed && CheckShowUFOBlockLevelAway()) {
        onStateCinematicInMap.Raise();
        // EndCinema_UFOBlockAnimated pops this state. Both the film's own end and the skip button
        // go through it.
        Game::AddNextState(GameState::Cinematics);
        if (const Ref<Map_Planet> planet = GetCurrentPlanet())
            planet->RotateToCurrentSelectedPackAndLevel();
        co_await Seconds(0.5f);
        // Kept in a field so that EndCinema_UFOBlockAnimated can stop the film when it is skipped
        // halfway.
        _starPlayCinema_UFOBlockOff_Cor = StartSequence(StarPlayCinema_UFOBlockOff_Cor());
        co_await _starPlayCinema_UFOBlockOff_Cor;
    }

    if (tutorialMapCinematic_DropFriendAtMap && tutorialMapCinematic_DropFriendAtMap->TryStartCinema_Cor()) {
        onStateCinematicInMap.Raise();
        Game::AddNextState(GameState::Cinematics);
        // The reference is tested on each turn because the object may go away while its cinematic
        // is playing.
        while (tutorialMapCinematic_DropFriendAtMap && tutorialMapCinematic_DropFriendAtMap->IsPlayingCinema())
            co_await NextFrame();
        Game::RemoveLastState();
    }
    co_await NextFrame();
    // Started on its own, not awaited, so stopping _startUp is not what ends it.
    StartSequence(Init_Cor());
}

// Sets up the interface in a fixed order: the shop must exist, then offers are shown, then an open
// unboxing is waited out, and only then is the UI initialised and _interfaceReady raised.
// BeforeFirstFrame starts it after the films, and StartInitNextFrame does so when the reveal was
// skipped.
Sequence Map_Controller::Init_Cor()
{
    while (!Map_PremiumShop::Instance())
        co_await NextFrame();
    if (RewardUnboxing_Obj)
        RewardUnboxing_Obj->SetActive(true);

    // No offers are brought up while a tutorial is active. Otherwise three kinds are tried in
    // turn, and one that does show is waited out before the next is tried, so they never lie on
    // top of each other.
    if (!BaseTutorial::IsActiveTutorial()) {
        Map_PremiumShop::Instance()->CheckSpecialOffers();
        if (const Ref<Map_UI_SpecOffer_Small_Controller> offers =
                UI ? UI->specOfferSmallController : Ref<Map_UI_SpecOffer_Small_Controller>()) {
            if (offers->TryShowNewSpecOffers())
                co_await WaitToHideSpecOffer_Cor();
            // The panel may have gone during the wait above, so the reference is tested again.
            if (offers && offers->TryShowAgainSpecOffers())
                co_await WaitToHideSpecOffer_Cor();
            if (offers && offers->TryShowSpecOffersBeforeRemove())
                co_await WaitToHideSpecOffer_Cor();
        }
    }
    // An unboxing that is on show holds back everything below, including the bomb panel's
    // handlers.
    while (RewardUnboxingController::Instance() && RewardUnboxingController::Instance()->IsShowed())
        co_await NextFrame();

    // These two handlers answer the panel that OnPressLevelPlayFromBreiffing shows when the car
    // has no bomb.
    if (UI)
        UI->Init([this] { OnPressEquipBombFromPanelNoBombEquiped(); },
                 [this] { OnPressProceedFromPanelNoBombEquiped(); });
    _interfaceReady = true;
    co_await Seconds(0.5f);

    _currentPlanetIndex = 0;
    if (const Ref<Map_Planet> planet = GetCurrentPlanet(); planet && planet->mapCameraRotator)
        planet->mapCameraRotator->EventOnRotate.Add(this, &Map_Controller::OnRotatePlanet);
    if (UI && UI->Brieffing)
        UI->Brieffing->onPressStart.Add(this, &Map_Controller::OnPressLevelPlayFromBreiffing);
    Progress::levels().TryGenerateGiftBoxOnLevel();
    RefreshMarkers();
    if (const Ref<Map_Planet> planet = GetCurrentPlanet(); planet && planet->mapRocketButton)
        planet->mapRocketButton->ReInitMarker();
    // Not awaited: the rating and the scores below do not sit through the waits of the won-level
    // case.
    StartSequence(Init_Part2());

    Progress::Game& progress = Progress::game();
    // Rating is asked for only after a star in level 3 of pack 1. The first time, RateUs_Shows
    // goes from 0 to 1 and the platform's own request is shown. Later visits use the game's panel
    // until it has been clicked, and at most once a day.
    if (HasAStar(1, 3)) {
        if (progress.RateUs_Shows <= 0) {
            ++progress.RateUs_Shows;
            Log("This time to show  rate us");
            WrapperForNewAndroidRateUs::Show();
        } else if (!progress.isClickedRateUs && Game::timeNow() >= progress.dateTimeEndToShowRateUs) {
            // The next date is set before the panel is looked for, so the day counts even where
            // the scene has no such panel.
            progress.dateTimeEndToShowRateUs = Game::timeNow() + TimeSpan::FromDays(1);
            if (UI && UI->RateUsPanel())
                UI->RateUsPanel()->Show();
        }
    }

    // Sends the running total, not the difference, and only when it has grown. With 120 kills and
    // 100 last sent, it sends 120 and remembers 120; on the next visit with 120 it sends nothing.
    // The second argument is a reference, so the memory is the field in the progress itself.
    const auto submit = [](int counter, int& lastSubmitted, void (*send)(int)) {
        if (counter <= lastSubmitted)
            return;
        send(counter);
        lastSubmitted = counter;
    };
    submit(progress.EnemiesKilled, progress.LastSubmitedEnemiesKilled, &GameCenter::SubmitScore_EnemiesKilled);
    submit(progress.CivilsKilled, progress.LastSubmitedCivilsKilled, &GameCenter::SubmitScore_CivilsKilled);
    submit(progress.ResourcesCollected, progress.LastSubmitedResourcesCollected,
           &GameCenter::SubmitScore_ResourcesCollected);
    submit(progress.RubiesCollected, progress.LastSubmitedRubiesCollected, &GameCenter::SubmitScore_RubiesCollected);
}

Sequence Map_Controller::WaitToHideSpecOffer_Cor()
{
    // The whole chain is tested on each turn, so the wait also ends when the panel disappears
    // instead of hiding.
    while (UI && UI->specOfferSmallController && UI->specOfferSmallController->IsNewSpecOfferShown())
        co_await NextFrame();
}

// Plays what the last level left to show, then carries out the request in openAfterLoadScene_Map:
// a view of some level, perhaps with its briefing, or the step on to the next level after a win.
Sequence Map_Controller::Init_Part2()
{
    Progress::Levels& levels = Progress::levels();
    // Copied at the start because OnLevelPress changes LastLoad_Pack and LastLoad_Level. A tap on
    // another level during the waits below then does not change which level this sequence is
    // about.
    const int pack = levels.LastLoad_Pack;
    const int level = levels.LastLoad_Level;
    if (const Progress::Levels::LevelClass* record = levels.GetLevel(pack, level); record && record->LevelNextAnim)
        StartSequence(NextLevel_Animation());
    if (levels.BoxOnLevel_AnimationNeedShow) {
        // Lowered before the window is looked for, so a box is presented at most once, even if the
        // scene has no window for it.
        levels.BoxOnLevel_AnimationNeedShow = false;
        if (UI && UI->GiftBox_Presentation)
            UI->GiftBox_Presentation->Show(levels.BoxOnLevel_Type);
    }

    Game& game = Game::Instance();
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    using enum Game::OpenAfterLoadMap;
    switch (game.openAfterLoadScene_Map) {
    case None:
        if (planet)
            planet->FastRotateTo(pack, level);
        break;
    case RotateToLevel:
        if (planet)
            planet->FastRotateTo(game.openAfterLoadScene_Map_Pack, game.openAfterLoadScene_Map_Level);
        break;
    case RotateToLevelAndShowBrieffing:
        if (planet)
            planet->FastRotateTo(game.openAfterLoadScene_Map_Pack, game.openAfterLoadScene_Map_Level);
        OnLevelPress(game.openAfterLoadScene_Map_Pack, game.openAfterLoadScene_Map_Level);
        break;
    case RotateToLevelAfterWinLevel: {
        if (planet)
            planet->FastRotateTo(pack, level);
        OnLevelPress(pack, level);
        const Progress::Levels::LevelClass* record = levels.GetLevel(pack, level);
        // A completed level gets both waits, one after the other; a level with stages still to win
        // gets only the second.
        if (record && record->Complate)
            co_await Seconds(_timeWaitShowingCompleteLevel);
        co_await Seconds(_timeToGoToNextLevel);
        // Looked up afresh after the waits, since the player may have picked another level
        // meanwhile.
        if (const Progress::Levels::LevelClass* current = levels.GetCurrentLevel(); current && current->Complate) {
            // Another state on top, such as a film's, holds the step to the next level back until
            // the map is on top again.
            while (Game::CurrentState() != GameState::Map)
                co_await NextFrame();
            const Ref<Map_UI_Brieffing_ButsNextLevel> next =
                UI && UI->Brieffing ? UI->Brieffing->butsNextLevelSys : Ref<Map_UI_Brieffing_ButsNextLevel>();
            if (next && next->TryGoToNextLevel(pack, level))
                co_await Seconds(1);
        }
        break;
    }
    default: break;
    }

    // Cleared once the request has been served. Without this, the next load of the map would carry
    // it out again unless another one had replaced it.
    game.openAfterLoadScene_Map = None;
    if (Game::CurrentState() == GameState::Map && UI && UI->specOfferSmallController)
        UI->specOfferSmallController->TryShow();
    co_await NextFrame();
    if (const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance())
        shop->CheckCountPlayLevelsEventCurrentCar();
}

Sequence Map_Controller::NextLevel_Animation()
{
    Progress::Levels& levels = Progress::levels();
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    const Ref<Map_Level_Item> button =
        planet ? planet->GetLevel_ItemByPackAndLevel(levels.LastLoad_Pack, levels.LastLoad_Level)
               : Ref<Map_Level_Item>();
    // Lowered before the button is tested, so the animation is not asked for again even where
    // there is no button to play it on.
    if (Progress::Levels::LevelClass* record = levels.GetCurrentLevel())
        record->LevelNextAnim = false;
    if (!button)
        co_return;
    if (Template(kConfetti).Exists() && button->CarConnector) {
        // Created inactive and switched on only after the half second below, so the confetti does
        // not start early. The cleared position and rotation put it exactly on the car's
        // connector.
        _confetiGO = Ref<Object>(&InstantiateInactive(Template(kConfetti).Original(), button->CarConnector));
        _confetiGO->SetLocalPosition({});
        _confetiGO->SetLocalRotation(kNoRotation);
    }
    co_await Seconds(0.5f);
    // The button may have been destroyed during the wait, so the reference is tested again before
    // it is used.
    if (!button)
        co_return;
    if (_confetiGO)
        _confetiGO->SetActive(true);
    button->SetConfeti();
    button->ReInit();
    if (button->LevelNext_Animator)
        button->LevelNext_Animator->SetEnabled(true);
    co_await NextFrame();
    if (button)
        button->SetLevelNext_Animator();
}

// Builds the car from two parts: the holder shared by all cars and, below its Body/Model, the
// model of the current car. If the car's data or that place cannot be found, the holder stays
// without a model.
void Map_Controller::CreatePlayerCarOnMap()
{
    const Progress::Levels& levels = Progress::levels();
    Log("CreatePlayerCarOnMap {}_{}", levels.LastLoad_Pack, levels.LastLoad_Level);
    if (!carOnMapHolder)
        return;
    Object& holder = Instantiate(carOnMapHolder);
    _carOnMap = holder.Get<Map_CarOnMap>();
    const CarsData::Car* car = CarsData::Instance().GetCarData(Progress::game().CurrentCarId);
    if (const Ref<Object> place = holder.FindChild("Body/Model"); car && car->CarOnMap_Patch && place)
        Instantiate(car->CarOnMap_Patch, place);
    // By now the holder exists whatever these tests say. A car that is switched off, or a last
    // level that is still locked, only means that it is not set on a level.
    if (!_carOnMap || !_carOnMapEnabled || !levels.IsUnlockedLevel(levels.LastLoad_Pack, levels.LastLoad_Level))
        return;
    if (const Ref<Map_Planet> planet = GetCurrentPlanet()) {
        if (const Ref<Map_Level_Item> button =
                planet->GetLevel_ItemByPackAndLevel(levels.LastLoad_Pack, levels.LastLoad_Level))
            _carOnMap->SetOnLevel(button->CarConnector, false);
    }
}

// --- Queries -------------------------------------------------------------------------------------------------------

Ref<Map_Planet> Map_Controller::GetCurrentPlanet() const
{
    // The size is cast to int because an unsigned comparison would turn a negative index into a
    // huge number. The entry returned may itself be empty, so callers have to test the result in
    // either case.
    if (_currentPlanetIndex < 0 || _currentPlanetIndex >= int(Planets.size()))
        return {};
    return Planets[_currentPlanetIndex];
}

Ref<Map_CarOnMap> Map_Controller::GetCarOnMap() const
{
    // The car object may exist while the car is switched off; callers then get an empty reference,
    // as if there were no car.
    return _carOnMapEnabled ? _carOnMap : Ref<Map_CarOnMap>();
}

Ref<UI_TopPane> Map_Controller::TopPanelUI() const
{
    return UI_TopPane::Instance();
}

// --- A level -------------------------------------------------------------------------------------------------------

void Map_Controller::OnLevelPress(int pack, int level)
{
    // The tapped level is remembered even if it is locked, but the player's place moves only to an
    // unlocked one. If the place is 1/4 and the locked 1/7 is tapped, the briefing and
    // _currentLevel show 7 while LastLoad_Level stays 4.
    _currentPack = pack;
    _currentLevel = level;
    Progress::Levels& levels = Progress::levels();
    if (levels.IsUnlockedLevel(pack, level)) {
        levels.LastLoad_Pack = pack;
        levels.LastLoad_Level = level;
    }
    if (UI && UI->Brieffing) {
        UI->Brieffing->Show();
        UI->Brieffing->ReInitContent(pack, level, -1);
    }
    if (const Ref<Map_Planet> planet = GetCurrentPlanet())
        planet->RotateTo(pack, level);
}

void Map_Controller::OnPressLevelPlayFromBreiffing()
{
    // Once a load has begun, further presses on the start button do nothing.
    if (_levelLoaded)
        return;
    const Progress::Levels::LevelClass* record = Progress::levels().GetLevel(_currentPack, _currentLevel);
    if (!record || record->Locked)
        return;
    if (Progress::cars().GetCurrentCar().IsEquipped(EquipmentType::Bomb)) {
        LoadCurrentPackLevel();
        return;
    }
    // The panel only asks: its two buttons lead to the garage or on to LoadCurrentPackLevel. A
    // scene without the panel loads the level without asking.
    if (UI && UI->pnlNoBombsEquiped)
        UI->pnlNoBombsEquiped->Show();
    else
        LoadCurrentPackLevel();
}

void Map_Controller::OnPressEquipBombFromPanelNoBombEquiped()
{
    // The request is stored in Game because this controller belongs to the map, and it is written
    // before the change of scene begins.
    Game& game = Game::Instance();
    game.openAfterLoadScene_Garage = Game::OpenAfterLoadGarage::Equipments;
    game.selectFilerAfterLoadSceneGarage = EquipmentFilterType::Bombs;
    Game::LoadScene(Game::Scenes::Garage, GameState::Garage, true);
}

void Map_Controller::OnPressProceedFromPanelNoBombEquiped()
{
    LoadCurrentPackLevel();
}

void Map_Controller::LoadCurrentPackLevel()
{
    const LevelDesign* design = LevelsConfig::Instance().FindLevel(_currentPack, _currentLevel);
    // The briefing can be opened for a level that has no design yet or is marked as coming soon.
    // Such a level stops here, with an error in the log and the map left as it is.
    if (!design || design->IsLocked_ComingSoon) {
        LogError("Level will be not loaded because level is locked ( coming soon )");
        return;
    }
    StartSequence(delaySomeLoadLevels());
}

Sequence Map_Controller::delaySomeLoadLevels()
{
    // A level that still has to be downloaded counts as not present, and then LoadLevels runs only
    // as the callback of the download pane.
    const bool present =
        !DownloadableContentWrapper::ThisLevelIsDownloadable(Game::GetLevelSceneName(_currentPack, _currentLevel));
    if (present) {
        LoadLevels();
        co_return;
    }
    // Packs 1 and 2 are fetched as a pair, so level 5 of pack 1 asks for groups 1 and 2, while a
    // level of pack 3 asks for group 3 alone.
    const std::vector<int> groups =
        _currentPack == 1 || _currentPack == 2 ? std::vector<int>{1, 2} : std::vector<int>{_currentPack};
    if (UI && UI->paneDownloadAddressables)
        UI->paneDownloadAddressables->Show(groups, [this] { LoadLevels(); });
    co_return;
}

void Map_Controller::LoadLevels()
{
    // The start button can be pressed again while a download is pending, so more than one callback
    // may arrive here. The flag goes up before the load and lets only the first one through.
    if (_levelLoaded)
        return;
    _levelLoaded = true;
    Log("LoadCurrentPackLevel LoadLevel");
    Game::LoadLevel(_currentPack, _currentLevel, Game::Scenes::Level);
}

void Map_Controller::DisableCurrentPlanet()
{
    if (const Ref<Map_Planet> planet = GetCurrentPlanet())
        planet->Owner().SetActive(false);
}

void Map_Controller::DestoyConfeti()
{
    if (_confetiGO)
        Destroy(*_confetiGO);
    // Emptied so that a second call finds nothing to destroy.
    _confetiGO = {};
}

// --- The bars ------------------------------------------------------------------------------------------------------

void Map_Controller::OnClickButtonGarage()
{
    Game::LoadScene(Game::Scenes::Garage, GameState::Garage, true);
}

void Map_Controller::OnClickButtonCinema()
{
    if (const Ref<Map_Planet> planet = GetCurrentPlanet(); planet && planet->mapCameraRotator)
        planet->mapCameraRotator->RotateToTarget_CinemaMarker();
    // The panel opens after the planet has had time to turn to the cinema. WhileAlive guards the
    // delayed call, which uses this controller and could come after it is gone.
    GameFuncs::DoActionAfterTime(TIME_TO_ACTION_ON_START_ROTATE, WhileAlive(this, [this] { ShowCinemaPanel(); }));
}

void Map_Controller::OnClickButtonLaunchPad()
{
    if (const Ref<Map_Planet> planet = GetCurrentPlanet(); planet && planet->mapCameraRotator)
        planet->mapCameraRotator->RotateToTarget_RocketButton();
    // LoadLaunchPad needs no controller, so the delayed call captures nothing and needs no such
    // guard.
    GameFuncs::DoActionAfterTime(TIME_TO_ACTION_ON_START_ROTATE, [] { LoadLaunchPad(); });
}

void Map_Controller::LoadLaunchPad()
{
    Game::LoadScene(Game::Scenes::LaunchPad, GameState::LaunchPad, true);
}

void Map_Controller::OnClickButtonLibrary()
{
    LoadLibrary();
}

void Map_Controller::LoadLibrary()
{
    // The library is one of the garage's screens; without them a tap on its building leaves the map as it is.
    if (Garage_Controller::IsAvailable())
        Game::LoadScene(Game::Scenes::Library, GameState::Library, true);
}

void Map_Controller::OnClickCenteringToCar()
{
    const Progress::Levels& levels = Progress::levels();
    // The target is the player's place and not the level last tapped. After a look at a locked
    // level this turns back to the unlocked one that OnLevelPress left in LastLoad_Pack and
    // LastLoad_Level.
    if (const Ref<Map_Planet> planet = GetCurrentPlanet())
        planet->RotateTo(levels.LastLoad_Pack, levels.LastLoad_Level);
    if (UI && UI->Brieffing)
        UI->Brieffing->Hide();
    AnalyticsManager::LogEvent(EventCategoty::lobby, EventAction::clicks, "car_focus", -1);
}

void Map_Controller::OnClickButtonDailyBonus()
{
    if (UI && UI->DailyBonus())
        UI->DailyBonus()->Show();
}

void Map_Controller::OnClickButtonWeeklyMissions()
{
    if (UI && UI->WeeklyMissions())
        UI->WeeklyMissions()->Show();
}

void Map_Controller::ShowCinemaPanel()
{
    if (UI && UI->Cinema)
        UI->Cinema->ShowCinemaPanel();
}

void Map_Controller::HideCinemaPanel()
{
    if (UI && UI->Cinema)
        UI->Cinema->Hide();
}

void Map_Controller::OnHideDailyBonus()
{
    // The pane is refreshed when the daily bonus closes. OnCreate hooks this up, and only where
    // the scene has that panel.
    if (const Ref<UI_TopPane> pane = TopPanelUI())
        pane->ReInit(false);
}

void Map_Controller::RefreshMarkers()
{
    if (markersController)
        markersController->ReInit();
}

void Map_Controller::OnRotatePlanet()
{
    // Init_Cor hooks this to the camera rotator after its half-second wait, so a turn of the
    // planet during the start-up films does not come here.
    if (UI && UI->Brieffing)
        UI->Brieffing->Hide();
}

// --- The films -----------------------------------------------------------------------------------------------------

bool Map_Controller::CheckShowUFOBlockLevelAway() const
{
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    // A negative id means that no block is waiting to leave; 0 is a valid block.
    return planet && planet->UFOLevelBlockShowAnimID() >= 0;
}

void Map_Controller::LockRotate(bool locked)
{
    if (const Ref<Map_Planet> planet = GetCurrentPlanet(); planet && planet->mapCameraRotator)
        planet->mapCameraRotator->SetLockRotate_bySwipe(locked);
}

// Turns the planet to the rocket and back to the selected level, which takes 1.5 + 3 + 1.5 = 6
// seconds. If a UFO block is due to leave, its film takes the place of the turn back.
Sequence Map_Controller::ShowLaunchPad_Cor()
{
    _curPlayingCinema = CinemaType::showLauncpad;
    onStateCinematicInMap.Raise();
    Game::AddNextState(GameState::Cinematics);
    LockRotate(true);
    // The cinema type is set before the skip button is offered, because PressSkipBtn does nothing
    // while the type is none.
    if (UI)
        UI->SetCinematicLines(true, [this] { PressSkipBtn(); });
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    if (planet)
        planet->FastRotateToCurrentSelectedPackAndLevel();
    co_await Seconds(1.5f);

    // Lowered only after the first wait, so a map that is left before then would show the reveal
    // again. A skip in that time lowers the flag itself.
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = false;
    if (planet && planet->mapCameraRotator)
        planet->mapCameraRotator->RotateToTarget_RocketButton();
    co_await Seconds(3);

    if (CheckShowUFOBlockLevelAway()) {
        _ufoCinemaPlayed = true;
        _starPlayCinema_UFOBlockOff_Cor = StartSequence(StarPlayCinema_UFOBlockOff_Cor());
        co_await _starPlayCinema_UFOBlockOff_Cor;
        // The UFO film's ending has already popped the state, unlocked the planet and brought the
        // UI back. Going on would pop a second state that this film never pushed.
        co_return;
    }
    if (planet)
        planet->RotateToCurrentSelectedPackAndLevel();
    co_await Seconds(1.5f);
    // The reveal is over, so the planet takes taps again.
    _curPlayingCinema = CinemaType::none;
    LockRotate(false);
    if (UI)
        UI->Show_UI_Hide_CinematicLines();
    Game::RemoveLastState();
}

// Runs in three parts: the explosion in the added film scene, the pieces landing on the planet's
// levels, and the scrap back in the film scene. Without the film scene only the middle part plays,
// and the ending still loads the launch pad.
Sequence Map_Controller::StarPlayCinema_DestroyRocket_Cor()
{
    onStateCinematicInMap.Raise();
    Game::AddNextState(GameState::Cinematics);
    // Nobody turns the planet while its rocket falls apart.
    LockRotate(true);
    co_await NextFrame();

    if (UI && UI->CinematicLines)
        UI->CinematicLines->SetActive(true);
    _curPlayingCinema = CinemaType::destroyRocket;
    if (UI)
        UI->SetCinematicLines(true, [this] { PressSkipBtn(); });
    AddScene_LaunchPadForVideo();
    // The added scene gets a frame before its controller is searched for.
    co_await NextFrame();

    _launchPad_Controller_ForVideo = World::Find<LaunchPad_Controller_forVideo>();
    if (_launchPad_Controller_ForVideo) {
        SwitchToCinema();
        co_await _launchPad_Controller_ForVideo->PlayCinema_RocketDestroy();
        SwitchToPlanet();
        // The film's object is only switched off, because the last part switches it on again.
        if (_launchPad_Controller_ForVideo)
            _launchPad_Controller_ForVideo->Owner().SetActive(false);
    }

    const Ref<Map_Planet> planet = GetCurrentPlanet();
    for (const FallingPart& part : kFallingParts) {
        const Ref<Map_Level_Item> button =
            planet ? planet->GetLevel_ItemByPackAndLevel(part.pack, part.level) : Ref<Map_Level_Item>();
        if (!button)
            continue;
        // Safe to use without a test of its own: a button can only have been found if there is a
        // planet.
        planet->RotateTo(*button);
        co_await Seconds(0.3f);
        if (button)
            button->PlayAnimFallRocketPart(part.fall);
        co_await Seconds(2);
    }

    co_await Seconds(1);
    if (_launchPad_Controller_ForVideo) {
        // There is no switch back to the planet after this part, since the ending leaves the map
        // for the launch pad.
        SwitchToCinema();
        _launchPad_Controller_ForVideo->Owner().SetActive(true);
        co_await _launchPad_Controller_ForVideo->PlayCinema_RocketDestroy_Scrap();
    }
    co_await Seconds(1);
    EndRocketDestroy_Cinematic();
}

// Turns to the level that the UFO block covers, sends the block away and returns to the selected
// level, in about 2 seconds. The caller has pushed the cinematic state; EndCinema_UFOBlockAnimated
// pops it.
Sequence Map_Controller::StarPlayCinema_UFOBlockOff_Cor()
{
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    if (!planet)
        co_return;
    _curPlayingCinema = CinemaType::showUFOBlockOff;
    LockRotate(true);
    if (UI)
        UI->SetCinematicLines(true, [this] { PressSkipBtn(); });
    const int id = planet->UFOLevelBlockShowAnimID();
    if (const Ref<Map_Level_Item> button = planet->GetLevelByUFOBlockID(id); button && planet->mapCameraRotator)
        planet->mapCameraRotator->RotateToLevel(*button);
    if (Map_Planet::UFOLevelBlock* block = planet->GetUFOBlockLevelByID(id))
        planet->StartAnim_UFOBlockLevelAway(*block);
    co_await Seconds(1.5f);

    planet->RotateToCurrentSelectedPackAndLevel();
    co_await Seconds(0.5f);
    // Reset before the ending runs, so that a late press on the skip button does not end the film
    // twice.
    _curPlayingCinema = CinemaType::none;
    EndCinema_UFOBlockAnimated();
}

// The common ending for a film that ran through and for one that was skipped. It hides the block
// outright, so a skip in the middle of the flight leaves the same map as the full film.
void Map_Controller::EndCinema_UFOBlockAnimated()
{
    _starPlayCinema_UFOBlockOff_Cor.Stop();
    if (const Ref<Map_Planet> planet = GetCurrentPlanet()) {
        const int id = planet->UFOLevelBlockShowAnimID();
        if (Map_Planet::UFOLevelBlock* block = planet->GetUFOBlockLevelByID(id)) {
            if (block->UFOBlockLevel_Animator)
                block->UFOBlockLevel_Animator->Owner().SetActive(false);
        }
        // The departure is recorded in the progress even if the block was not found on the planet.
        // The test keeps a negative id from being looked up.
        if (id >= 0)
            Progress::levels().GetUFOInMapByID(id).isAnimaited = true;
    }
    LockRotate(false);
    if (UI)
        UI->Show_UI_Hide_CinematicLines();
    Game::RemoveLastState();
}

// Leaves the progress in the same condition whether the film was watched or skipped. Rocket part
// 1, if it is returned, is marked as found but not installed, with its animation on the map still
// to come.
void Map_Controller::EndRocketDestroy_Cinematic()
{
    Progress::Game& game = Progress::game();
    if (Progress::Game::RocketPart* part = game.GetRocketPart(1, false)) {
        part->IsFound = true;
        part->IsInstalled = false;
        part->IsAnimateOnMap = true;
    }
    // Set whether or not a part was found; otherwise IsRocketDestructionDue would start the film
    // on the next visit too.
    game.Tutorial_RocketDestroy_Cinematic_Compleate = true;
    LoadLaunchPad();
}

// Skipping the reveal also skips the UFO film that would have followed it: the block is hidden at
// once and recorded as animated.
void Map_Controller::SkipShowRocketAfterLevelCinematicWithGator()
{
    if (!CheckShowUFOBlockLevelAway())
        return;
    // Needs no test, because CheckShowUFOBlockLevelAway is true only with a planet and an id of 0
    // or more.
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    const int id = planet->UFOLevelBlockShowAnimID();
    if (Map_Planet::UFOLevelBlock* block = planet->GetUFOBlockLevelByID(id); block && block->UFOBlockLevel_Animator)
        block->UFOBlockLevel_Animator->Owner().SetActive(false);
    Progress::levels().GetUFOInMapByID(id).isAnimaited = true;
}

// Stopping _startUp ends BeforeFirstFrame before it can start Init_Cor, so that has to be started
// from here. Without it the map would stay without offers, markers and briefing handlers.
void Map_Controller::EndShowRocketAfterLevelCinematicWithGator()
{
    _startUp.Stop();
    LockRotate(false);
    if (UI)
        UI->SetCinematicLines(false, {});
    Game::RemoveLastState();
    StartSequence(StartInitNextFrame());
}

Sequence Map_Controller::StartInitNextFrame()
{
    co_await NextFrame();
    StartSequence(Init_Cor());
}

void Map_Controller::PressSkipBtn()
{
    // Taking the type and clearing it in one step makes a second press fall through to the default
    // case, so no ending runs twice.
    const CinemaType playing = std::exchange(_curPlayingCinema, CinemaType::none);
    switch (playing) {
    case CinemaType::showUFOBlockOff: EndCinema_UFOBlockAnimated(); break;
    case CinemaType::destroyRocket:
        // The film is awaited inside the start-up sequence. If that went on, it would reach the
        // same ending by itself and load the launch pad a second time.
        _startUp.Stop();
        EndRocketDestroy_Cinematic();
        break;
    case CinemaType::showLauncpad:
        // The launch pad is shown again next time only if it was not seen; the reveal itself is over.
        Game::Instance().isShowRocketAfterLevelCinematicWithGator = false;
        // This comes first because the call after it sets the interface going again, and the block
        // should be settled by then.
        SkipShowRocketAfterLevelCinematicWithGator();
        EndShowRocketAfterLevelCinematicWithGator();
        break;
    default: break;
    }
}

void Map_Controller::AddScene_LaunchPadForVideo()
{
    // Adds the scene at most once, and does nothing if it does not exist. The rocket film then
    // finds no controller and leaves out its two film parts.
    if (!World::IsSceneLoaded(kLaunchPadFilm) && World::SceneExists(kLaunchPadFilm))
        World::AddScene(kLaunchPadFilm);
}

// Gives the picture to the film scene by switching off the planet's main camera and the planet
// itself, and by changing sky and ambient light. SwitchToPlanet has to undo these same changes.
void Map_Controller::SwitchToCinema()
{
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    if (planet && planet->planetCamerasManager)
        planet->planetCamerasManager->DisableCameraByType(PlanetCamerasManager::CameraType::Main);
    // An inactive planet is still returned by GetCurrentPlanet, as that only reads the Planets
    // list, so SwitchToPlanet can find it again.
    if (planet)
        planet->Owner().SetActive(false);
    if (const Ref<Environment> environment = Environment::Current()) {
        environment->sky = matSkyBox;
        environment->ambient.mode = AmbientMode::Flat;
    }
}

void Map_Controller::SwitchToPlanet()
{
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    if (planet && planet->planetCamerasManager)
        planet->planetCamerasManager->EnableCameraByType(PlanetCamerasManager::CameraType::Main);
    if (planet)
        planet->Owner().SetActive(true);
    if (const Ref<Environment> environment = Environment::Current()) {
        // These are the values that BeforeFirstFrame saved, so this must not run before that
        // point.
        environment->sky = _prevSkyBox;
        environment->ambient.mode = _prevAmbientMode;
    }
}

} // namespace brumvex
