#pragma once

#include "game/core/interface/Panels.h"

#include <string>

namespace brumvex {

class Button;
class Map_UI_ConcentForm;
class Map_UI_Credits;
class Map_UI_Setting_Exit_Game;
class Map_UI_Settings_Controlls;
class Map_UI_Settings_Language;
class Map_UI_Settings_PlayServices_Connect;
class Map_UI_Settings_Quality;
class Map_UI_Settings_SoundMusic;
class Text;
class UI_FollowUs;

/// Starting the game over, behind a question.
class Map_UI_Settings_ResetGame : public Component {
public:
    Ref<Object> ResetBut_Container;
    Ref<Button> Reset_But;
    Ref<Object> Confirm_Window;
    Ref<Button> Confirm_Yes_But;
    Ref<Button> Confirm_No_But;

    FIELDS(Map_UI_Settings_ResetGame, ResetBut_Container, Reset_But, Confirm_Window, Confirm_Yes_But, Confirm_No_But)

    void Init(Action onPress);
    /// The button shown, the question hidden.
    void SetResetState();
    void Reset_Press();
    void Yes_Press();
    void No_Press();

private:
    void OnEnable() override;
    void OnDisable() override;

    Action OnPress;
};

/// The settings of the meta scenes. Each section stores a change in the progress at once.
class Map_UI_Settings : public AnimPanel {
public:
    Ref<Text> Version_Text;
    Ref<Map_UI_Settings_SoundMusic> SoundMusic;
    Ref<Map_UI_Settings_Language> Languages;
    Ref<Map_UI_Settings_Controlls> Controlls;
    Ref<Map_UI_Settings_PlayServices_Connect> ServicesConnect;
    Ref<Map_UI_Settings_Quality> Quality;
    Ref<Map_UI_Settings_ResetGame> ResetGame;
    Ref<UI_FollowUs> followUs;
    Ref<Map_UI_Setting_Exit_Game> ExitFromStandalone;
    std::string webSite = "https://brumvex.example"; ///< The maker's pages

    FIELDS(Map_UI_Settings, Version_Text, SoundMusic, Languages, Controlls, ServicesConnect, Quality, ResetGame,
           followUs, ExitFromStandalone, webSite)
    METHODS(Map_UI_Settings, PrivacyPolicy_Press, TermsOfUse_Press, Achievements_Press, Leaderbords_Press,
            FollowUs_Press, Credits_Press, ConcentForm_Press)

    void Show() override;
    void Hide() override;

    void PrivacyPolicy_Press();
    void TermsOfUse_Press();
    void Achievements_Press();
    void Leaderbords_Press();
    void FollowUs_Press();
    void Credits_Press();
    void ConcentForm_Press();
    // Opening one of the two questions closes the other.
    void OnResetPress();
    void OnRestorePress();

    // Of the scene; empty, with a logged error, outside the map and the garage.
    static Ref<Map_UI_Credits> Credits();
    static Ref<Map_UI_ConcentForm> ConcentForm();

private:
    void OnEnable() override;
    Sequence SetUpSections();

    int _activeControlls = 1;
};

} // namespace brumvex
