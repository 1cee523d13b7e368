/*
 * Drives one line of the mission list: its icon, texts, counter, progress bar and completion mark.
 * Init sets up a mission and sends a first count of 0 through CounterCheng; later counts come
 * through CounterCheng, which ignores them once the target is reached, or through ReInit, which
 * redraws in any case. ShowTexts and ShowCount both branch on the stored mission type, so the type
 * has to be set before either runs. A separate component recolours a list of images and texts when
 * its method is called.
 */
#include "game/hud/missions/HUD_Mission_Item.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/level/MissionsConfig.h"

namespace brumvex {

REGISTER_COMPONENT(ViewCompletionMainMission)
REGISTER_COMPONENT(ViewCompletionSecondaryMission)
REGISTER_COMPONENT(HUD_Mission_Item)
REGISTER_COMPONENT(HUD_Mission_Item_AnimEvent)

namespace {

constexpr const char* kIncreased = "is_INCREASED";
constexpr const char* kComplete = "is_COMPLETE";

void SetParentShown(const Ref<Object>& object, bool shown)
{
    if (!object)
        return;
    if (const Ref<Object> parent = object->Parent())
        parent->SetActive(shown);
}

} // namespace

void ViewCompletionMainMission::Init(bool isWinnedMission)
{
    // The base stores _isWinnedMission. The callback below captures `this` and reads that field
    // when it runs, so if Init is called twice within the frame, the later value counts.
    AbstractViewCompletionMission::Init(isWinnedMission);
    // The star waits a frame, so that the view's own showing is over.
    GameFuncs::DoActionAfterOneFrame(WhileAlive(this, [this] {
        if (animatorStar)
            animatorStar->SetBool(GameConstants::AnimatorParam_IsOn, !_isWinnedMission);
    }));
}

// The type is written with its namespace because inside the class the plain name finds the field
// MissionType.
void HUD_Mission_Item::Init(brumvex::MissionType missionType, float targetCount, bool isMainMission,
                            bool isWinnedMission)
{
    _isCompleate = false;
    completionsViews.SwitchTo(isMainMission ? Completions::MainMission : Completions::SecondaryMission);
    completionsViews.Current().Init(isWinnedMission);

    _targetCount = targetCount;
    MissionType = missionType;
    if (Ico)
        Ico->sprite = MissionsConfig::Instance().GetIco(missionType);
    ShowTexts();
    // Takes the normal counter path, which returns at once on a complete item; hence _isCompleate
    // is cleared at the top.
    CounterCheng(0);
}

// Picks the texts by mission type. TargetText of a box mission is not hidden here but in
// ShowCount, so both callers run ShowCount afterwards.
void HUD_Mission_Item::ShowTexts()
{
    SetActive(CurrentText, false);
    SetActive(Description, false);
    SetActive(DescriptionBox, false);

    const std::string key = MissionsConfig::Instance().GetDescriptionOnLevel(MissionType);
    const Ref<Text>& description = MissionType == MissionType::FindBox_onLevel ? DescriptionBox : Description;
    if (description) {
        description->SetKey(key);
        SetActive(description, true);
    }
    if (MissionType != MissionType::FindBox_onLevel) {
        SetActive(CurrentText, true);
        SetActive(TargetText, true);
    }
}

// Redraws even a complete item and leaves out the is_INCREASED trigger. _isCompleate is kept, so
// is_COMPLETE does not fire a second time.
void HUD_Mission_Item::ReInit(float current, float targetCount)
{
    _targetCount = targetCount;
    ShowTexts();
    ShowCount(current);
    ChekIsCompleate(current);
}

void HUD_Mission_Item::CounterCheng(float current)
{
    if (_isCompleate)
        return;
    ShowCount(current);
    if (CompleateAnimator)
        CompleateAnimator->SetTrigger(kIncreased);
    ChekIsCompleate(current);
}

void HUD_Mission_Item::ShowCount(float current)
{
    if (MissionType == MissionType::FindBox_onLevel) {
        // A box is found or not: it has no count, neither of what was found nor of what is wanted.
        SetActive(CurrentText, false);
        SetActive(TargetText, false);
    } else {
        if (CurrentText)
            CurrentText->SetText(fmt::format("{}", current));
        if (TargetText)
            TargetText->SetText(fmt::format("/{}", _targetCount));
    }
    // 4 of 10 fills 0.4, and 12 of 10 is held at 1. A target of 0 gives an empty bar instead of a
    // division by zero.
    if (ProgressBar)
        ProgressBar->fill = _targetCount > 0 ? Clamp01(current / _targetCount) : 0;
}

void HUD_Mission_Item::ChekIsCompleate(float current)
{
    // Reaching the target exactly is enough. The flag lets is_COMPLETE fire once until Init or
    // SetCompleateFalse clears it.
    if (_isCompleate || current < _targetCount)
        return;
    _isCompleate = true;
    if (CompleateAnimator)
        CompleateAnimator->SetTrigger(kComplete);
}

// Draws the zero through ShowCount and not CounterCheng, so neither trigger fires.
void HUD_Mission_Item::SetCompleateFalse()
{
    _isCompleate = false;
    ShowCount(0);
}

void HUD_Mission_Item::Show()
{
    if (ShowAnimator)
        ShowAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);
}

void HUD_Mission_Item::Hide()
{
    if (ShowAnimator)
        ShowAnimator->SetBool(GameConstants::AnimatorParam_IsOn, false);
}

// Switches the parents, so whatever else sits under them goes along. A missing icon or description
// leaves its own side untouched.
void HUD_Mission_Item::SetInfoActive(bool active)
{
    SetParentShown(Ico ? Ico->Owner() : Ref<Object>(), active);
    SetParentShown(Description ? Description->Owner() : Ref<Object>(), active);
}

void HUD_Mission_Item::ShowEmptyPanel()
{
    Owner().SetActive(true);
    SetInfoActive(false);
}

void HUD_Mission_Item::ShowInfoInPanel()
{
    SetInfoActive(true);
}

void HUD_Mission_Item_AnimEvent::CompleateChengColor()
{
    for (const Ref<Image>& image : Images) {
        if (image)
            image->color = color;
    }
    for (const Ref<Text>& text : Texts) {
        if (text)
            text->color = color;
    }
}

} // namespace brumvex
