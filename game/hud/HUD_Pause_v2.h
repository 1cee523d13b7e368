#pragma once

#include "game/core/interface/Panels.h"

namespace brumvex {

class Animator;
class Button;
class HUD_SetResources;
class Map_UI_Settings_Controlls;
class Map_UI_Settings_Quality;
class Map_UI_Settings_SoundMusic;
class Text;

/// Asks whether the player really wants to leave the level.
class HUD_Pause_Confirm_Pane : public AnimPanel {
public:
    Ref<Button> btnYes;
    Ref<Button> btnNo;  ///< Only closes the pane
    Ref<Text> question; ///< Says where leaving leads

    FIELDS(HUD_Pause_Confirm_Pane, btnYes, btnNo, question)

    /// `onConfirmed` runs on yes. The pane stays up then, for the scene that follows takes it away.
    void Show(Action onConfirmed);
    /// Asks with the text of `questionKey`, and runs `onConfirmed` on yes.
    void Ask(std::string questionKey, Action onConfirmed);
    void Show() override { AnimPanel::Show(); }
    void Hide() override;

private:
    Action _onConfirmed;
};

/// What the player sees while play is paused: the level's name, the ways on, and the sound, controls and quality
/// settings. A control scheme chosen here is put on the screen when the pause ends.
class HUD_Pause_v2 : public AnimPanel {
public:
    Ref<Button> BackBut;
    Ref<Button> ResumeBut;
    Ref<Button> RetreateBut; ///< Asks first
    Ref<Button> RestartBut;
    Ref<Button> SettingBut;
    Ref<Text> LevelNum;
    Ref<Map_UI_Settings_SoundMusic> SoundMusic;
    Ref<Map_UI_Settings_Controlls> Controlls; ///< Hidden in the tutorial level
    Ref<Map_UI_Settings_Quality> Quality;
    Ref<Animator> AnimSetting; ///< Its is_ON means the settings view is open
    Ref<HUD_Pause_Confirm_Pane> pause_Confirm_Pane;

    FIELDS(HUD_Pause_v2, BackBut, ResumeBut, RetreateBut, RestartBut, SettingBut, LevelNum, SoundMusic, Controlls,
           Quality, AnimSetting, pause_Confirm_Pane)
    METHODS(HUD_Pause_v2, ResumePress, RetreatePress, RestartPress, BackPress, SettingsPress, RefreshSettings)

    void Init(Action onResume, Action onRetreate, Action onRestart);

    /// Closes play and fills the panel. Does nothing if it is open.
    void Show() override;
    /// Opens play with the time running and the controls of the chosen scheme. Does nothing if it is closed.
    void Hide() override;

    void ResumePress();
    void RetreatePress();
    void RestartPress();
    /// The back key: the settings view first, then the pause itself.
    void BackPress();
    void SettingsPress();
    void RefreshSettings();

    bool IsSettingsOpen() const;

    /// "TUTORIAL", the boss's name, or the pack's letter and the level's number, in the current language.
    static std::string Title(int pack, int level);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowControlls(bool visible);
    Sequence RefreshAfterOpening();

    Action OnResume;
    Action OnRetreate;
    Action OnRestart;
    int _activeControlls = 1;
    SequenceHandle _refresh;
};

/// The plainer pause panel, with the loot so far. The level uses `HUD_Pause_v2`.
class HUD_Pause : public Component {
public:
    Ref<HUD_SetResources> Resources;
    Ref<Object> Panel;
    Ref<Animator> ShowAnimator;
    Ref<Button> ResumeBut;
    Ref<Button> RetreateBut;
    Ref<Text> LevelNum;

    FIELDS(HUD_Pause, Resources, Panel, ShowAnimator, ResumeBut, RetreateBut, LevelNum)

    void Init(Action onResume, Action onRetreate);
    void Show();
    void Hide();
    void ResumePress();
    void RetreatePress();

private:
    void OnEnable() override;
    void OnDisable() override;
    Sequence HideSequence();

    Action OnResume;
    Action OnRetreate;
};

} // namespace brumvex
