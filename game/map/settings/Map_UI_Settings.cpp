/*
 * Runs the settings panel and the reset question inside it. Show adds the Settings state, notes
 * the current control type and starts SetUpSections, which fills the sections from a sequence;
 * Hide removes the state and reports the control type from before and after. The section
 * references may be empty and are tested before use. A confirmed reset clears the notifications,
 * wipes the progress except for two settings and goes back to the splash scene.
 */
#include "game/map/settings/Map_UI_Settings.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/map/IBaseUI.h"
#include "game/map/UI_TopPane.h"
#include "game/map/settings/MetaPanels.h"
#include "game/map/settings/SettingsSections.h"
#include "game/progress/GameSection.h"
#include "game/progress/Progress.h"
#include "game/progress/SettingsSection.h"
#include "game/services/ads/Map_UI_ConcentForm.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/notifications/NotificationWrapper.h"
#include "game/services/platform/GameCenter.h"

namespace brumvex {

REGISTER_COMPONENT(Map_UI_Settings_ResetGame)
REGISTER_COMPONENT(Map_UI_Settings)

namespace {

bool InMetaScene()
{
    const Game::Scenes scene = Game::Instance().currentGameScene;
    if (scene == Game::Scenes::Map || scene == Game::Scenes::Garage)
        return true;
    LogError("Undefine game scene {}", World::ActiveScene());
    return false;
}

} // namespace

// --- Reset ---------------------------------------------------------------------------------------------------------

void Map_UI_Settings_ResetGame::OnEnable()
{
    // The handlers are added under this and taken off by the same key in OnDisable. Without that
    // pairing, enabling the object again would make one press count twice.
    if (Reset_But)
        Reset_But->clicked.Add(this, &Map_UI_Settings_ResetGame::Reset_Press);
    if (Confirm_Yes_But)
        Confirm_Yes_But->clicked.Add(this, &Map_UI_Settings_ResetGame::Yes_Press);
    if (Confirm_No_But)
        Confirm_No_But->clicked.Add(this, &Map_UI_Settings_ResetGame::No_Press);
}

void Map_UI_Settings_ResetGame::OnDisable()
{
    for (const Ref<Button>& button : {Reset_But, Confirm_Yes_But, Confirm_No_But}) {
        if (button)
            button->clicked.RemoveAll(this);
    }
}

// Runs each time the settings open, so a question left unanswered last time is closed again.
void Map_UI_Settings_ResetGame::Init(Action onPress)
{
    OnPress = std::move(onPress);
    SetResetState();
}

void Map_UI_Settings_ResetGame::SetResetState()
{
    SetActive(ResetBut_Container, true);
    SetActive(Confirm_Window, false);
}

void Map_UI_Settings_ResetGame::Reset_Press()
{
    SetActive(ResetBut_Container, false);
    SetActive(Confirm_Window, true);
    CallIfSet(OnPress);
}

void Map_UI_Settings_ResetGame::No_Press()
{
    SetResetState();
}

void Map_UI_Settings_ResetGame::Yes_Press()
{
    // The list belongs to the progress, so it is read before ResetProgress. Nothing called in the
    // loop may add or remove entries in it, as that would upset the iteration.
    for (const Progress::Game::Notifi& notification : Progress::game().LocalNotifications) {
        Log("{}   {}   {}   {}   {}", notification.id, notification.idChanel, notification.Text, notification.Title,
            notification.FireTime.ticks);
        NotificationWrapper::ClearNotProgress(notification.id);
    }
    NotificationWrapper::ClearAll();

    Progress::Settings& kept = Progress::settings();
    // These are copies, not references, so they outlast the reset. The settings are then fetched
    // again rather than written through kept, which may no longer refer to the current ones.
    const auto resolution = kept.ResolutionDevice;
    const auto idUser = kept.idUser;
    Progress::ResetProgress();
    Progress::settings().ResolutionDevice = resolution;
    Progress::settings().idUser = idUser;
    Game::LoadScene("Splash", GameState::Splash);
}

// --- Panel ---------------------------------------------------------------------------------------------------------

Ref<Map_UI_Credits> Map_UI_Settings::Credits()
{
    if (!InMetaScene())
        return {};
    // An empty result is passed on, and the press handlers test for it, so a press without a
    // current interface does nothing.
    const Ref<IBaseUI> ui = IBaseUI::Current();
    return ui ? ui->Credits() : Ref<Map_UI_Credits>();
}

Ref<Map_UI_ConcentForm> Map_UI_Settings::ConcentForm()
{
    if (!InMetaScene())
        return {};
    const Ref<IBaseUI> ui = IBaseUI::Current();
    return ui ? ui->ConsentForm() : Ref<Map_UI_ConcentForm>();
}

void Map_UI_Settings::OnEnable()
{
    if (Version_Text)
        Version_Text->SetText(Game::Instance().Version);
}

void Map_UI_Settings::Show()
{
    // A second Show would add the state twice and overwrite the control type that Hide has to
    // compare with.
    if (IsShowed())
        return;
    Game::AddNextState(GameState::Settings);
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->ReInit(false);
    // Noted before the sections are set up, because the controls section writes a new type to the
    // settings at once.
    _activeControlls = Progress::settings().TypeControll;
    StartSequence(SetUpSections());
    AnimPanel::Show();
}

Sequence Map_UI_Settings::SetUpSections()
{
    // The callback holds a bare this, so the panel has to be alive whenever ResetGame calls it.
    if (ResetGame)
        ResetGame->Init([this] { OnResetPress(); });
    // The sections below are set up a frame later than the reset part; code that runs in the same
    // frame as Show can't count on them.
    co_await NextFrame();
    if (ExitFromStandalone)
        ExitFromStandalone->Init();
    if (Languages)
        Languages->Init();
    if (Quality)
        Quality->Init();
    if (SoundMusic)
        SoundMusic->Init();
    if (Controlls)
        Controlls->Init();
    if (ServicesConnect)
        ServicesConnect->Init();
}

void Map_UI_Settings::Hide()
{
    if (!IsShowed())
        return;
    Game::RemoveState(GameState::Settings);
    // Both values are passed even when they are equal; nothing here filters out a visit without a
    // change.
    AnalyticsManager::LogControlsChange(_activeControlls, Progress::settings().TypeControll);
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->ReInit(false);
    AnimPanel::Hide();
}

void Map_UI_Settings::OnRestorePress()
{
    // SetResetState rather than Init, so the callback given in SetUpSections stays in place.
    if (ResetGame)
        ResetGame->SetResetState();
}

void Map_UI_Settings::PrivacyPolicy_Press()
{
    Log("PrivacyPolicy_Press");
    // The path brings its own slash, so webSite must not end in one. The same goes for the terms
    // page.
    OpenUrl(webSite + "/privacy-policy");
}

void Map_UI_Settings::TermsOfUse_Press()
{
    Log("TermsOfUse_Press");
    OpenUrl(webSite + "/terms-of-service");
}

void Map_UI_Settings::Achievements_Press()
{
    Log("Achievements_Press");
    GameCenter::ShowAchievements();
}

void Map_UI_Settings::Leaderbords_Press()
{
    Log("Leaderbords_Press");
    GameCenter::ShowLeaderBoards();
}

void Map_UI_Settings::FollowUs_Press()
{
    Log("FollowUs Press");
    if (followUs)
        followUs->Show();
}

void Map_UI_Settings::Credits_Press()
{
    Log("Credits_Press");
    if (const Ref<Map_UI_Credits> credits = Credits())
        credits->Show();
}

void Map_UI_Settings::ConcentForm_Press()
{
    if (const Ref<Map_UI_ConcentForm> form = ConcentForm())
        form->Show();
}

} // namespace brumvex
