#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

// The sections of the settings panel. A level's pause panel has the first three too. Each shows the stored choice in
// `Init`, and stores and applies a new one at once.

namespace brumvex {

class Animator;
class Button;
class Group;
class Slider;
class Text;

/// Sharpness, shadows and outlines.
class Map_UI_Settings_Quality : public Component {
public:
    // The animator states that show a switch or a level at once.
    static constexpr const char* OnTumblerForCrossFade = "tarsk_settings_switcher_ON_2";
    static constexpr const char* OffTumblerForCrossFade = "tarsk_settings_switcher_OFF_2";
    static constexpr const char* LowTumblerForCrossFade = "LOW";
    static constexpr const char* MidTumblerForCrossFade = "MED";
    static constexpr const char* HightTumblerForCrossFade = "HIDH";

    Ref<Animator> Quality_Anim;
    Ref<Button> Low_Quality_But;
    Ref<Button> Mid_Quality_But;
    Ref<Button> Hight_Quality_But;
    // The two switches are optional.
    Ref<Animator> Shadow_Anim;
    Ref<Button> Shadow_But;
    Ref<Animator> Outlines_Anim;
    Ref<Button> Outline_But;

    FIELDS(Map_UI_Settings_Quality, Quality_Anim, Low_Quality_But, Mid_Quality_But, Hight_Quality_But, Shadow_Anim,
           Shadow_But, Outlines_Anim, Outline_But)

    void Init();
    /// 0 to 2.
    void Quality(int level);
    void Shadow();
    void Outlines();
    /// Has every `AbstractSetting` of the scene apply itself again.
    static void ReInitSettingsElements();

private:
    void OnCreate() override;
    void MarkQuality(int level);
};

/// The two volumes.
class Map_UI_Settings_SoundMusic : public Component {
public:
    Ref<Slider> Music_Slider;
    Ref<Slider> Sound_Slider;
    // Optional switches, whose state is stored but silences nothing.
    Ref<Button> Music_But;
    Ref<Animator> Music_Anim;
    Ref<Button> Sound_But;
    Ref<Animator> Sound_Anim;

    FIELDS(Map_UI_Settings_SoundMusic, Music_Slider, Sound_Slider, Music_But, Music_Anim, Sound_But, Sound_Anim)

    void Init();
    void sliderMusicChange(float value);
    void sliderSoundChange(float value);
    void Music_Press();
    void Sound_Press();

private:
    void OnCreate() override;
};

/// Tells the control-scheme carousel that a slide has ended.
class Map_UI_Settings_Controlls_AnimatorEvent : public Component {
public:
    Action OnAction;

    METHODS(Map_UI_Settings_Controlls_AnimatorEvent, EventPlay)

    void Init(Action action) { OnAction = std::move(action); }
    void EventPlay() { CallIfSet(OnAction); }
};

/// A carousel with a page for each control scheme.
class Map_UI_Settings_Controlls : public Component {
public:
    Ref<Map_UI_Settings_Controlls_AnimatorEvent> AnimatorEvent;
    Ref<Button> ControllLeft_But;
    Ref<Button> ControllRight_But;
    Ref<Animator> Controll_Anim;
    Ref<Object> ControllAnim_CenterContainer;
    Ref<Object> ControllAnim_LeftContainer;
    Ref<Object> ControllAnim_RightContainer;
    std::vector<Ref<Group>> ControllAnim_Points; ///< The page dots; missing ones are copies of the first
    Ref<Object> PanelsParent;                    ///< Holds the pages that are not shown
    std::vector<Ref<Object>> Panels;             ///< In the order of the schemes

    FIELDS(Map_UI_Settings_Controlls, AnimatorEvent, ControllLeft_But, ControllRight_But, Controll_Anim,
           ControllAnim_CenterContainer, ControllAnim_LeftContainer, ControllAnim_RightContainer, ControllAnim_Points,
           PanelsParent, Panels)

    void Init();
    void LeftPress();
    void RightPress();

private:
    void OnCreate() override;
    void Start_Press();
    void SetPanel(Object& container);
    void SetOtherControll_Points();
    void OnEventPress() { SetPanel(*ControllAnim_CenterContainer); }

    int _activeIndex = 0;
};

/// A carousel of the languages, each under its own name.
class Map_UI_Settings_Language : public Component {
public:
    Ref<Button> LanguageLeft_But;
    Ref<Button> LanguageRight_But;
    Ref<Animator> Language_Anim;
    Ref<Text> LanguageAnim_CenterText;
    Ref<Text> LanguageAnim_LeftText;
    Ref<Text> LanguageAnim_RightText;
    std::vector<Ref<Group>> LanguageAnim_Points;
    Event<> OnChangeLanguage;

    FIELDS(Map_UI_Settings_Language, LanguageLeft_But, LanguageRight_But, Language_Anim, LanguageAnim_CenterText,
           LanguageAnim_LeftText, LanguageAnim_RightText, LanguageAnim_Points)

    void Init();
    void LeftPress();
    void RightPress();

private:
    void OnCreate() override;
    void Start_PressDelayer(int step);
    void SetStateLanguage_Points();
    Sequence SlideName();

    SequenceHandle _change;
};

/// Stands on the language carousel's animator, whose slides end on an event that asks nothing more.
class Map_UI_Settings_Language_AnimatorEvent : public Component {
public:
    METHODS(Map_UI_Settings_Language_AnimatorEvent, EventPlay)

    void EventPlay() {}
};

/// A switch that stands for the games service, and only shows a state.
class Map_UI_Settings_PlayServices_Connect : public Component {
public:
    Ref<Button> Services_But;
    Ref<Animator> Services_Anim;

    FIELDS(Map_UI_Settings_PlayServices_Connect, Services_But, Services_Anim)

    void Init();
    void Services_Press();

private:
    void OnCreate() override;

    bool _isConnect = false;
};

} // namespace brumvex
