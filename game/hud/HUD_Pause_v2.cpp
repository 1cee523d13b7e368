/*
 * Holds two pause panels and the pane that confirms a retreat. Buttons are bound in OnEnable and
 * unbound in OnDisable, and the actions given to Init decide what resuming, retreating and
 * restarting lead to. HUD_Pause_v2::Show pushes the Pause state, sets the pause flag and stops
 * play. Hide takes back the state and the play setting, while the flag is cleared by the press
 * handlers. HUD_Pause leaves game state alone and only drives its own panel and actions.
 */
#include "game/hud/HUD_Pause_v2.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/config/EnemiesConfig.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/core/toolkit/Localize.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/results/HUD_SetResources_Result.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/MissionsConfig.h"
#include "game/map/settings/SettingsSections.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/Progress.h"
#include "game/progress/SettingsSection.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace brumvex {

REGISTER_COMPONENT(HUD_Pause_Confirm_Pane)
REGISTER_COMPONENT(HUD_Pause_v2)
REGISTER_COMPONENT(HUD_Pause)

namespace {

constexpr float kSettingsRefreshDelay = 0.3f; ///< Real seconds, while the settings view opens
constexpr float kOldPanelHideSeconds = 0.5f;

bool IsTutorialLevel(int pack, int level)
{
    return pack == 0 && level == 0;
}

bool IsTutorialLoaded()
{
    const Progress::Levels& levels = Progress::levels();
    return IsTutorialLevel(levels.LastLoad_Pack, levels.LastLoad_Level);
}

// Handlers are filed under their owner, so Unbind can remove them without knowing the lambdas. A
// button that is not set is skipped.
void Bind(const Ref<Button>& button, const Tracked* owner, Action action)
{
    if (button)
        button->clicked.Add(owner, std::move(action));
}

void Unbind(const Ref<Button>& button, const Tracked* owner)
{
    if (button)
        button->clicked.RemoveAll(owner);
}

} // namespace

// The confirmation.

void HUD_Pause_Confirm_Pane::Show(Action onConfirmed)
{
    AnimPanel::Show();
    _onConfirmed = std::move(onConfirmed);
    // The pane may be shown again without a Hide in between. Without this step the handlers would
    // pile up, and one yes would run the action twice.
    Unbind(btnYes, this);
    Unbind(btnNo, this);
    Bind(btnYes, this, [this] { CallIfSet(_onConfirmed); });
    Bind(btnNo, this, [this] { Hide(); });
}

void HUD_Pause_Confirm_Pane::Ask(std::string questionKey, Action onConfirmed)
{
    if (question)
        question->SetKey(std::move(questionKey));
    Show(std::move(onConfirmed));
}

void HUD_Pause_Confirm_Pane::Hide()
{
    // Unbound before the panel closes, so a late press on either button does nothing.
    Unbind(btnYes, this);
    Unbind(btnNo, this);
    AnimPanel::Hide();
}

// The pause.

std::string HUD_Pause_v2::Title(int pack, int level)
{
    // Tested before the boss check, so the tutorial keeps its own title whatever its first mission
    // is.
    if (IsTutorialLevel(pack, level))
        return Localize("TUTORIAL");

    const LevelDesign* design = LevelsConfig::Instance().FindLevel(pack, level);
    if (design && !design->Stages.empty()) {
        // Only the first mission of the stage decides whether this is a boss level.
        const MissionDesign& mission = design->GetStage(0, -1).GetMission(0);
        if (mission.MissionType == MissionType::BossKilled) {
            const EnemiesConfig::EnemyData* boss = EnemiesConfig::Instance().GetEnemyByType(mission.BossType);
            return fmt::format("{} {}", Localize("BOSS LEVEL"), boss ? Localize(boss->name) : std::string());
        }
    }
    // With pack symbol "B" and level 7 this gives the translated word for LEVEL followed by "B7".
    return fmt::format("{} {}{}", Localize("LEVEL"), MissionsConfig::Instance().GetPackSimbol(pack), level);
}

void HUD_Pause_v2::OnEnable()
{
    Bind(ResumeBut, this, [this] { ResumePress(); });
    Bind(BackBut, this, [this] { BackPress(); });
    Bind(SettingBut, this, [this] { SettingsPress(); });
    Bind(RestartBut, this, [this] { RestartPress(); });
    Bind(RetreateBut, this, [this] {
        // Leaving the first level closes the whole game, which the player must know before saying yes.
        if (pause_Confirm_Pane)
            pause_Confirm_Pane->Ask(HUD_Facade::RetreatClosesTheGame() ? "LEVEL_RETREAT_QUIT_QUESTION"
                                                                       : "LEVEL_RETREAT_QUESTION",
                                    [this] { RetreatePress(); });
    });
}

void HUD_Pause_v2::OnDisable()
{
    for (const Ref<Button>& button : {ResumeBut, BackBut, SettingBut, RestartBut, RetreateBut})
        Unbind(button, this);
}

void HUD_Pause_v2::Init(Action onResume, Action onRetreate, Action onRestart)
{
    OnResume = std::move(onResume);
    OnRetreate = std::move(onRetreate);
    OnRestart = std::move(onRestart);
    if (SoundMusic)
        SoundMusic->Init();
    if (Controlls)
        Controlls->Init();
    if (Quality)
        Quality->Init();
}

void HUD_Pause_v2::Show()
{
    // Each Show pushes one state and each Hide removes one. A second Show without this check would
    // leave an extra Pause state behind.
    if (IsShowed())
        return;
    AnimPanel::Show();
    // The settings flag is reset, so the pause opens on its main view even if it was last closed
    // with the settings open.
    if (AnimSetting)
        AnimSetting->SetBool(GameConstants::AnimatorParam_IsOn, false);

    Game::AddNextState(GameState::Pause);
    Game::SetIsPause(true);
    Level_Controller::SetIsGamePlay(false);

    const Progress::Levels& levels = Progress::levels();
    if (LevelNum)
        LevelNum->SetText(Title(levels.LastLoad_Pack, levels.LastLoad_Level));
    if (IsTutorialLoaded())
        ShowControlls(false);
    // Remembered so that Hide can report the scheme before and after the pause.
    _activeControlls = Progress::settings().TypeControll;
}

void HUD_Pause_v2::Hide()
{
    if (!IsShowed())
        return;
    // Scale and step are set outright, not restored from saved values, so play goes on at normal
    // speed even if it was slowed before the pause.
    Time::SetScale(1);
    Time::SetStep(GameFuncs::Instance().DefFixedDeltaTime);
    // A refresh still waiting out its delay must not run once the panel is closed.
    _refresh.Stop();

    AnimPanel::Hide();
    Game::RemoveLastState();
    Level_Controller::SetIsGamePlay(true);

    AnalyticsManager::LogControlsChange(_activeControlls, Progress::settings().TypeControll);

    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->HUD && level->HUD->HUD)
        level->HUD->HUD->ReInitControlls(level->Player);
}

bool HUD_Pause_v2::IsSettingsOpen() const
{
    // Without the animator the settings count as closed, so BackPress resumes play at once.
    return AnimSetting && AnimSetting->GetBool(GameConstants::AnimatorParam_IsOn);
}

void HUD_Pause_v2::ResumePress()
{
    // The state is popped and the flag cleared before OnResume runs, so the action already finds
    // the game out of the pause.
    Hide();
    if (pause_Confirm_Pane)
        pause_Confirm_Pane->Hide();
    Game::SetIsPause(false);
    CallIfSet(OnResume);
}

void HUD_Pause_v2::RetreatePress()
{
    // Unlike ResumePress this does not call Hide: the panel and the Pause state stay as they are,
    // and OnRetreate decides what follows. RestartPress works the same way.
    Game::SetIsPause(false);
    CallIfSet(OnRetreate);
}

void HUD_Pause_v2::RestartPress()
{
    Game::SetIsPause(false);
    CallIfSet(OnRestart);
}

void HUD_Pause_v2::BackPress()
{
    // Closing the settings uses up the press, so leaving the pause from there takes a second one.
    if (IsSettingsOpen()) {
        AnimSetting->SetBool(GameConstants::AnimatorParam_IsOn, false);
        return;
    }
    ResumePress();
}

void HUD_Pause_v2::SettingsPress()
{
    if (AnimSetting)
        AnimSetting->SetBool(GameConstants::AnimatorParam_IsOn, true);
    // Pressing again within the delay starts the wait anew instead of queuing a second refresh.
    _refresh.Stop();
    _refresh = StartSequence(RefreshAfterOpening());
}

Sequence HUD_Pause_v2::RefreshAfterOpening()
{
    // Counted in real time, because game time may stand still during a pause and a scaled wait
    // would then not end.
    co_await RealSeconds(kSettingsRefreshDelay);
    RefreshSettings();
}

void HUD_Pause_v2::RefreshSettings()
{
    const bool tutorial = IsTutorialLoaded();
    // The tutorial hides the controls, so their view is not initialised there either.
    ShowControlls(!tutorial);
    if (!tutorial && Controlls)
        Controlls->Init();
    if (SoundMusic)
        SoundMusic->Init();
    if (Quality)
        Quality->Init();
}

void HUD_Pause_v2::ShowControlls(bool visible)
{
    if (Controlls)
        Controlls->Owner().SetActive(visible);
}

// The plainer pause.

void HUD_Pause::OnEnable()
{
    if (Panel)
        Panel->SetActive(false);
    Bind(ResumeBut, this, [this] { ResumePress(); });
    Bind(RetreateBut, this, [this] { RetreatePress(); });
}

void HUD_Pause::OnDisable()
{
    Unbind(ResumeBut, this);
    Unbind(RetreateBut, this);
}

void HUD_Pause::Init(Action onResume, Action onRetreate)
{
    OnResume = std::move(onResume);
    OnRetreate = std::move(onRetreate);
}

void HUD_Pause::Show()
{
    Panel->SetActive(true);
    if (ShowAnimator)
        ShowAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);
    // The loot is read at each opening, so the figures are those of this moment. Without a level
    // the view keeps what it had.
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && Resources) {
        Resources->SetResources(level->Loot);
        Resources->SetBonuses(level->Loot);
    }
    const Progress::Levels& levels = Progress::levels();
    if (LevelNum)
        LevelNum->SetText(
            fmt::format("{}{}", MissionsConfig::Instance().GetPackSimbol(levels.LastLoad_Pack), levels.LastLoad_Level));
}

void HUD_Pause::ResumePress()
{
    // The action runs while the panel is still up, the reverse of the order in
    // HUD_Pause_v2::ResumePress.
    CallIfSet(OnResume);
    Hide();
}

void HUD_Pause::Hide()
{
    StartSequence(HideSequence());
}

void HUD_Pause::RetreatePress()
{
    CallIfSet(OnRetreate);
}

Sequence HUD_Pause::HideSequence()
{
    if (ShowAnimator)
        ShowAnimator->SetBool(GameConstants::AnimatorParam_IsOn, false);
    // The panel stays active while the animator closes it. Switching it off at once would cut the
    // animation short.
    co_await RealSeconds(kOldPanelHideSeconds);
    if (Panel)
        Panel->SetActive(false);
}

} // namespace brumvex
