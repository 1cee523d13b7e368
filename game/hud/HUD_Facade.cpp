/*
 * Carries a level from countdown to exit by passing callbacks to the panels and acting on what
 * they report. Init wires the pause and the countdown, StartLevel starts the clock, and Result
 * ends play and, after a delay, books the loot and opens the results panel. That panel answers
 * through OnTakedReward and OnClickFuncButton, the latter loading the next scene. One-way flags
 * keep the result, the booking and the exit from happening twice, and none of them is reset here.
 */
#include "game/hud/HUD_Facade.h"

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Pause_v2.h"
#include "game/hud/HUD_Revive.h"
#include "game/hud/HUD_StartCounter.h"
#include "game/hud/Revive_Level.h"
#include "game/hud/results/HUD_Results.h"
#include "game/level/Level_Controller.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/rewards/WeeklyMissions_Manager.h"
#include "game/services/ads/LabCaveWrapper.h"
#include "game/services/cloud/GameCloudSaveWrapper.h"
#include "game/tutorial/TutorialLevel.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(HUD_Facade)

namespace {

constexpr float kTutorialStagePanelDelay = 2;
constexpr int kX5 = 5;

// The pause leaves the time scale at 0. Without this reset, the scene loaded next would begin with
// its time standing still.
void LeaveTime()
{
    Time::SetScale(1);
    Time::SetStep(Time::kDefaultStep);
}

} // namespace

void HUD_Facade::OnStart()
{
    // HUD_Controller hides its own panel when enabled, so the controls do not appear before
    // StartLevel.
    SetActive(HUD, true);
    SetActive(StartCounter, true);
    SetActive(Revive, true);
    SetActive(Results, true);
    SetActive(Pause, true);
}

void HUD_Facade::OnFrame()
{
    // False until StartLevel, during the pause and once a result has started, so the countdown and
    // the wait for the results are not counted.
    if (_timerTicks)
        _time += Time::Delta();
}

// Play.

void HUD_Facade::Init(Ref<Car_Player> player, Action startLevel)
{
    if (HUD) {
        // Set before the countdown begins, though PauseOpen itself turns down any press that comes
        // outside play.
        HUD->onPause = [this] { PauseOpen(); };
        HUD->ReInitControlls(player);
    }
    if (Pause)
        Pause->Init([this] { PauseResume(); }, [this] { PauseRetreate(); }, [this] { PauseRestart(); });
    if (StartCounter)
        StartCounter->Show(std::move(startLevel));
}

void HUD_Facade::StartLevel()
{
    if (HUD)
        HUD->Show();
    if (TextMissionTime_Obj)
        TextMissionTime_Obj->SetActive(false);
    _timerTicks = true;
}

void HUD_Facade::TurnOnCanvas()
{
    if (canvas)
        canvas->SetEnabled(true);
}

void HUD_Facade::TurnOFFCanvas()
{
    if (canvas)
        canvas->SetEnabled(false);
}

void HUD_Facade::ChengTurbo(float current)
{
    if (HUD)
        HUD->ChengTurbo(current);
}

void HUD_Facade::ChengBombCounter(int count)
{
    if (HUD)
        HUD->ChengBombCounter(count);
}

// The pause.

void HUD_Facade::PauseOpen()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!Level_Controller::IsGamePlay() || (level && level->Revive && level->Revive->ReviveProcess) || !Pause)
        return;
    Pause->Show();
    // Saved before it is zeroed, so that resuming returns to the former speed: a level slowed to
    // 0.5 goes on at 0.5, not at 1.
    _timeScaleBefore = Time::Scale();
    Time::SetScale(0);
    _timerTicks = false;
}

void HUD_Facade::PauseBackPress()
{
    if (Pause)
        Pause->BackPress();
}

void HUD_Facade::PauseResume()
{
    // Only resuming restores the saved scale; retreat and restart go through LeaveTime, which sets
    // it to 1.
    Time::SetScale(_timeScaleBefore);
    Game::OnStateChange(GameState::Level);
    _timerTicks = true;
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Player)
        level->Player->StopTurbo();
}

bool HUD_Facade::RetreatClosesTheGame()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    return level && (level->isTutorialLevel || (level->Pack == 1 && level->Level == 1));
}

void HUD_Facade::PauseRetreate()
{
    LeaveTime();
    if (RetreatClosesTheGame())
        World::LoadScene(Game::GetSceneName(Game::Scenes::ExitScene));
    else
        Game::LoadScene(Game::Scenes::Map, GameState::Map, true);
}

void HUD_Facade::PauseRestart()
{
    LeaveTime();
    // The level is loaded again by the pack and number last recorded in the progress, the same
    // pair that a restart from the results uses.
    const Progress::Levels& levels = Progress::levels();
    Game::LoadLevel(levels.LastLoad_Pack, levels.LastLoad_Level, Game::Scenes::Level);
}

// The results.

void HUD_Facade::Result(bool win, float timeToShow, bool isTutorialLevel, bool starOnLevel)
{
    if (HUD)
        HUD->Hide();
    // The tutorial's level ends here: no loot is booked and no results panel opens, only the
    // tutorial's own stage panel.
    if (isTutorialLevel) {
        Progress::game().Tutorial_StartLevel_Compleate = true;
        // WhileAlive drops the call if this object goes away during the two seconds, since the
        // lambda uses its members.
        GameFuncs::DoActionAfterTime(kTutorialStagePanelDelay, WhileAlive(this, [this] {
                                         if (HUD && HUD->Tutorial_Controller &&
                                             HUD->Tutorial_Controller->tutorialStartLevel_HUD_Stage)
                                             HUD->Tutorial_Controller->tutorialStartLevel_HUD_Stage->Show();
                                     }));
        return;
    }
    if (_isResultStarted)
        return;
    // Set before the sequence starts, because the results wait for timeToShow and a second call in
    // that time would start another one.
    _isResultStarted = true;
    _timerTicks = false;
    StartSequence(ResultDelayer(win, starOnLevel, timeToShow));
}

Sequence HUD_Facade::ResultDelayer(bool win, bool starOnLevel, float timeToShow)
{
    co_await Seconds(timeToShow);

    int multiplier = 1;
    // A reference into the progress, so the count carries over from level to level. With a limit
    // of 3 it goes 1, 2, 3; the third result gets the multiplier of 5 and the count returns to 0.
    // Wins and losses count alike.
    int& shows = Progress::game().Results_MultiplierStandartShows;
    if (++shows >= GameConstants::Instance().Results_MultiplierCountToX5) {
        multiplier = kX5;
        shows = 0;
    }
    // The booking comes before the panel, so the loot does not depend on the player pressing
    // anything there, nor on the panel being present.
    ProgressRewardProcess();

    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!Results || !level)
        co_return;
    Results->Show(
        win, multiplier, [this](int rewardAdd) { OnTakedReward(rewardAdd); },
        [this](bool isWin, ResultExit exit) { OnClickFuncButton(isWin, exit); }, level->ProgressRewardProcess(), _time,
        starOnLevel);
}

void HUD_Facade::ProgressRewardProcess()
{
    if (_isTakedResultReward)
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    // Raised only once a level has been found, so a call that came without one can still be
    // followed by a successful one.
    _isTakedResultReward = true;
    level->ProgressRewardProcess();
    // Saved after the level has moved its loot, so that the save includes it.
    GameCloudSaveWrapper::SaveGameSave();
    level->OnTakeRewardFromResultPanel();
}

void HUD_Facade::OnTakedReward(int rewardAdd)
{
    Progress::game().Currency += rewardAdd;
    // Summed apart from the currency because ShowInterstitial needs to know whether any bonus was
    // taken in this level.
    _rewardAdd += rewardAdd;
}

void HUD_Facade::OnClickFuncButton(bool win, ResultExit exit)
{
    // One way out: a second press would count the win and the advert again, and load twice.
    if (_isLeaving)
        return;
    _isLeaving = true;
    // A win counts towards the weekly mission when the player leaves the results, whichever exit
    // is chosen, not when the panel opens.
    if (win)
        WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::WinStages, 1);
    switch (exit) {
    case ResultExit::GoToGarage:
        ShowInterstitial();
        Game::LoadScene(Game::Scenes::Garage, GameState::Garage, true);
        break;
    case ResultExit::GoToMap:
        ShowInterstitial();
        Game::LoadScene(Game::Scenes::Map, GameState::Map, true);
        break;
    // A restart skips ShowInterstitial, so it neither shows an advert nor moves its counter.
    case ResultExit::Restart: {
        const Progress::Levels& levels = Progress::levels();
        Game::LoadLevel(levels.LastLoad_Pack, levels.LastLoad_Level, Game::Scenes::Level);
        break;
    }
    default: throw Error("Undefine type");
    }
}

void HUD_Facade::ShowInterstitial()
{
    Game& game = Game::Instance();
    // With a limit of 3, three exits raise the counter from 0 to 3 and the fourth shows the advert
    // and starts again from 0. After a bonus no advert is shown, but the exit still counts, so the
    // advert may come at the next exit without one.
    if (_rewardAdd <= 0 && game.CountWatchVideo >= GameConstants::Instance().NeedWatchVideoForInterstitial) {
        game.CountWatchVideo = 0;
        LabCaveWrapper::Instance().ShowInterstitial();
    } else {
        ++game.CountWatchVideo;
    }
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // Independent of the advert. It tells the garage which car to present after a boss stage has
    // unlocked one, and has to be set before the scene is loaded, which is why both callers load
    // afterwards.
    if (level && level->IsCurrentStage_BossKilled && level->IsOpenGarage) {
        game.openAfterLoadScene_Garage = Game::OpenAfterLoadGarage::Cars;
        game.selectCarAfterLoadGarage = level->CarIdUnlockedByCompleteStageWithBoss;
        game.isPresentsCar = true;
    }
}

} // namespace brumvex
