#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

// Two strips that a map scene may carry and bind through its own controls: one of the lands, one of categories.

namespace brumvex {

class Animator;
class AnimPanel;
class Button;
class Text;

/// One land of the location strip: a pack, or 0 for the cinema and -1 for the rocket.
class Map_UI_Locations_Button : public Component {
public:
    int LocationID = 1;
    bool ComingSoon = false;
    Ref<Animator> StateAnimator;
    Ref<Animator> FocusAnimator;
    Ref<Object> Lock_Obj;
    Ref<Text> LevelTotal_Text;
    Ref<Text> LevelCompleted_Text;
    Ref<Text> TxtCurrentLocationStars;
    Ref<Text> TxtMaxLocationStars;
    Ref<Object> Marker;
    std::function<void(int, bool, bool)> OnPress;

    FIELDS(Map_UI_Locations_Button, LocationID, ComingSoon, StateAnimator, FocusAnimator, Lock_Obj, LevelTotal_Text,
           LevelCompleted_Text, TxtCurrentLocationStars, TxtMaxLocationStars, Marker)
    METHODS(Map_UI_Locations_Button, OnLocatiocPressButton)

    void Init(std::function<void(int, bool, bool)> handler) { OnPress = std::move(handler); }
    void ReInit();
    void SetSelectedStatus(bool selected);
    void OnLocatiocPressButton();

private:
    void OnStart() override { ReInit(); }
};

/// The strip of the planet's lands: a press turns the planet there.
class Map_UI_Locations : public Component {
public:
    Ref<Animator> ShowAnimator;
    std::vector<Ref<Map_UI_Locations_Button>> LocsButs;

    FIELDS(Map_UI_Locations, ShowAnimator, LocsButs)
    METHODS(Map_UI_Locations, Show, Hide)

    void SetSelectedStateLocationByID(int id, bool isRotateToPackAndLevel, bool comingSoon);
    void Show();
    void Hide();

private:
    void OnStart() override;

    Ref<Map_UI_Locations_Button> _locationBtn;
};

/// Holds the kinds of the category strip.
class Map_CateroriesEnum : public Component {
public:
    NESTED_ENUM(Types, none, locations, daily_bonus, missions, garage)
};

/// One tab of the category strip, with a face for each state.
class Map_UI_Categories_Button : public Component {
public:
    Map_CateroriesEnum::Types Type = Map_CateroriesEnum::Types::none;
    Ref<Animator> ShowAnimator;
    Ref<Button> Selected_Btn;
    Ref<Button> Unselected_Btn;
    Ref<Object> Marker;
    std::function<void(Map_CateroriesEnum::Types)> OnPress;

    FIELDS(Map_UI_Categories_Button, Type, ShowAnimator, Selected_Btn, Unselected_Btn, Marker)

    void Init(std::function<void(Map_CateroriesEnum::Types)> handler) { OnPress = std::move(handler); }
    void Selected(bool selected);
    bool IsSelected() const { return _selected; }
    /// A press on the chosen tab lets it go.
    void SelectedPress();
    void UnselectedPress();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _selected = false;
};

class Map_UI_Categories : public Component {
public:
    Ref<AnimPanel> ShowAnimator;
    std::vector<Ref<Map_UI_Categories_Button>> Buts;
    std::function<void(Map_CateroriesEnum::Types)> OnCategory;

    FIELDS(Map_UI_Categories, ShowAnimator, Buts)
    METHODS(Map_UI_Categories, Show, Hide, AllCategoriesUnpress)

    void Init(std::function<void(Map_CateroriesEnum::Types)> onCategory);
    void Show();
    void Hide();
    void CategoryPress(Map_CateroriesEnum::Types type);
    void SetButState(Map_CateroriesEnum::Types type);
    void AllCategoriesUnpress();

private:
    void OnEnable() override;

    int _countButs = 0;
};

} // namespace brumvex
