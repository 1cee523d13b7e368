// The part of `Game` that loads scenes.

#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/garage/Garage_Controller.h"
#include "game/map/LaunchPad_Controller.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/SettingsSection.h"
#include "game/progress/TutorialSection.h"
#include "game/services/platform/DownloadableContentWrapper.h"

namespace brumvex {
namespace {

using Scenes = Game::Scenes;

// `none` and `Level` have no entry, so `GetSceneName` gives an empty name for them. The tutorial's
// name follows the pattern of `GetLevelSceneName` for pack 0, level 0.
constexpr std::pair<Scenes, const char*> kSceneNames[] = {
    {Scenes::Lobby, "Lobby"},
    {Scenes::Level_Test, "Level_TEST"},
    {Scenes::Garage, "garage_v6"},
    {Scenes::Map, "map_v3"},
    {Scenes::TestRoom, "testRoom_v2"},
    {Scenes::gator_ufo, "gator_ufo_cinematic"},
    {Scenes::LaunchPad, "launchPad_v1"},
    {Scenes::LevelTutorial, "0_0"},
    {Scenes::Splash, "Splash"},
    {Scenes::Library, "library"},
    {Scenes::ExitScene, "ExitScene"},
};

constexpr int kMenuQuality = 2;

// Screens that are not available yet are swapped for the map. `Map` itself never gets true here,
// which is what ends the recursion in `LoadScene`.
bool LeadsToMap(Scenes scene)
{
    // The library is one of the garage's screens.
    if (scene == Scenes::Garage || scene == Scenes::Library)
        return !Garage_Controller::IsAvailable();
    return scene == Scenes::LaunchPad && !LaunchPad_Controller::IsAvailable();
}

bool CheckExists(const std::string& sceneName)
{
    const bool exists = World::SceneExists(sceneName);
    if (!exists)
        LogError("{} scene doesn't exists!", sceneName);
    return exists;
}

// The delayed actions are dropped even if the scene turns out not to exist; the present scene then
// simply stays.
void Replace(const std::string& sceneName)
{
    GameFuncs::CancelDelayedActions();
    if (CheckExists(sceneName))
        World::LoadScene(sceneName);
}

void AddLevelScenes()
{
    World::AddScene("HUD_v1");
    World::AddScene("Level_System");
}

// Loads happen at the end of the frame, so at least one frame passes before the first check.
Sequence UntilLoaded()
{
    do
        co_await NextFrame();
    while (World::IsLoading());
}

} // namespace

std::string Game::GetSceneName(Scenes scene)
{
    const auto* entry = Find(kSceneNames, [scene](const auto& named) { return named.first == scene; });
    return entry ? entry->second : "";
}

std::string Game::GetLevelSceneName(int pack, int level)
{
    return fmt::format("{}_{}", pack, level);
}

GameState Game::GetStateByScene(Scenes scene)
{
    // The rest, `Library` among them, give `None`. Levels don't come through here, as `LoadLevel`
    // passes their state itself.
    switch (scene) {
    case Scenes::Garage: return GameState::Garage;
    case Scenes::Map: return GameState::Map;
    case Scenes::LaunchPad: return GameState::LaunchPad;
    default: return GameState::None;
    }
}

void Game::LoadScene(Scenes nextScene, GameState state, bool preloader)
{
    // The state given is dropped on this path, and the map gets its own from `GetStateByScene`.
    if (LeadsToMap(nextScene))
        return LoadScene(Scenes::Map, preloader);
    Instance().currentGameScene = nextScene;
    Instance().BeginLoading(GetSceneName(nextScene), state, nextScene);
}

void Game::LoadScene(Scenes nextScene, bool preloader)
{
    LoadScene(nextScene, GetStateByScene(nextScene), preloader);
}

void Game::LoadLevel(int pack, int level, Scenes sceneType)
{
    // Written before the load begins, so the progress already names the level while the loading
    // screen is up.
    Progress::levels().LastLoad_Pack = pack;
    Progress::levels().LastLoad_Level = level;
    Instance().currentGameScene = sceneType;
    Instance().BeginLoading(GetLevelSceneName(pack, level), GameState::Level, Scenes::Level);
}

void Game::LoadScene(Scenes nextScene)
{
    Game& game = Instance();
    // Ends a load that is still in the loading screen, which would otherwise replace this scene
    // later on.
    game._loading.Stop();
    game.currentGameScene = LeadsToMap(nextScene) ? Scenes::Map : nextScene;
    Replace(GetSceneName(game.currentGameScene));
}

void Game::LoadScene(Scenes nextScene, GameState state)
{
    OnStateChange(state);
    LoadScene(nextScene);
}

// Unlike the form that takes a `Scenes`, it leaves `_loading` and `currentGameScene` alone, so
// `LoadThroughPreloader` can use it without stopping itself.
void Game::LoadScene(const std::string& nextScene, GameState state)
{
    OnStateChange(state);
    Replace(nextScene);
}

SequenceHandle Game::LoadSceneAsync(const std::string& nextScene, GameState state, Scenes scene)
{
    Instance().currentGameScene = scene;
    LoadScene(nextScene, state);
    return Instance().StartSequence(UntilLoaded());
}

std::optional<Game::Scenes> Game::TryGetSceneNeedLoad()
{
    return IsCanShowInvadersUFOCinematic() ? std::optional(Scenes::gator_ufo) : std::nullopt;
}

bool Game::IsCanShowInvadersUFOCinematic()
{
    using Pattern = TutorialConfig::Pattern::Type;
    // A pattern without a record counts as not complete.
    const auto isComplete = [](Pattern type) {
        const Progress::Tutorial::Pattern* pattern = Progress::tutorial().FindBy(type);
        return pattern && pattern->isComplete;
    };
    return !Progress::game().Tutorial_Players_CinematicShowed && isComplete(Pattern::Map_StartLevel_A1) &&
           isComplete(Pattern::Garage_Boxes);
}

void Game::BeginLoading(std::string sceneName, GameState state, Scenes scene)
{
    // `Replace` cancels again a frame later, which catches what the old scene queues in between.
    GameFuncs::CancelDelayedActions();
    // Of two requests, the later one counts.
    _loading.Stop();
    _loading = StartSequence(LoadThroughPreloader(std::move(sceneName), state, scene));
}

// Runs in two loads: first the "Preloader" scene, then, after the configured time, the real one.
// Listeners of `onSceneLoad` still find the old scene, which stays for one more frame.
Sequence Game::LoadThroughPreloader(std::string sceneName, GameState state, Scenes scene)
{
    loadingScene = scene;
    onSceneLoad.Raise();
    co_await NextFrame();

    const SequenceHandle preloader = LoadSceneAsync("Preloader", state, scene);
    co_await preloader;
    // A pause that began as the old scene was left would stop the wait below for ever.
    if (Time::Scale() == 0)
        GameFuncs::ChangeTimeScale(1);
    SetIsPause(false);
    co_await Seconds(GameConstants::Instance().TimeShowPreloader);
    co_await NextFrame();

    const bool isLevel = state == GameState::Level;
    SetRenderScale(isLevel ? Progress::settings().LevelQuality : kMenuQuality, isLevel);
    // The download wrapper takes no state, so the stack is reset here, and the HUD and systems are
    // handed over as a callback to follow the level.
    if (isLevel && DownloadableContentWrapper::ThisLevelIsDownloadable(sceneName)) {
        OnStateChange(state);
        StartSequence(DownloadableContentWrapper::LoadScene(sceneName, AddLevelScenes));
    } else if (CheckExists(sceneName)) {
        LoadScene(sceneName, state);
        if (isLevel)
            AddLevelScenes();
    } else if (scene != Scenes::Map) {
        SetRenderScale(kMenuQuality, false);
        LoadScene(Scenes::Map, GameState::Map);
    }
}

} // namespace brumvex
