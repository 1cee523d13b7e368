/*
 * The command line tool for the game's content, with one subcommand to check it, list its levels,
 * picture it or bake it. main parses the arguments and hands over to one function, whose result
 * becomes the exit code. Checking bakes first and then reads the result in an engine that Reader
 * holds, because the checks work on a running engine.
 */
#include "engine/content/Checks.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"
#include "game/core/Game.h"
#include "game/core/startup/Startup.h"
#include "game/level/LevelsConfig.h"
#include "tools/bake/Baker.h"
#include "tools/bake/sheet/Sheet.h"
#include "tools/content/LevelScenes.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace brumvex {
namespace {

namespace fs = std::filesystem;

bake::Folders GameFolders()
{
    const std::vector<fs::path> folders = GameContentFolders();
    // The first folder holds the sources and the last the baked files. canonical throws when its
    // path does not exist, so it is asked only of the sources: the baked folder may be yet to
    // come.
    return {fs::canonical(folders.front()), folders.back()};
}

/// An engine in which nothing runs, to read content with.
struct Reader {
    explicit Reader(const bake::Folders& folders)
        : engine({{folders.source, folders.baked}, data.Path(), 0, true, false})
    {}

    // Declared before the engine, which is given its path while it is built and is destroyed
    // first.
    TemporaryFolder data;
    Engine engine;
};

int Check(const fs::path& otherSources)
{
    // Other sources are baked aside, starting from what the game's have given, so that only their differences take
    // time.
    const TemporaryFolder scratch;
    bake::Folders folders = GameFolders();
    if (!otherSources.empty()) {
        if (fs::exists(folders.baked))
            fs::copy(fs::canonical(folders.baked), scratch.Path(), fs::copy_options::recursive);
        folders = {fs::canonical(otherSources), scratch.Path()};
    }

    // Must come before the reader, whose engine reads the baked folder.
    std::vector<std::string> faults = bake::Bake(folders, bake::AllKinds()).faults;
    const Reader reader(folders);
    Faults checked = CheckContent();
    // The faults name the layouts by the path as given, or by the plain "content", and not by the
    // canonical path used for baking.
    CheckLevelScenes(checked, (otherSources.empty() ? fs::path("content") : otherSources) / "levels");
    std::ranges::copy(checked.Lines(), std::back_inserter(faults));
    for (const std::string& fault : faults)
        std::cout << fault << '\n';
    // The summary goes to the error stream, so the standard output holds nothing but faults and
    // can be piped on.
    std::cerr << (faults.empty() ? "The content is sound.\n" : fmt::format("Faults: {}\n", faults.size()));
    return faults.empty() ? 0 : 1;
}

int ListLevels()
{
    // Not used by name, but it keeps an engine up while the levels' configuration is read.
    const Reader reader(GameFolders());
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelDesign& level : pack.Levels)
            std::cout << Game::GetLevelSceneName(pack.Pack, level.Level) << ' ' << level.Stages.size() << '\n';
    }
    return 0;
}

} // namespace
} // namespace brumvex

int main(int argc, char** argv)
{
    using namespace brumvex;

    std::filesystem::path folder;
    std::string pattern;
    std::filesystem::path picture;
    CLI::App app("Checks, lists, pictures and bakes the content of Brumvex 3D.", "brumvex-content");
    app.require_subcommand(1);
    CLI::App& check = *app.add_subcommand("check", "Print every fault as file:line: message");
    check.add_option("DIR", folder, "Content to check in place of the game's")->check(CLI::ExistingDirectory);
    CLI::App& levels = *app.add_subcommand("levels", "Print each level's scene name and number of stages");
    CLI::App& sheet = *app.add_subcommand("sheet", "Save a labelled picture of models, templates, scenes or levels");
    sheet.add_option("PATTERN", pattern, "Such as 'models/cars/*', 'templates/fx/*' or 'levels/1_1'")->required();
    sheet.add_option("OUT", picture, "A PNG file")->required();
    app.add_subcommand("bake", "Bake the sources that have changed");
    // A value means that the program is to end here with that code, before any content is touched.
    if (const std::optional<int> exitCode = ParseCommandLine(app, argc, argv))
        return *exitCode;

    return RunReportingFailure([&] {
        // A subcommand converts to true when it was given on the command line. Exactly one is
        // required, so what is left after three tests is bake.
        if (check)
            return Check(folder);
        if (levels)
            return ListLevels();
        if (sheet)
            return bake::WriteSheet(GameContentFolders(), pattern, picture, Startup::RunAtOnce);
        return bake::BakeAndReport(GameFolders());
    });
}
