/*
 * Holds what outlasts a single screen: the clock, the cars' slots, the levels' stars and the
 * streaks of wins and losses. The init methods rebuild the lists from the configs, and the static
 * getters search them. The clock is set by `UpdateTimeFromServer`, carried on by the physics steps
 * and read through `timeNow`. The system's pause, focus and back events are passed on to the
 * screens and reminders.
 */
#include "game/core/Game.h"

#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "game/core/Reminders.h"
#include "game/core/ScreenRouting.h"
#include "game/core/toolkit/CustomExtensions.h"
#include "game/level/LevelsConfig.h"
#include "game/progress/SettingsSection.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ads/LabCaveWrapper.h"
#include "game/services/notifications/NotificationWrapper.h"
#include "game/services/remote/NetworkManager.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {
namespace {

/// The game below an advert is suspended, and hears nothing.
bool IsUnderAdvert()
{
    const Ref<LabCaveWrapper> ads = LabCaveWrapper::Existing();
    return ads && ads->IsShowing();
}

} // namespace

void Game::OnStateChange(GameState state)
{
    // All states are cleared first, and only a level is then added again.
    ClearStates();
    if (state == GameState::Level)
        AddNextState(state);
}

DateTime Game::timeNow()
{
    const Ref<Game> game = Existing();
    // Before a game exists, the device's UTC clock answers.
    return game ? game->_timeNow : Clock::UtcNow();
}

void Game::UpdateTimeFromServer()
{
    NetworkManager::Instance().LoadTime(SetTimeNow, [] { SetTimeNow(Clock::UtcNow()); });
}

void Game::InitCars()
{
    // A negative count would turn into a huge vector size; -1 is raised to 0 and gives no slots.
    const auto slots = [](int count) { return std::vector<Car::Slot>(std::max(count, 0)); };
    // Pointers from `GetCar` dangle after this, and the rebuilt slots start out empty.
    cars.clear();
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        cars.push_back({car.ID,
                        {{EquipmentType::Bomb, slots(1)},
                         {EquipmentType::Drone, slots(car.DronesSlotsNum)},
                         {EquipmentType::Gadget, slots(car.GadgetsSlotsNum)},
                         {EquipmentType::Ram, slots(car.RamsSlotsNum)},
                         {EquipmentType::Turret, slots(car.TurretsSlotsNum)}}});
    }
}

void Game::InitLevels()
{
    mapLevels.clear();
    const auto& packs = LevelsConfig::Instance().Packs;
    // A pack is known by its position in the config, a level by its own number. Reordering the
    // packs therefore changes what `GetLevel` finds.
    for (int pack = 0; pack < std::ssize(packs); ++pack) {
        for (const auto& level : packs[pack].Levels)
            mapLevels.push_back({pack, level.Level, std::vector<Level::Star>(level.Stages.size())});
    }
}

Game::Car* Game::GetCar(int id)
{
    return FindBy(Instance().cars, &Car::id, id);
}

Game::Level* Game::GetLevel(int pack, int level)
{
    return Find(Instance().mapLevels, [=](const Level& entry) { return entry.pack == pack && entry.level == level; });
}

std::string Game::GetLocation()
{
    // The shop is a state and not a scene, so it is tested first; otherwise the scene behind it
    // would be reported.
    if (CurrentState() == GameState::PremiumShop)
        return "prem_shop";
    switch (Instance().currentGameScene) {
    case Scenes::Level_Test:
    case Scenes::Level:
    case Scenes::LevelTutorial: return "level";
    case Scenes::Garage: return "garage";
    case Scenes::Map: return "map";
    default: return "undefined";
    }
}

void Game::SetRenderScale(int levelQuality, bool changeQualityInProgress)
{
    if (changeQualityInProgress)
        Progress::settings().LevelQuality = levelQuality;
    // Quality 0 gives 0.55 and 1 gives 0.75; any other value, even a negative one, gives 0.9.
    GraphicsSettings::Instance().renderScale = levelQuality == 0 ? 0.55f : levelQuality == 1 ? 0.75f : 0.9f;
}

bool Game::IsAvailableGameCheats() const
{
    // Ten taps on the map's lock object open the developer tools until the game quits.
    constexpr int kTapsThatDoNothing = 9;
    return countPressedOnScarab > kTapsThatDoNothing;
}

void Game::LogWin()
{
    // After two losses a win leaves the counts at 1 win and 0 losses, so only one streak runs at a
    // time.
    ++Instance().SuborderWinsCount;
    Instance().SuborderLoosesCount = 0;
}

void Game::LogLoose()
{
    ++Instance().SuborderLoosesCount;
    Instance().SuborderWinsCount = 0;
}

void Game::OnCreate()
{
    GameStates::Instance().onCheckState.Add(this, ScreenRouting::Announce);
    LinkToNewGame = ServiceSettings::Instance().LinkToNewGame;
    TimeToStartMoveProgress = ServiceSettings::Instance().TimeToStartMoveProgress;
}

void Game::OnStep()
{
    // Counts on from the last time set. Steps may not run while the app is paused, which is why
    // `OnPause` asks for the time again on return.
    _timeNow = _timeNow.AddSeconds(Time::Delta());
}

void Game::OnFrame()
{
    if (Input::Released(Key::Escape) && !BaseTutorial::IsActiveTutorial() && !IsUnderAdvert())
        ScreenRouting::GoBack(CurrentState());
}

void Game::OnPause(bool paused)
{
    Log("Paused: {}", paused);
    if (paused) {
        // A pause counts as a loss of focus too, so the level is paused before the reminders are
        // handed over.
        Guarded([this] { OnFocus(false); });
        Reminders::HandOver();
    } else {
        UpdateTimeFromServer();
        Reminders::TakeBack();
        NotificationWrapper::ClearAll();
    }
}

void Game::OnFocus(bool focused)
{
    // An advert can take the focus itself, and that must not pause the level below it.
    if (!focused && !IsUnderAdvert())
        ScreenRouting::PauseLevel();
}

} // namespace brumvex
