/*
 * Takes the game from its first screen to its first playable scene. The pre-splash starts the
 * analytics session and loads the splash, which runs the download and progress stages one per
 * frame, signs in once, and resets time. It then picks the next scene, runs the bar for a fixed
 * time, and loads the scene at once or through the consent form.
 */
#include "game/core/startup/Splash_Controller.h"

#include "engine/scene/Register.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/startup/Startup.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/devtools/LoadScenesLogger.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/SettingsSection.h"
#include "game/services/ads/Map_UI_ConcentForm.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/cloud/GameCloudSaveWrapper.h"
#include "game/services/platform/GameCenter.h"
#include "game/services/platform/InAppUpdate.h"
#include "game/services/remote/ServersConfigs.h"
#include "game/services/store/Purchaser_v2.h"
#include "game/tutorial/ModifierProgressForTutorial.h"

namespace brumvex {

REGISTER_COMPONENT(PreSplash_Controller)
REGISTER_COMPONENT(Splash_Controller)

namespace {

constexpr const char* kSignInResultKey = "GP_SHOW_START";
constexpr int kSignInFailed = 1;
constexpr int kSignedIn = 2;

void Login()
{
    GameCenter::Authenticate([](bool success) {
        Log("Login to GP success  ==> {}", success);
        // Set on either outcome; only the next key tells success from failure.
        DeviceStore().SetInt("GP_CONNENTED", 1);
        DeviceStore().SetInt(kSignInResultKey, success ? kSignedIn : kSignInFailed);
        // The cloud save is asked for only once the player is signed in.
        if (success)
            CloudSaveManager::TryLoad();
    });
}

// Gives each stage a frame of its own, so the screen can be drawn between them. The span does not
// own its stages, so their array must outlive the sequence.
Sequence OneInEachFrame(std::span<void (*const)()> stages)
{
    for (const auto stage : stages) {
        stage();
        co_await NextFrame();
    }
}

} // namespace

Sequence PreSplash_Controller::Run()
{
    co_await NextFrame();
    AnalyticsManager::StartSession();
    Map_UI_ConcentForm::ShareAnsweredFlag();
    co_await Seconds(timeDelay);
    Game::LoadSceneAsync("Splash", GameState::Splash, Game::Scenes::Splash);
}

void Splash_Controller::SetPerc(float val)
{
    sliderProgressBar->SetValue(val);
    // Reads the value back from the bar, so the text agrees with what the bar holds and not with
    // what was passed in.
    txtPerc->SetText(fmt::format("{} %", RoundToInt(sliderProgressBar->value * 100)));
}

void Splash_Controller::UpdateAvailable()
{
    LogWarning("UPDATE => UPDATE AVAILABLE");
    InAppUpdate::StartUpdate();
}

void Splash_Controller::UpdateComplete()
{
    LogWarning("UPDATE => UPDATE COMPLETE");
    InAppUpdate::CompleteUpdate();
}

void Splash_Controller::OnCreate()
{
    txtVersion->SetText(Startup::VersionText());
    LoadScenesLogger::Log(Game::Scenes::Splash);
    SetPerc(0);
}

// The order matters: downloads and the server's values come before the progress stages, and the
// tutorial gets its say on the scene after those.
Sequence Splash_Controller::Run()
{
    co_await NextFrame();
    co_await OneInEachFrame(Startup::DownloadStages());
    co_await GameContantServerConig::LoadInfo();
    co_await NextFrame();
    co_await OneInEachFrame(Startup::ProgressStages());
    // Without a tutorial scene, loadScene keeps its value.
    loadScene = ModifierProgressForTutorial::TryGetSceneForTutorial().value_or(loadScene);

    // exchange sets the flag and returns the old value, so the first pass signs in and later
    // passes through the splash skip it.
    if (!std::exchange(Game::Instance().isTryConnectedToGameCenter, true)) {
        co_await SignIn();
        Purchaser_v2::Instance();
    }
    Log("Splash => Stage 7");
    co_await NextFrame();

    // Another save may have been loaded from a paused or slowed level.
    GameFuncs::Instance().DefFixedDeltaTime = Time::kDefaultStep;
    GameFuncs::ChangeTimeScale(1);
    Log("{} {} {} ", Time::Delta(), Time::Step(), Time::Scale());
    GameFuncs::DoActionAfterTime(0.2f, WhileAlive(this, [this] { NextStage(); }));
}

Sequence Splash_Controller::SignIn()
{
    co_await RealSeconds(1);
    co_await NextFrame();
    Log("{} {}", kSignInResultKey, DeviceStore().GetInt(kSignInResultKey, kSignedIn));
    // The answer comes through Login's callback and nothing here awaits it, so the start-up goes
    // on whether sign-in succeeds or fails.
    Login();
    GameCenter::Init();
}

// The first match wins: an unfinished tutorial, then a cinematic that is due, then a requested
// scene, and last loadScene.
void Splash_Controller::NextStage()
{
    Startup::FinishStages();
    if (!Progress::game().Tutorial_StartLevel_Compleate) {
        // The loading screen takes its background from this pack, so an older value would show
        // another place.
        Progress::levels().LastLoad_Pack = 0;
        Progress::levels().LastLoad_Level = 0;
        StartSequence(LoadSceneAsync(Game::Scenes::LevelTutorial, GameState::Level));
    } else if (const std::optional<Game::Scenes> cinematic = Game::TryGetSceneNeedLoad()) {
        // A cinematic loads directly, without the bar and the consent form.
        Game::LoadScene(*cinematic, true);
    } else {
        const Game::Scenes scene = Startup::RequestedScene().value_or(loadScene);
        StartSequence(LoadSceneAsync(scene, Game::GetStateByScene(scene)));
    }
}

Sequence Splash_Controller::LoadSceneAsync(Game::Scenes scene, GameState state)
{
    constexpr float kBarSeconds = 5;
    // The bar measures time and not loading: after 2.5 of the 5 seconds it is set to 0.5. The last
    // step can pass a little beyond 1.
    for (float elapsed = 0; elapsed < kBarSeconds;) {
        elapsed += Time::Delta();
        SetPerc(elapsed / kBarSeconds);
        co_await NextFrame();
    }

    // Scene and state are copied, because the form may call this after the sequence and its locals
    // are gone.
    const Action load = [scene, state] { Game::LoadScene(scene, state, true); };
    if (Progress::settings().ShowGDPRads) {
        load();
    } else {
        concentForm->Owner().SetActive(true);
        // The form is handed the load, so on this path the scene does not change until the form
        // calls it.
        concentForm->Show(load);
    }
}

} // namespace brumvex
