#pragma once

#include "game/core/Game.h"

#include <span>

/// The stages of the start-up. `LaunchGame` runs them behind the splash screen.
namespace brumvex::Startup {

/// For tests and the driver: all the stages at once, with no screen, no waits and no scene loaded after them.
void RunAtOnce();

// The steps that both ways share.

/// Where `LaunchGame` was asked to go instead of the map.
std::optional<Game::Scenes> RequestedScene();
std::string VersionText();
/// Starts the downloads that nothing waits for.
std::span<void (*const)()> DownloadStages();
/// From `Game::Init` to the tutorials' adjustments, in their order.
std::span<void (*const)()> ProgressStages();
/// Fetches the shop's offers.
void FinishStages();

} // namespace brumvex::Startup
