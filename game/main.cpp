/*
 * Reads the command line into Options, then builds the engine, launches the game and runs it in a
 * window. The exit code comes from the window's run, or from the parser when it ends the program
 * early.
 */
#include "engine/platform/CommandLine.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "game/core/Version.h"
#include "game/core/startup/Launch.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

using namespace brumvex;

constexpr const char* kTitle = "Brumvex 3D";

struct Options {
    WindowOptions window{.title = kTitle};
    std::filesystem::path dataFolder;
    bool lobby = false;
};

int Play(const Options& options)
{
    // The engine is built before the launch and lives until the window's run returns. An empty
    // data folder means that none was given, so the user's default is taken.
    Engine engine({
        .contentFolders = GameContentFolders(),
        .dataFolder = options.dataFolder.empty() ? UserDataFolder("brumvex") : options.dataFolder,
        .seed = std::random_device()(),
        .verbose = false,
    });
    LaunchGame(options.lobby);
    return RunInWindow(engine, options.window);
}

} // namespace

int main(int argc, char** argv)
{
    // The parser writes straight into these fields, so they must outlive it and are read only
    // after parsing.
    Options options;
    CLI::App program("Brumvex 3D: an armed car with biting jaws fights its way across a planet.", "brumvex");
    program.set_version_flag("--version", fmt::format("{} {}", kTitle, ApplicationVersion()));
    program.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    AddSizeOption(program, options.window.width, options.window.height);
    program.add_option("--data-dir", options.dataFolder, "Where saves are kept ($XDG_DATA_HOME/brumvex)")
        ->option_text("DIR");
    program.add_flag("--lobby", options.lobby, "Start in the developers' lobby");
    // A value here means that the run ends without starting the engine, as after --version.
    if (const std::optional<int> exitCode = ParseCommandLine(program, argc, argv))
        return *exitCode;

    return RunReportingFailure([&] { return Play(options); });
}
