// Neutral answers for the tutorials, which are not built yet.

#include "game/progress/GameSection.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/ModifierProgressForTutorial.h"
#include "game/tutorial/TutorialLevel.h"
#include "game/tutorial/Tutorial_Map_Cinematic.h"

namespace brumvex {

// clang-format off
bool BaseTutorial::IsActiveTutorial() { return false; }
// False tells the caller that no film has begun, so it must not wait for an end.
bool Tutorial_CoconCinematic::TryPlayCinematic() { return false; }
void Tutorial_StartLevel_HUD_Stage::Show() {}
bool Tutorial_Map_Cinematic::TryStartCinema_Cor() { return false; }
// Agrees with `TryStartCinema_Cor`, which starts nothing, so waiting for the film ends at once.
bool Tutorial_Map_Cinematic::IsPlayingCinema() const { return false; }

void ModifierProgressForTutorial::Modify() {}
// An empty answer names no scene for the tutorial.
std::optional<Game::Scenes> ModifierProgressForTutorial::TryGetSceneForTutorial() { return std::nullopt; }
// clang-format on

void ModifierProgressForTutorial::PassOverMissingTutorials()
{
    // Held by reference, so the marks land in the progress itself and not in a copy.
    Progress::Game& game = Progress::game();
    game.Tutorial_StartLevel_Compleate = true;
    game.Tutorial_Cocoon_Cinematic_Compleate = true;
    game.Tutorial_Players_CinematicShowed = true;
    game.Tutorial_Players_CinematicAtMapShowed = true;
}

} // namespace brumvex
