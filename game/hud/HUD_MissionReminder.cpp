/*
 * Introduces one mission on a card and then hands it over to its item in the HUD list.
 * ShowNextMission wakes the owner, lets Init mark the mission active and fill the card, and starts
 * Introduce, which plays the card and the handover over 2.3 seconds. The mission comes from the
 * level controller and the list from that controller's HUD, and either may be absent. Once
 * TutorialOff has set its flag, Init still activates missions but keeps the card hidden.
 */
#include "game/hud/HUD_MissionReminder.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConstants.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/HUD_Missions.h"
#include "game/level/Level_Controller.h"
#include "game/level/MissionsConfig.h"
#include "game/level/Missions_Level.h"

namespace brumvex {

REGISTER_COMPONENT(HUD_MissionReminder)

namespace {

constexpr float kShownFor = 1;
constexpr float kEmptyFrameFor = 1;
constexpr float kBeforeInfo = 0.3f;

Missions_Level::Mission* RunningMission(MissionType type)
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    return level && level->Missions ? level->Missions->GetMission(type) : nullptr;
}

Ref<HUD_Missions> MissionList()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->HUD || !level->HUD->HUD)
        return {};
    return level->HUD->HUD->Missions;
}

} // namespace

void HUD_MissionReminder::Init(MissionType type)
{
    Missions_Level::Mission* mission = RunningMission(type);
    // Activated before the tutorial check, so the mission becomes active even when its card is not
    // shown.
    if (mission)
        mission->IsActive = true;
    if (_tutorialOff) {
        Owner().SetActive(false);
        return;
    }

    MissionsConfig& config = MissionsConfig::Instance();
    if (Ico)
        Ico->sprite = config.GetIco(type);
    // One card serves every mission type, so all four texts go off first. Otherwise a box hunt
    // after a kill mission would still show the old counter.
    SetActive(Description_Text, false);
    SetActive(DescriptionBox_Text, false);
    SetActive(Current_Text, false);
    SetActive(Target_Text, false);

    const std::string key = config.GetDescriptionOnLevel(type);
    if (type == MissionType::FindBox_onLevel) {
        DescriptionBox_Text->SetKey(key);
        SetActive(DescriptionBox_Text, true);
        return;
    }
    Description_Text->SetKey(key);
    SetActive(Description_Text, true);
    SetActive(Current_Text, true);
    SetActive(Target_Text, true);
    Current_Text->SetText(fmt::format("{}", mission ? mission->Counter : 0));
    if (Target_Text)
        Target_Text->SetText(fmt::format("/{}", mission ? mission->TargetCount : 0));
}

void HUD_MissionReminder::ShowNextMission(MissionType type)
{
    Owner().SetActive(true);
    Init(type);
    // Init has switched the owner off again if the flag is set, so no sequence is started then.
    if (!_tutorialOff)
        StartSequence(Introduce(type));
}

Sequence HUD_MissionReminder::Introduce(MissionType type)
{
    const Ref<HUD_Missions> list = MissionList();
    const Ref<HUD_Mission_Item> item = list ? list->GetHUD_MissionByType(type) : Ref<HUD_Mission_Item>();
    ShowAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);

    co_await Seconds(kShownFor);
    if (type == MissionType::EnemyKilled && list)
        list->ShowedMission_OnStopAllGNR(true);
    if (item)
        item->ShowEmptyPanel();

    co_await Seconds(kEmptyFrameFor);
    ShowAnimator->SetBool(GameConstants::AnimatorParam_IsOn, false);

    co_await Seconds(kBeforeInfo);
    if (!item)
        co_return;
    item->ShowInfoInPanel();
    item->SetCompleateFalse();
    // Looked up again instead of being kept across the waits, because the level may have gone
    // meanwhile and a raw pointer would not tell. It also gives the counter as it is now.
    const Missions_Level::Mission* mission = RunningMission(type);
    item->CounterCheng(mission ? mission->Counter : 0);
}

void HUD_MissionReminder::TutorialOff()
{
    _tutorialOff = true;
    Owner().SetActive(false);
}

} // namespace brumvex
