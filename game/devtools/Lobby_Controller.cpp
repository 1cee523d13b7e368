#include "game/devtools/Lobby_Controller.h"

#include "engine/base/Strings.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/devtools/DebugFacade.h"
#include "game/devtools/GameCheats.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/SettingsSection.h"

namespace brumvex {

REGISTER_COMPONENT(Lobby_Controller)
REGISTER_COMPONENT(Level_Item)

namespace {

constexpr const char* kLevelSystem = "Level_System";
constexpr const char* kHUD = "HUD_v1";

/// The pack and level that a level scene is named after, "2_7".
std::optional<std::pair<int, int>> LevelOfScene(std::string_view scene)
{
    const std::vector<std::string_view> parts = Split(scene, '_');
    if (parts.size() < 2)
        return std::nullopt;
    const auto pack = ParseInteger(parts[0]);
    const auto level = ParseInteger(parts[1]);
    if (!pack || !level)
        return std::nullopt;
    return std::pair{int(*pack), int(*level)};
}

} // namespace

void Lobby_Controller::OnStart()
{
    GameCheats& cheats = GameCheats::Instance();
    DebugFacade::Init();
    DebugFacade::SetCustomAction([cheats = Ref<GameCheats>(&cheats)] {
        if (cheats)
            cheats->Show();
    });
    if (Version)
        Version->SetText("Version: " + Game::Instance().Version);
}

void Lobby_Controller::LevelPress(std::string scene)
{
    // The level reads what it is from the progress, as it does when the map starts it.
    if (const auto level = LevelOfScene(scene)) {
        Progress::levels().LastLoad_Pack = level->first;
        Progress::levels().LastLoad_Level = level->second;
    }
    Game::LoadScene(kLevelSystem, GameState::Level);
    World::AddScene(scene);
    // The level controller needs a HUD, and no level scene brings its own.
    if (scene != kHUD)
        World::AddScene(kHUD);
}

void Lobby_Controller::ScenePress(std::string scene)
{
    World::LoadScene(scene);
}

void Lobby_Controller::GUI(int num)
{
    // The lobby's own number, and the one that the HUD reads.
    Progress::game().ControllsNum = num;
    Progress::settings().TypeControll = num;
}

void Lobby_Controller::Panel(int num)
{
    for (int index = 0; index < std::ssize(Panels); ++index) {
        if (Panels[index])
            Panels[index]->SetActive(index == num - 1);
    }
}

void Lobby_Controller::SetTurbo(int num)
{
    Game::Instance().CurrentTurbo = num;
    Log("Lobby => turbo {}", num);
}

void Lobby_Controller::SetCar(int num)
{
    Game::Instance().CurrentCar = num;
}

void Lobby_Controller::SetCamEffect(int num)
{
    Game::Instance().CurrentCamEffect = num;
}

void Level_Item::OnStart()
{
    if (Pack != 0 && Level != 0 && LevelText)
        LevelText->SetText(fmt::format("{}_{}", Pack, Level));
}

void Level_Item::PressButton()
{
    Game::LoadLevel(Pack, Level, Game::Scenes::Level);
}

void Level_Item::LoadSceneByName(std::string name)
{
    if (!name.empty())
        World::LoadScene(name);
}

} // namespace brumvex
