/*
 * Holds the start-up work as two ordered tables of stage functions, one that begins downloads and
 * one that prepares the game and its progress, with a closing load of the shop's offers.
 * `LaunchGame` restores the language, notes a requested first scene in the shared `Request` and
 * loads the opening scene, while `RunAtOnce` walks both tables in a single call. The stages may
 * run again in the same process, so the quit handler and both offer handlers are cleared before
 * they are set up anew.
 */
#include "game/core/startup/Startup.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Localisation.h"
#include "game/core/config/GameConstants.h"
#include "game/core/startup/EveryFrameChecker.h"
#include "game/core/startup/Launch.h"
#include "game/progress/AdaptProgressToNewVersion.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/rewards/WeeklyMissions_Manager.h"
#include "game/services/analytics/AnalyticsHandler.h"
#include "game/services/analytics/Attribution.h"
#include "game/services/platform/DownloadableContentWrapper.h"
#include "game/services/remote/ServerConfigManager.h"
#include "game/services/remote/ServersConfigs.h"
#include "game/shop/OfferHandlers.h"
#include "game/tutorial/ModifierProgressForTutorial.h"

namespace brumvex::Startup {
namespace {

// Empty unless `LaunchGame(true)` has set it to `Lobby`.
struct Request {
    std::optional<Game::Scenes> firstScene;
};

/// The language belongs to the device, not to a save.
void KeepLanguage()
{
    constexpr const char* kKey = "language";
    Localisation& texts = Localisation::Instance();
    texts.SetLanguage(DeviceStore().GetString(kKey, texts.Language()));
    // Subscribed after the stored language is applied, so that applying it does not write it back.
    texts.languageChanged.Add(&Game::Instance(), [&texts] {
        DeviceStore().SetString(kKey, texts.Language());
        (void)DeviceStore().Commit();
    });
}

void StartFirstDownloads()
{
    Event<>& quit = ApplicationQuitChecker::Instance().onQuit;
    // Without this a repeated run would add a second stop handler. It drops whatever `Game` has
    // registered on this event, not just that handler.
    quit.RemoveAll(&Game::Instance());
    quit.Add(&Game::Instance(), RepeatOffersHandler::Stop);

    LoadConfigMoveProgresToNewGame::Instance().Load();
    AdjustWrapper::Init();
    ServersConfigs::Instance().UpdateRepeatOffers();
}

void StartCarOffersDownload()
{
    ServersConfigs::Instance().UpdateCarUpgradeOffers();
}

void InitGame()
{
    AnalyticsHandler::Instance();
    Game::Instance().Init(VersionText());
    Log("Splash => Stage 1");
}

void RunBoxTimers()
{
    EveryFrameChecker::Instance().Run();
    Log("Splash => Stage 2");
}

void RestartCarOffers()
{
    if (SpecOfferEventUpgradeCarHandler::IsRunned())
        SpecOfferEventUpgradeCarHandler::Stop();
    SpecOfferEventUpgradeCarHandler::Run();
    Log("Splash => Stage 3");
}

void RestartRepeatOffers()
{
    if (RepeatOffersHandler::IsRunned())
        RepeatOffersHandler::Stop();
    RepeatOffersHandler::Run();
    Log("Splash => Stage 4");
}

void MigrateSave()
{
    ModifierProgressForTutorial::PassOverMissingTutorials();
    AppsFlyerWrapper::Init();
    AdaptProgressToNewVersion::Do();
    DownloadableContentWrapper::Init();
}

void GiveStarterBomb()
{
    constexpr int kStarterBomb = 1;
    constexpr int kStarterCar = 0;
    // Testing for the bomb makes the gift happen once for a save: a later start neither adds a
    // second one nor equips it again. Car 0 needs at least one bomb slot here.
    if (!Progress::equipments().IsExist(EquipmentType::Bomb, kStarterBomb)) {
        auto& bomb = Progress::equipments().Add(EquipmentType::Bomb, kStarterBomb);
        bomb.isNew = false;
        Progress::cars().GetCarInfo(kStarterCar)->bombsSlots.front().Equip(bomb);
    }
    Log("Splash => Stage 5");
}

void AdjustForTutorials()
{
    ModifierProgressForTutorial::Modify();
    WeeklyMissions_Manager::Instance().ReInit();
    Log("Splash => Stage 6");
}

// The stages run in array order. The spans handed out view these static arrays, so they stay valid
// after the call.
constexpr void (*kDownloadStages[])() = {StartFirstDownloads, StartCarOffersDownload};
constexpr void (*kProgressStages[])() = {InitGame,    RunBoxTimers,    RestartCarOffers,  RestartRepeatOffers,
                                         MigrateSave, GiveStarterBomb, AdjustForTutorials};

} // namespace

std::optional<Game::Scenes> RequestedScene()
{
    return Service<Request>().firstScene;
}

void RunAtOnce()
{
    // `LaunchGame` does this on the other path. The test keeps a later run in an initialised game
    // from subscribing to language changes again.
    if (!Game::Instance().isInited)
        KeepLanguage();
    for (const auto stages : {DownloadStages(), ProgressStages()}) {
        for (const auto stage : stages)
            stage();
    }
    Time::SetStep(Time::kDefaultStep);
    FinishStages();
}

std::string VersionText()
{
    return "v1.0-" + GameConstants::Instance().version;
}

std::span<void (*const)()> DownloadStages()
{
    return kDownloadStages;
}

std::span<void (*const)()> ProgressStages()
{
    return kProgressStages;
}

void FinishStages()
{
    Log("Splash => Stage 8");
    // A failure is only logged, so the start-up goes on without the fetched offers.
    const bool fetched = Guarded([] {
        ServerConfigManager::TryLoadJSON_PremiumShopSpecOffers();
        ServerConfigManager::UseLocalSpecOffersEventsConfig();
    });
    if (!fetched)
        LogError("ERROR ServerConfigManager TryLoadJSON");
    Log("Splash => Stage 9");
}

} // namespace brumvex::Startup

void brumvex::LaunchGame(bool lobby)
{
    Startup::KeepLanguage();
    if (lobby)
        Service<Startup::Request>().firstScene = Game::Scenes::Lobby;
    World::LoadScene("PreSplash");
}
