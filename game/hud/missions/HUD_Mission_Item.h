#pragma once

#include "game/core/interface/ViewsManagers.h"
#include "game/level/MissionType.h"

namespace brumvex {

class Image;
class Text;

/// The mark that tells a main mission from a secondary one.
class AbstractViewCompletionMission : public Panel {
public:
    virtual void Init(bool isWinnedMission) { _isWinnedMission = isWinnedMission; }

protected:
    bool _isWinnedMission = false;
};

class ViewCompletionMainMission : public AbstractViewCompletionMission {
public:
    Ref<Animator> animatorStar; ///< On while the star is still to be won

    FIELDS(ViewCompletionMainMission, animatorStar)

    void Init(bool isWinnedMission) override;
};

class ViewCompletionSecondaryMission : public AbstractViewCompletionMission {};

/// One line of the mission list.
class HUD_Mission_Item : public Component {
public:
    NESTED_ENUM(Completions, MainMission, SecondaryMission)

    brumvex::MissionType MissionType = brumvex::MissionType::none;
    Ref<Animator> ShowAnimator;
    Ref<Animator> CompleateAnimator;
    Ref<Image> Ico;
    Ref<Image> ProgressBar;
    Ref<Text> Description;
    Ref<Text> DescriptionBox; ///< In place of description and counter, in a hunt for the gift box
    Ref<Text> CurrentText;
    Ref<Text> TargetText;
    InspectorViewsManager<Completions, AbstractViewCompletionMission> completionsViews;

    FIELDS(HUD_Mission_Item, ShowAnimator, CompleateAnimator, Ico, ProgressBar, Description, DescriptionBox,
           CurrentText, TargetText, completionsViews)

    void Init(brumvex::MissionType missionType, float targetCount, bool isMainMission, bool isWinnedMission);
    void ReInit(float current, float targetCount);
    /// A complete item stays as it is, until `SetCompleateFalse`.
    void CounterCheng(float current);
    void ChekIsCompleate(float current);
    void SetCompleateFalse();
    bool IsComplete() const { return _isCompleate; }

    void Show();
    void Hide();
    /// Only its frame.
    void ShowEmptyPanel();
    void ShowInfoInPanel();

private:
    void ShowTexts();
    void ShowCount(float current);
    void SetInfoActive(bool active);

    float _targetCount = 0;
    bool _isCompleate = false;
};

/// Turns an item green when its animation says so.
class HUD_Mission_Item_AnimEvent : public Component {
public:
    std::vector<Ref<Image>> Images;
    std::vector<Ref<Text>> Texts;
    Color color{38 / 255.0f, 207 / 255.0f, 38 / 255.0f, 1};

    FIELDS(HUD_Mission_Item_AnimEvent, Images, Texts, color)
    METHODS(HUD_Mission_Item_AnimEvent, CompleateChengColor)

    void CompleateChengColor();
};

} // namespace brumvex
