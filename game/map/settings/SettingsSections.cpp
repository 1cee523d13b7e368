/*
 * Connects the widgets of the settings sections with the stored settings. In each section OnCreate
 * wires the buttons and sliders, Init brings the widgets in line with the current values, and the
 * handlers apply a change at once and update the look. Sound, shadows, outlines and controls write
 * straight into Progress::settings(), while the language goes through Localisation. The helpers at
 * the top serve several sections: animated switches, rows of dots and stepping through a list in a
 * circle.
 */
#include "game/map/settings/SettingsSections.h"

#include "engine/animation/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/sound/Sound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/interface/Panels.h"
#include "game/core/interface/TextWidgets.h"
#include "game/core/toolkit/CustomExtensions.h"
#include "game/core/toolkit/Localize.h"
#include "game/progress/SettingsSection.h"

namespace brumvex {

REGISTER_COMPONENT(Map_UI_Settings_Quality)
REGISTER_COMPONENT(Map_UI_Settings_SoundMusic)
REGISTER_COMPONENT(Map_UI_Settings_Controlls_AnimatorEvent)
REGISTER_COMPONENT(Map_UI_Settings_Controlls)
REGISTER_COMPONENT(Map_UI_Settings_Language)
REGISTER_COMPONENT(Map_UI_Settings_Language_AnimatorEvent)
REGISTER_COMPONENT(Map_UI_Settings_PlayServices_Connect)

namespace {

struct QualityLook {
    const char* flag;
    const char* state;
};

// The index is the quality level, so the order has to match the 0, 1 and 2 that the buttons pass
// to Quality.
constexpr QualityLook kQualities[] = {{"is_LOW", Map_UI_Settings_Quality::LowTumblerForCrossFade},
                                      {"is_MED", Map_UI_Settings_Quality::MidTumblerForCrossFade},
                                      {"is_HIGH", Map_UI_Settings_Quality::HightTumblerForCrossFade}};
constexpr const char* kLanguageName = "LANGUAGE_NAME";
constexpr float kNameSlideSeconds = 0.3f;
constexpr float kOtherDotAlpha = 0.5f;

void SetSwitch(const Ref<Animator>& animator, bool on)
{
    if (animator)
        animator->SetBool(GameConstants::AnimatorParam_IsOn, on);
}

// For Init: Play puts the switch straight into its state, and the bool is set too so that the
// animator's conditions agree with it. A press uses SetSwitch alone.
void JumpSwitch(const Ref<Animator>& animator, bool on)
{
    SetSwitch(animator, on);
    if (animator)
        animator->Play(on ? Map_UI_Settings_Quality::OnTumblerForCrossFade
                          : Map_UI_Settings_Quality::OffTumblerForCrossFade);
}

// Plays a state only for off. For on, just the bool is set and the animator's own graph does the
// rest.
void ShowPlainSwitch(const Ref<Animator>& animator, bool on)
{
    SetSwitch(animator, on);
    if (animator && !on)
        animator->Play("tarsk_settings_switcher_OFF");
}

void ShowDots(std::vector<Ref<Group>>& dots, int count, int active)
{
    // New dots are copies of the first, so the list needs at least one to start with. With 3 dots
    // and a count of 5, two are added; if the count later falls to 2, the other three are hidden
    // and kept for reuse.
    while (std::ssize(dots) < count)
        dots.push_back(Instantiate(dots.at(0)->Owner(), dots[0]->Owner().Parent()).Get<Group>());
    for (int index = 0; index < std::ssize(dots); ++index) {
        dots[index]->Owner().SetActive(index < count);
        dots[index]->alpha = index == active ? 1 : kOtherDotAlpha;
    }
}

int Wrapped(int index, std::size_t count)
{
    // In C++ -1 % 4 is -1, so the count is added first: with 4 entries, -1 becomes 3 and 4 becomes
    // 0. An index below -count would still come out negative, and a count of 0 would divide by
    // zero.
    return (index + int(count)) % int(count);
}

int LanguageIndex()
{
    const Localisation& texts = Localisation::Instance();
    // A negative index, for a language that isn't in the list, becomes 0, the first entry.
    return std::max(IndexOf(texts.Languages(), texts.Language()), 0);
}

} // namespace

void Map_UI_Settings_Quality::OnCreate()
{
    // The three quality buttons must be set, whereas the shadow and outline buttons below may be
    // absent.
    Low_Quality_But->clicked.Add(this, [this] { Quality(0); });
    Mid_Quality_But->clicked.Add(this, [this] { Quality(1); });
    Hight_Quality_But->clicked.Add(this, [this] { Quality(2); });
    if (Shadow_But)
        Shadow_But->clicked.Add(this, &Map_UI_Settings_Quality::Shadow);
    if (Outline_But)
        Outline_But->clicked.Add(this, &Map_UI_Settings_Quality::Outlines);
}

void Map_UI_Settings_Quality::Init()
{
    const Progress::Settings& settings = Progress::settings();
    JumpSwitch(Shadow_Anim, settings.ShadowOn);
    JumpSwitch(Outlines_Anim, settings.OutlineOn);
    MarkQuality(settings.LevelQuality);
    // The range test keeps a stored level such as 3 from reading past the table. MarkQuality has
    // by then turned all three flags off, and no state is played.
    if (settings.LevelQuality >= 0 && settings.LevelQuality < std::ssize(kQualities))
        Quality_Anim->Play(kQualities[settings.LevelQuality].state);
}

void Map_UI_Settings_Quality::Quality(int level)
{
    Game::SetRenderScale(level, true);
    // Only the flags change here, without the Play that Init uses, so the animator moves to the
    // new level by its own transitions.
    MarkQuality(level);
}

void Map_UI_Settings_Quality::MarkQuality(int level)
{
    // Clears the other flags in the same pass, so at most one is on: level 1 gives off, on, off.
    for (int index = 0; index < std::ssize(kQualities); ++index)
        Quality_Anim->SetBool(kQualities[index].flag, index == level);
}

void Map_UI_Settings_Quality::Shadow()
{
    // A reference into the settings, so the flip below is already the stored value.
    // GraphicsSettings is a separate copy and has to be set as well.
    bool& on = Progress::settings().ShadowOn;
    on = !on;
    SetSwitch(Shadow_Anim, on);
    GraphicsSettings::Instance().shadows = on;
    ReInitSettingsElements();
}

void Map_UI_Settings_Quality::Outlines()
{
    bool& on = Progress::settings().OutlineOn;
    on = !on;
    SetSwitch(Outlines_Anim, on);
    GraphicsSettings::Instance().outlines = on;
}

void Map_UI_Settings_Quality::ReInitSettingsElements()
{
    // Runs after GraphicsSettings has its new value, so a ReInit that reads it sees the change.
    for (const Ref<AbstractSetting>& setting : World::FindAll<AbstractSetting>())
        setting->ReInit();
}

void Map_UI_Settings_SoundMusic::OnCreate()
{
    Music_Slider->changed.Add(this, &Map_UI_Settings_SoundMusic::sliderMusicChange);
    Sound_Slider->changed.Add(this, &Map_UI_Settings_SoundMusic::sliderSoundChange);
    if (Music_But)
        Music_But->clicked.Add(this, &Map_UI_Settings_SoundMusic::Music_Press);
    if (Sound_But)
        Sound_But->clicked.Add(this, &Map_UI_Settings_SoundMusic::Sound_Press);
}

void Map_UI_Settings_SoundMusic::Init()
{
    const Progress::Settings& settings = Progress::settings();
    // Volume and on/off are separate settings: the sliders take the first, the switches the
    // second.
    Music_Slider->value = settings.musicVolume;
    Sound_Slider->value = settings.soundVolume;
    ShowPlainSwitch(Music_Anim, settings.IsMusic);
    ShowPlainSwitch(Sound_Anim, settings.IsSound);
}

void Map_UI_Settings_SoundMusic::sliderMusicChange(float value)
{
    // One slider drives two buses, which keeps the overlay as loud as the music itself. The sound
    // slider does the same for SFX and UI.
    Sound::SetBusVolume("bus:/Music", value);
    Sound::SetBusVolume("bus:/Music_Overlay", value);
    Progress::settings().musicVolume = value;
}

void Map_UI_Settings_SoundMusic::sliderSoundChange(float value)
{
    Sound::SetBusVolume("bus:/SFX", value);
    Sound::SetBusVolume("bus:/UI", value);
    Progress::settings().soundVolume = value;
}

void Map_UI_Settings_SoundMusic::Music_Press()
{
    Log("Press music");
    bool& on = Progress::settings().IsMusic;
    // The stored volume and the slider stay as they are, so switching back on finds the old level.
    on = !on;
    SetSwitch(Music_Anim, on);
}

void Map_UI_Settings_SoundMusic::Sound_Press()
{
    Log("Press sound");
    bool& on = Progress::settings().IsSound;
    on = !on;
    SetSwitch(Sound_Anim, on);
}

void Map_UI_Settings_Controlls::OnCreate()
{
    ControllLeft_But->clicked.Add(this, &Map_UI_Settings_Controlls::LeftPress);
    ControllRight_But->clicked.Add(this, &Map_UI_Settings_Controlls::RightPress);
}

void Map_UI_Settings_Controlls::Init()
{
    AnimatorEvent->Init(WhileAlive(this, [this] { OnEventPress(); }));
    // Brings a stored type that no longer fits into range: with 3 panels, 5 becomes 2. Panels must
    // not be empty, since std::clamp needs an upper bound that is not below the lower one.
    _activeIndex = std::clamp(Progress::settings().TypeControll, 0, int(Panels.size()) - 1);
    // All pages are hidden first, so that SetPanel leaves just the active one showing.
    for (const Ref<Object>& page : Panels)
        page->SetActive(false);
    SetOtherControll_Points();
    SetPanel(*ControllAnim_CenterContainer);
}

void Map_UI_Settings_Controlls::LeftPress()
{
    // The index changes before SetPanel and Start_Press, because both read it. With 3 panels, a
    // left press on 0 goes to 2.
    _activeIndex = Wrapped(_activeIndex - 1, Panels.size());
    Controll_Anim->SetTrigger("move_LEFT");
    // The new page waits in the container on the side opposite to the move; RightPress mirrors
    // this.
    SetPanel(*ControllAnim_RightContainer);
    Start_Press();
}

void Map_UI_Settings_Controlls::RightPress()
{
    _activeIndex = Wrapped(_activeIndex + 1, Panels.size());
    Controll_Anim->SetTrigger("move_RIGHT");
    SetPanel(*ControllAnim_LeftContainer);
    Start_Press();
}

void Map_UI_Settings_Controlls::Start_Press()
{
    // Stored at once, without a confirmation. Map_UI_Settings::Hide compares this value with the
    // one noted in Show.
    Progress::settings().TypeControll = _activeIndex;
    SetOtherControll_Points();
}

void Map_UI_Settings_Controlls::SetPanel(Object& container)
{
    // A container holds one page at a time, so the old one goes back to PanelsParent, hidden. This
    // comes before the new page is placed: if both are the same page, it ends up in the container
    // and visible.
    if (container.ChildCount() > 0) {
        Object& old = container.Child(0);
        old.SetParent(PanelsParent, Keep::LocalPose);
        old.SetActive(false);
    }
    Object& page = *Panels.at(_activeIndex);
    page.SetParent(container, Keep::LocalPose);
    page.SetActive(true);
}

void Map_UI_Settings_Controlls::SetOtherControll_Points()
{
    ShowDots(ControllAnim_Points, int(Panels.size()), _activeIndex);
}

void Map_UI_Settings_Language::OnCreate()
{
    LanguageLeft_But->clicked.Add(this, &Map_UI_Settings_Language::LeftPress);
    LanguageRight_But->clicked.Add(this, &Map_UI_Settings_Language::RightPress);
}

void Map_UI_Settings_Language::Init()
{
    SetStateLanguage_Points();
    LanguageAnim_CenterText->SetText(Localize(kLanguageName));
}

void Map_UI_Settings_Language::LeftPress()
{
    Language_Anim->SetTrigger("move_LEFT");
    Start_PressDelayer(-1);
}

void Map_UI_Settings_Language::RightPress()
{
    Language_Anim->SetTrigger("move_RIGHT");
    Start_PressDelayer(1);
}

void Map_UI_Settings_Language::Start_PressDelayer(int step)
{
    Localisation& texts = Localisation::Instance();
    // The language changes right away; only the sliding name is delayed. It has to come before the
    // labels and the event, so that both work with the new language. With 4 languages, a step of 1
    // from index 3 leads to 0.
    texts.SetLanguage(texts.Languages()[Wrapped(LanguageIndex() + step, texts.Languages().size())]);
    // Inactive labels are included, so a panel opened later is already in the new language.
    for (const Ref<Localization_RichText>& labels : World::FindAll<Localization_RichText>(Inactive::Include))
        labels->RefreshLanguageLables();
    OnChangeLanguage.Raise();

    // A slide still waiting from an earlier press would otherwise run on beside the new one and
    // write its older name into the centre.
    _change.Stop();
    _change = StartSequence(SlideName());
}

Sequence Map_UI_Settings_Language::SlideName()
{
    SetStateLanguage_Points();
    const std::string name = Localize(kLanguageName);
    // Both sides get the new name, so the slide can come from either direction. The centre keeps
    // the old name until the wait is over.
    LanguageAnim_LeftText->SetText(name);
    LanguageAnim_RightText->SetText(name);
    co_await Seconds(kNameSlideSeconds);
    LanguageAnim_CenterText->SetText(name);
}

void Map_UI_Settings_Language::SetStateLanguage_Points()
{
    ShowDots(LanguageAnim_Points, int(Localisation::Instance().Languages().size()), LanguageIndex());
}

void Map_UI_Settings_PlayServices_Connect::OnCreate()
{
    Services_But->clicked.Add(this, &Map_UI_Settings_PlayServices_Connect::Services_Press);
}

void Map_UI_Settings_PlayServices_Connect::Init()
{
    // The choice lives in this component alone and returns to on with each Init.
    _isConnect = true;
    ShowPlainSwitch(Services_Anim, _isConnect);
}

void Map_UI_Settings_PlayServices_Connect::Services_Press()
{
    Log("Press s");
    _isConnect = !_isConnect;
    SetSwitch(Services_Anim, _isConnect);
}

} // namespace brumvex
