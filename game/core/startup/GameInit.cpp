// The part of `Game` that runs at every pass of the start-up.

#include "engine/content/Checks.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/sound/Sound.h"
#include "game/core/Game.h"
#include "game/core/Reminders.h"
#include "game/core/startup/ProgressRepairs.h"
#include "game/devtools/DebugFacade.h"
#include "game/devtools/GameCheats.h"
#include "game/progress/GameSection.h"
#include "game/progress/SettingsSection.h"
#include "game/rewards/WeeklyMissions_Manager.h"
#include "game/services/ads/LabCaveWrapper.h"
#include "game/services/cloud/GameCloudSaveWrapper.h"
#include "game/services/notifications/NotificationWrapper.h"

namespace brumvex {
namespace {

void ApplyGraphics(Progress::Settings& settings)
{
    GraphicsSettings::Instance().shadows = settings.ShadowOn;
    GraphicsSettings::Instance().outlines = settings.OutlineOn;
    // Written into the settings at every pass, so the record follows the screen that the game now
    // runs on.
    settings.ResolutionDevice = {Screen::Width(), Screen::Height(), Time::kFramesPerSecond};
}

void ApplySound(Progress::Settings& settings)
{
    // Both switches are forced on, so a saved false does not last past a start-up pass, and the
    // volumes alone are applied below.
    settings.IsMusic = true;
    settings.IsSound = true;
    Sound::SetBusVolume("bus:/Music", settings.musicVolume);
    Sound::SetBusVolume("bus:/Music_Overlay", settings.musicVolume);
    Sound::SetBusVolume("bus:/SFX", settings.soundVolume);
    Sound::SetBusVolume("bus:/UI", settings.soundVolume);
}

void StartServices()
{
    GameCloudSaveWrapper::Init();
    NotificationWrapper::InitAndroid();
    LabCaveWrapper::Instance().InitWrapper();
}

} // namespace

// Can run more than once in a process. Each pass refreshes tables, settings and progress, while
// the services start only as long as isInited is false. The numbered log lines show how far a pass
// has come.
void Game::Init(std::string version)
{
    InitLevels();
    InitCars();
    UpdateTimeFromServer();
    Version = std::move(version);
    ApplyGraphics(Progress::settings());
    if (!isInited)
        Guarded(StartServices);

    Log("Stage 1");
    // This has to come before the repairs: they dereference the saved record of each car in the
    // tables without a null check.
    Progress::Game::ModifyProgressByConfigs();
    ProgressRepairs::CheckValidBuyedCar_Bug();
    ProgressRepairs::CheckValidProgress_CarsUpgrades();
    ProgressRepairs::CheckValidProgress_CinematicsCount();
    ProgressRepairs::CheckValidProgressOffers();

    Log("Stage 2");
    GameCheats::Instance();
    DebugFacade::Init();
    // The cheats are looked up when the action is called, not captured here.
    DebugFacade::SetCustomAction([] { GameCheats::Instance().Show(); });
    Input::SetMultiTouch(false);

    Log("Stage 3");
    WeeklyMissions_Manager::Instance().CheckTime();

    Log("Stage 4");
    ApplySound(Progress::settings());

    Log("Stage 5");
    Reminders::TakeBack();

    // Set near the end, so a pass that an exception cuts short leaves it false and the next one
    // tries the services again.
    isInited = true;
    Log("Stage 6");
}

bool Game::CheckValidData()
{
    // Gathers the findings first and logs each one as its own error, so a single run shows them
    // all. The result is true only when there are none.
    const Faults faults = CheckContent();
    for (const std::string& finding : faults.Lines())
        LogError("{}", finding);
    return faults.Lines().empty();
}

} // namespace brumvex
