#pragma once

#include "engine/base/Math.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brumvex {

struct DriverOptions {
    std::filesystem::path dataFolder; ///< Empty for a fresh one that is removed afterwards
    std::vector<std::filesystem::path> contentFolders = GameContentFolders();
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::optional<int> quality; ///< 0 to 2; without it the game's own setting holds
    bool draw = false;          ///< Draw every frame, not only for pictures
    std::filesystem::path recording;
    bool verbose = false; ///< Print plain log lines and warnings too
};

/// What `report` prints.
struct DriverReport {
    std::string scene;
    std::string state;
    std::string result; ///< "win", "loss" or "none"
    int errors = 0;
    double peakMB = 0;
    std::uint64_t hash = 0; ///< Of every body's pose and every actor's health

    // Since the last report.
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::size_t frames = 0;
    double frameMsP50 = 0;
    double frameMsP99 = 0;

    std::string ToJson() const;
};

/// Runs the game without a window, on a virtual clock, by one command a line. Places are pixels from the top left, as
/// in a picture.
class Driver {
public:
    /// The commands and what they do.
    static std::string_view Help();

    Driver(DriverOptions options, std::ostream& output);
    ~Driver();

    /// Throws if the command fails. Empty lines and those that begin with # do nothing.
    void Execute(std::string_view line);
    /// Stops at the first command that fails, says why on standard error, and returns false.
    bool RunScript(std::istream& script);

    /// Ends the game, so that errors on its way out are counted. No command may follow.
    void Quit() { _engine.reset(); }

    DriverReport Report();
    /// Logged since the driver was made, in all its launches.
    int ErrorCount() const { return _errors; }

    void RunFrame();
    /// False if the time runs out first, or the game quits.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds);

private:
    using Words = std::span<const std::string_view>;
    using WallClock = std::chrono::steady_clock;

    void Launch(Words words);
    void Level(Words words);
    void Wait(Words words);
    void PressKey(Words words);
    void Click(Words words);
    void Drag(Words words);
    void Bot(Words words);
    void Monkey(Words words);
    void ListInterface(Words words);
    void Shot(Words words);
    void PrintReport(Words words);

    void StartEngine();
    /// A launch after another begins in a new engine, as a new process would.
    void PrepareLaunch();
    void DeliverInput();
    void ApplyQuality() const;

    DriverOptions _options;
    std::ostream& _output;
    std::optional<TemporaryFolder> _temporaryData;
    int _errors = 0;
    bool _hasLaunched = false;
    std::vector<float> _frameMs;
    double _gameSeconds = 0;
    WallClock::time_point _lastReport = WallClock::now();
    std::optional<Engine> _engine;
};

} // namespace brumvex
