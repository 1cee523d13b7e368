/*
 * Ties each list item to the counter of its mission and runs the countdown for reaching the
 * finish. Init passes the stage's missions one by one to AddItem, and the show, hide and lookup
 * methods then walk the items made there. StartCorutineTimerForMissionButtonToFinish replaces a
 * countdown already under way with a new RunToFinish. That sequence keeps MissionCompletedGoFinish
 * set while time is left, and moves the arrow from the finish to the button that FindButton looked
 * up after the start.
 */
#include "game/hud/HUD_Missions.h"

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/hud/ArrowToTarget.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/missions/Heliport.h"

namespace brumvex {

REGISTER_COMPONENT(HUD_Missions)

namespace {

constexpr int kFramesBeforeButtonSearch = 3;
constexpr int kSecondsInHour = 3600;
constexpr int kSecondsInMinute = 60;

std::string TwoDigits(int value)
{
    return value < 10 ? fmt::format("0{}", value) : fmt::format("{}", value);
}

Ref<Object> LevelFinish()
{
    // Any missing link gives an empty reference, which callers pass on as an empty arrow target.
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->FinishSystem_) {
        if (level->FinishSystem_->levelFinishAfterMission)
            return level->FinishSystem_->levelFinishAfterMission->Owner();
    }
    return {};
}

void PointArrowAt(Ref<Object> target)
{
    if (const Ref<ArrowToTarget> arrow = ArrowToTarget::Instance())
        arrow->SetArrowTarget(std::move(target));
}

} // namespace

bool HUD_Missions::WasWon(const Progress::Levels::LevelClass& level, int stageIndex, int missionIndex)
{
    // An index outside the saved progress counts as not won. std::ssize is signed, so a negative
    // index compares correctly.
    if (stageIndex < 0 || stageIndex >= std::ssize(level.stages))
        return false;
    const auto& missions = level.stages[stageIndex].missions;
    return missionIndex >= 0 && missionIndex < std::ssize(missions) && missions[missionIndex].IsWinned();
}

void HUD_Missions::AddItem(Missions_Level::Mission& mission, bool isMain, bool wasWon)
{
    HUD_Mission_Item& item = missions.CreateNewItem();
    // Clearing first leaves the new item as the only listener, so an item from an earlier Init is
    // no longer called. It drops every other listener of this event as well.
    mission.OnChengCounter.Clear();
    mission.OnChengCounter.Add(&item, &HUD_Mission_Item::CounterCheng);
    item.Init(mission.MissionType, mission.TargetCount, isMain, wasWon);
}

void HUD_Missions::HideTimer()
{
    if (TextTimerForMissionButtonToFinish)
        TextTimerForMissionButtonToFinish->Owner().SetActive(false);
}

void HUD_Missions::Show()
{
    panel->SetActive(true);
}

void HUD_Missions::Hide()
{
    panel->SetActive(false);
}

void HUD_Missions::ShowAllMissions()
{
    for (const Ref<HUD_Mission_Item>& item : missions.InstantietedPrefabsInPlaceHolder()) {
        if (item)
            item->Show();
    }
}

void HUD_Missions::HideAllMissions()
{
    for (const Ref<HUD_Mission_Item>& item : missions.InstantietedPrefabsInPlaceHolder()) {
        if (item)
            item->Hide();
    }
}

Ref<HUD_Mission_Item> HUD_Missions::GetHUD_MissionByType(MissionType type) const
{
    for (const Ref<HUD_Mission_Item>& item : missions.InstantietedPrefabsInPlaceHolder()) {
        // The first match wins if two items share a type.
        if (item && item->MissionType == type)
            return item;
    }
    return {};
}

void HUD_Missions::ShowedMission_OnStopAllGNR(bool show)
{
    for (const Ref<HUD_Mission_Item>& item : missions.InstantietedPrefabsInPlaceHolder()) {
        if (!item || item->MissionType != MissionType::EnemyKilled)
            continue;
        item->SetCompleateFalse();
        item->Owner().SetActive(show);
    }
}

void HUD_Missions::OnStart()
{
    StartSequence(FindButton());
}

Sequence HUD_Missions::FindButton()
{
    // Until this search is done _buttonForMission is empty, and RunToFinish then ends with an
    // empty arrow target.
    co_await Until([] { return bool(Level_Controller::Instance()); });
    co_await Frames(kFramesBeforeButtonSearch);
    _buttonForMission = World::Find<ButtonForMissionGoToFinishAfterButton>();
}

std::string HUD_Missions::FormatTimer(float seconds)
{
    // Fractions are cut off, not rounded. 3725.5 gives 3725 whole seconds: 1 hour, 125 / 60 = 2
    // minutes and 5 seconds, so "01:02:05".
    const int whole = int(seconds);
    const int hours = whole / kSecondsInMinute / kSecondsInMinute;
    const int minutes = whole % kSecondsInHour / kSecondsInMinute;
    const int rest = int(std::fmod(seconds, float(kSecondsInMinute)));
    if (hours == 0)
        return fmt::format("{}:{}", TwoDigits(minutes), TwoDigits(rest));
    return fmt::format("{}:{}:{}", TwoDigits(hours), TwoDigits(minutes), TwoDigits(rest));
}

void HUD_Missions::StartCorutineTimerForMissionButtonToFinish(Action onTimeIsUP)
{
    // Only one countdown runs at a time. The one stopped here never calls its onTimeIsUP.
    _timer.Stop();
    _timer = StartSequence(RunToFinish(std::move(onTimeIsUP)));
}

Sequence HUD_Missions::RunToFinish(Action onTimeIsUP)
{
    PointArrowAt(LevelFinish());

    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->LevelInfo)
        co_return;
    // The time and both arrow choices come from the stage's first mission, held by value because
    // they are needed after the waits.
    const MissionDesign mission = level->CurrentStage().GetMission(0);
    float left = mission.TimerForMissionButtonToFinish;

    if (level->Missions)
        level->Missions->MissionCompletedGoFinish = true;
    TextTimerForMissionButtonToFinish->Owner().SetActive(true);

    const bool inLevel = Game::CurrentState() == GameState::Level;
    PointArrowAt(inLevel && mission.NeedArrowForMissionButtonToFinish ? LevelFinish() : Ref<Object>());

    // The text is written before time is taken off, so the first frame shows the full time. A time
    // of zero or less skips the loop and goes straight to the callback.
    while (left > 0) {
        TextTimerForMissionButtonToFinish->SetText(FormatTimer(left));
        left -= Time::Delta();
        co_await NextFrame();
    }

    HideTimer();
    // The level is fetched afresh, since it may have been replaced or removed during the
    // countdown.
    if (const Ref<Level_Controller> now = Level_Controller::Instance(); now && now->Missions)
        now->Missions->MissionCompletedGoFinish = false;
    // Runs after the flag is cleared and before the state is read, so a callback that leaves the
    // level also keeps the arrow off the button.
    CallIfSet(onTimeIsUP);
    const bool stillInLevel = Game::CurrentState() == GameState::Level;
    const bool toButton = stillInLevel && mission.NeedArrowForMissionButtonToButton && _buttonForMission;
    PointArrowAt(toButton ? _buttonForMission->Owner() : Ref<Object>());
}

} // namespace brumvex
