#pragma once

#include "engine/scene/Component.h"
#include "game/rewards/GiftBox_Type.h"

namespace brumvex {

class Animator;
class Button;
class Car_Player;
class HUD_Controlls;
class HUD_Joistick;
class HUD_MissionReminder;
class HUD_Missions;
class HUD_PickingBoosters;
class HUD_Shauts;
class HUD_Tutorial;
class Image;

/// All that is on the screen during play: one of three sets of controls, the missions, and the announcements.
class HUD_Controller : public Component {
public:
    Ref<Object> Panel; ///< Shown while the player drives
    Ref<Button> PauseButton;
    Ref<HUD_Controlls> ControllsBRMV;     ///< Scheme 0
    Ref<HUD_Controlls> Controlls;         ///< Scheme 1
    Ref<HUD_Controlls> ControllsJoystick; ///< Scheme 2
    Ref<HUD_Joistick> Joistick;

    Ref<HUD_Missions> Missions;
    Ref<HUD_MissionReminder> MissionReminder;
    Ref<HUD_Shauts> Shauts;
    Ref<HUD_PickingBoosters> PickingBoosters;
    Ref<Animator> GiftBoxPickingAnimator;
    Ref<Image> GiftBoxPickingImage;
    Ref<Animator> SecretPlace_Animator;
    Ref<Animator> NoBombs_Animator;

    Ref<Object> CinematicLines;
    Ref<Button> CinematicSkip_But;
    Ref<Animator> CinematicUI_Animator;

    Ref<HUD_Tutorial> Tutorial_Controller; ///< Empty until `InitTutorial`
    Action onPause;                        ///< What the pause button does

    FIELDS(HUD_Controller, Panel, PauseButton, ControllsBRMV, Controlls, ControllsJoystick, Joistick, Missions,
           MissionReminder, Shauts, PickingBoosters, GiftBoxPickingAnimator, GiftBoxPickingImage, SecretPlace_Animator,
           NoBombs_Animator, CinematicLines, CinematicSkip_But, CinematicUI_Animator)

    void Init(Ref<Car_Player> player, Action pause);
    void Show();
    void Hide();
    void PausePress();

    /// Lets go of every control, and puts the set of the player's scheme on the screen.
    void ReInitControlls(Ref<Car_Player> player);
    void DisableJoysticControll();
    void ChengTurbo(float current);
    void ChengBombCounter(int count);

    void ShowPickingGiftBox(GiftBox_Type giftBoxType);
    void Show_NoBombs();
    void Hide_NoBombs();
    void SecretPlace_PlayAnimation();

    /// Slides the letterbox in or out. `strNameCinema` names the cinematic to the analytics, and may be empty.
    void SetTutorialCinematicLines(bool activeState, Action onSkip = {}, std::string strNameCinema = {});
    void CinematicSkip_Press();

    void InitTutorial();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Empty for an unknown scheme.
    Ref<HUD_Controlls> LiveControlls() const;
    Sequence AnnounceSecretPlace();
    Sequence RemoveCinematicLines();

    int _typeContoll = 1;
    Action _onSkip;
    std::string _strNameCinema;
    SequenceHandle _linesRemoval;
};

} // namespace brumvex
