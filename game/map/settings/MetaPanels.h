#pragma once

#include "game/core/interface/Buttons.h"
#include "game/core/interface/Panels.h"

#include <string>

// The small screens that the settings lead to.

namespace brumvex {

class ItemButton;
class ScrollView;
class Text;

/// The credits: an endless list that scrolls over a world of its own.
class Map_UI_Credits : public AbstractPanel {
public:
    static constexpr float MAX_SCROLL = 1.8f;  ///< Where the list comes back from
    static constexpr float MIN_SCROLL = -0.8f; ///< Where it leaves

    Ref<Object> CanvasPart_Obj;
    Ref<ScrollView> ScrollR;
    float Speed = 0.1f; ///< Of the list, in its heights per second
    Ref<Object> CarsWorld_Obj;
    Ref<Object> OtherWorld; ///< Hidden while the credits show

    FIELDS(Map_UI_Credits, CanvasPart_Obj, ScrollR, Speed, CarsWorld_Obj, OtherWorld)

    void Show() override;
    void Hide() override;

private:
    void OnStart() override;
    Sequence Scroll();

    SequenceHandle _scroll;
};

/// Asks whether to leave the game.
class Map_UI_PanelExit : public AnimPanel {
public:
    Ref<Button> ExitYes_But;
    Ref<Button> ExitNo_But;

    FIELDS(Map_UI_PanelExit, ExitYes_But, ExitNo_But)
    METHODS(Map_UI_PanelExit, ExitYes_Press)

    void Show() override;
    void Hide() override;
    void ExitYes_Press();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The settings' item that leaves the game, where a platform wants one.
class Map_UI_Setting_Exit_Game : public Component {
public:
    Ref<CustomButton> btn;
    Ref<Object> obj;

    FIELDS(Map_UI_Setting_Exit_Game, btn, obj)

    void Init();
    void Click();
};

/// The maker's three pages, each with a one-time reward in rubies for a visit.
class UI_FollowUs : public AnimPanel {
public:
    Ref<ItemButton> itmBtn_YouTube;
    Ref<ItemButton> itmBtn_FaceBook;
    Ref<ItemButton> itmBtn_Instagram;
    Ref<Text> txtReward_ForSubscribeYouTube;
    Ref<Text> txtReward_ForSubscribeFaceBook;
    Ref<Text> txtReward_ForSubscribeInstagram;
    std::string pageYouTube;
    std::string pageFaceBook;
    std::string pageInstagram;
    float _timeToReInitBtns = 1.5f; ///< Seconds before a paid button changes its look

    FIELDS(UI_FollowUs, itmBtn_YouTube, itmBtn_FaceBook, itmBtn_Instagram, txtReward_ForSubscribeYouTube,
           txtReward_ForSubscribeFaceBook, txtReward_ForSubscribeInstagram, pageYouTube, pageFaceBook, pageInstagram)

    void Show() override;
    void Hide() override;
    void Init();
    void ReInitBtnState();
    void OnSubsribe_YouTube();
    void OnSubsribe_FaceBook();
    void OnSubsribe_Instagram();

private:
    void OnCreate() override;
    void Subscribe(const std::string& page, bool& flag, int reward);
};

} // namespace brumvex
