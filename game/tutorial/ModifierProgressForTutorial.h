#pragma once

#include "game/core/Game.h"

/// What the start-up does for a player whose tutorial is unfinished.
namespace brumvex::ModifierProgressForTutorial {

void Modify();
/// The scene in which it goes on.
std::optional<Game::Scenes> TryGetSceneForTutorial();

/// Marks the opening level and its cinematics as seen, for as long as the game has none. The start would dead-end
/// otherwise, and no wave would ever spawn.
void PassOverMissingTutorials();

} // namespace brumvex::ModifierProgressForTutorial
