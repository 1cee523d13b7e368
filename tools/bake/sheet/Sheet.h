#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brumvex::bake {

/// Saves a labelled picture of the content whose names match `patterns`: a comma-separated list in which `*` is any text.
///
///   models/cars/*        each from the front, from behind and as the game sees it
///   templates/fx/*       an effect at four moments, a screen as it opens, anything else from two sides
///   scenes/NAME          what its camera and interface show after a second
///   levels/NAME          from above, and from the game's camera at six places; `levels/NAME@X:Z` at one place
///
/// It runs an engine of its own, so none may be running. `prepare` runs in it before the first picture is taken: the
/// game's start-up, so that its scenes see the save that they would see in the game. Prints what went wrong, and
/// returns the program's exit code, which is 1 also when a picture was taken but an error was logged.
int WriteSheet(const std::vector<std::filesystem::path>& contentFolders, const std::string& patterns,
               const std::filesystem::path& output, const std::function<void()>& prepare = {});

} // namespace brumvex::bake
