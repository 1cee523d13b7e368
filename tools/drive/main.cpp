/*
 * Turns the command line into driver options, runs one script through a Driver and reduces the
 * outcome to an exit code. Parsing can end the program before any Driver exists.
 */
#include "engine/platform/CommandLine.h"
#include "tools/drive/Driver.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace brumvex;

    DriverOptions options;
    std::string script;
    CLI::App app("Plays Brumvex 3D without a window, on a virtual clock, as fast as it can.", "brumvex-drive");
    app.add_option("--data-dir", options.dataFolder, "The player's data; without it, a fresh temporary folder");
    app.add_option("--seed", options.seed, "The same seed and script give the same run");
    AddSizeOption(app, options.width, options.height);
    app.add_option("--quality", options.quality, "Overrides the game's setting")->check(CLI::Range(0, 2));
    app.add_flag("--draw", options.draw, "Draw every frame");
    app.add_option("--record", options.recording, "Write the sound to this WAV file");
    app.add_option("SCRIPT", script, "The commands; without it, standard input")->check(CLI::ExistingFile);
    app.footer(std::string(Driver::Help()) + "\n\nSet BRUMVEX_LOG=1 to see the game's whole log, not only its errors.");
    if (const std::optional<int> exitCode = ParseCommandLine(app, argc, argv))
        return *exitCode;
    // Only the variable's presence counts, so BRUMVEX_LOG=0 sets this too.
    options.verbose = std::getenv("BRUMVEX_LOG") != nullptr;

    return RunReportingFailure([&] {
        // Without a script the path is empty, this stream is left unread and the commands come
        // from standard input.
        std::ifstream file(script);
        Driver driver(options, std::cout);
        const bool ranThrough = driver.RunScript(script.empty() ? std::cin : file);
        driver.Quit();
        // The count is read after Quit, so an error counted while quitting still turns a completed
        // script's 0 into 1.
        return ranThrough && driver.ErrorCount() == 0 ? 0 : 1;
    });
}
