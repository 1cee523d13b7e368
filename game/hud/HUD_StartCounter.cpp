#include "game/hud/HUD_StartCounter.h"

#include "engine/scene/Register.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/HUD_MissionReminder.h"
#include "game/hud/HUD_Missions.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"

namespace brumvex {

REGISTER_COMPONENT(HUD_StartCounter)

namespace {

constexpr float kBeforeReminder = 0.2f;
constexpr float kBeforePanel = 0.3f;
constexpr float kPanelIntro = 1;
constexpr float kCount = 3;

} // namespace

void HUD_StartCounter::OnCreate()
{
    if (Panel)
        Panel->SetActive(false);
    // The reminder plays its part of the countdown as soon as it is switched on, and an opening shot may come first.
    if (MissionReminder)
        MissionReminder->Owner().SetActive(false);
}

void HUD_StartCounter::Show(Action startLevel)
{
    _onStartLevel = std::move(startLevel);
    if (Timer_Cor)
        return;
    if (MissionReminder)
        MissionReminder->Owner().SetActive(true);
    Timer_Cor = StartSequence(CountDown());
}

Sequence HUD_StartCounter::CountDown()
{
    co_await Seconds(kBeforeReminder);
    // The stage that is being played, which a win would have moved on in the progress.
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (level && level->LevelInfo && MissionReminder)
        MissionReminder->Init(level->CurrentStage().GetMission(0).MissionType);

    co_await Seconds(kBeforePanel);
    if (Panel)
        Panel->SetActive(true);
    co_await Seconds(kPanelIntro);
    co_await Seconds(kCount);

    if (level && level->HUD && level->HUD->HUD && level->HUD->HUD->Missions)
        level->HUD->HUD->Missions->ShowAllMissions();
    CallIfSet(_onStartLevel);
    if (Panel)
        Panel->SetActive(false);
}

} // namespace brumvex
