/*
 * Wakes the map's panels, sets the bottom bar's buttons from saved progress and frames the map's
 * films with letter-box lines. The film part rests on two pieces of shared state:
 * SetCinematicLines stores the skip action and starts or stops a delayed hiding, and a press on
 * the skip button takes that action out and runs it.
 */
#include "game/map/interface/Map_UI.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/garage/Garage_Controller.h"
#include "game/map/LaunchPad_Controller.h"
#include "game/map/RocketParts.h"
#include "game/map/UI_TopPane.h"
#include "game/map/briefing/BrieffingUI_v3.h"
#include "game/map/interface/Map_UI_Cinema.h"
#include "game/map/settings/Map_UI_Settings.h"
#include "game/map/settings/MetaPanels.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/rewards/RewardWindows.h"
#include "game/services/ads/Map_UI_ConcentForm.h"
#include "game/services/platform/RateUs.h"
#include "game/shop/MapShop.h"

namespace brumvex {

REGISTER_COMPONENT(ButtonCentringOnMap)
REGISTER_COMPONENT(MapBottomFunctionalUI)
REGISTER_COMPONENT(Map_UI)

namespace {

constexpr float kLinesHideDelay = 0.25f;

bool HasAStar(int pack, int level)
{
    const Progress::Levels::LevelClass* record = Progress::levels().GetLevel(pack, level);
    return record && record->StarsCurrent > 0;
}

} // namespace

// The buttons are set once, when the bar is created; progress made later does not reach them
// through this method.
void MapBottomFunctionalUI::OnCreate()
{
    const Progress::Game& game = Progress::game();
    if (_btnGarage)
        _btnGarage->SwitchTo(Garage_Controller::IsAvailable());
    // The bar has to sit under a Map_UI whose Cinema is set, or the cinema button is switched off
    // however far the player has come.
    const Ref<Map_UI> ui = Owner().GetInParent<Map_UI>();
    if (_btnCinema)
        _btnCinema->SwitchTo(game.IsUnlockedCinemaOnMap() && ui && ui->Cinema);
    if (_btnLaunchPad)
        _btnLaunchPad->SwitchTo(game.Tutorial_RocketDestroy_Cinematic_Compleate && LaunchPad_Controller::IsAvailable());
    if (_btnLibrary)
        _btnLibrary->SwitchTo(HasAStar(1, 4) && Garage_Controller::IsAvailable());
}

void Map_UI::OnEnable()
{
    if (CinematicSkip_But)
        CinematicSkip_But->clicked.Add(this, &Map_UI::CinematicSkip_Press);
}

void Map_UI::OnDisable()
{
    // Undoes the Add of OnEnable, so that enabling again does not leave two handlers on the
    // button.
    if (CinematicSkip_But)
        CinematicSkip_But->clicked.RemoveAll(this);
}

void Map_UI::Init(Action onPressEquipBomb, Action onPressProceed)
{
    SetActive(Brieffing, true);
    SetActive(_dailyBonus, true);
    SetActive(_weeklyMissions, true);
    SetActive(_settings, true);
    SetActive(Cinema, true);
    SetActive(ConcentForm, true);
    SetActive(_premiumShop, true);
    SetActive(GiftBox_Presentation, true);
    SetActive(RocketPart_Presentation, true);
    SetActive(PanelExit, true);
    if (pnlNoBombsEquiped)
        pnlNoBombsEquiped->Init(std::move(onPressEquipBomb), std::move(onPressProceed));
    if (paneDownloadAddressables)
        paneDownloadAddressables->Hide();
}

void Map_UI::SetCinematicLines(bool activeState, Action onSkip)
{
    // A hiding still under way would otherwise take away the lines of the film that follows.
    _hidingLines.Stop();
    if (activeState) {
        if (CinematicLines)
            CinematicLines->SetActive(true);
    } else {
        _hidingLines = StartSequence(HideLinesLater());
    }
    // The animator changes at once while the object stays active for another 0.25 s, which leaves
    // a closing animation time to be seen.
    if (CinematicUI_Animator)
        CinematicUI_Animator->SetBool(GameConstants::AnimatorParam_IsOn, activeState);
    // Each call replaces the skip action, so ending a film with {} also drops that film's action.
    _onSkip = std::move(onSkip);
}

Sequence Map_UI::HideLinesLater()
{
    co_await Seconds(kLinesHideDelay);
    if (CinematicLines)
        CinematicLines->SetActive(false);
}

void Map_UI::CinematicSkip_Press()
{
    // Emptied before the call, so a second press finds nothing to run, and an action that the
    // handler itself stores through SetCinematicLines is not wiped afterwards.
    Action skip = std::exchange(_onSkip, {});
    CallIfSet(std::move(skip));
}

void Map_UI::Show_UI_Hide_CinematicLines()
{
    SetCinematicLines(false, {});
    if (_topPanelUI)
        _topPanelUI->Show(false);
}

void Map_UI::HideAllPanels()
{
    Hide(Brieffing);
    Hide(_weeklyMissions);
    Hide(_dailyBonus);
}

} // namespace brumvex
