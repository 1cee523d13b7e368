#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Text;

/// The makers' lobby: starts any level or scene at once, and presets the choices that the menus make elsewhere.
class Lobby_Controller : public Component {
public:
    std::vector<Ref<Object>> Panels; ///< The pages; page n, from 1, is element n - 1
    Ref<Text> Version;

    FIELDS(Lobby_Controller, Panels, Version)
    METHODS(Lobby_Controller, LevelPress, ScenePress, GUI, Panel, SetTurbo, SetCar, SetCamEffect)

    /// The level's scene over the level's system and HUD, without the loading scene.
    void LevelPress(std::string scene);
    /// That scene in place of the lobby.
    void ScenePress(std::string scene);
    /// The control scheme of the level's HUD.
    void GUI(int num);
    /// Shows that page alone; 0, or one past the last, hides them all.
    void Panel(int num);
    /// How the turbo button works in the next level: 0 while held, 1 a press switches it, else not at all.
    void SetTurbo(int num);
    void SetCar(int num);
    void SetCamEffect(int num);

private:
    void OnStart() override;
};

/// A level's button in the lobby.
class Level_Item : public Component {
public:
    int Pack = 0;
    int Level = 0;
    Ref<Text> LevelText; ///< Named after the level unless the pack or the level is 0

    FIELDS(Level_Item, Pack, Level, LevelText)
    METHODS(Level_Item, PressButton, LoadSceneByName)

    /// Through the loading scene, as from the map.
    void PressButton();
    /// Nothing for an empty name.
    void LoadSceneByName(std::string name);

private:
    void OnStart() override;
};

} // namespace brumvex
