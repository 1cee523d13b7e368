// The game in a real window on a virtual display, worked by real pointer events.

#include "engine/ui/Localisation.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace brumvex {
namespace {

using namespace std::chrono_literals;

/// A program started with its own arguments (no shell), ended by SIGTERM when it goes out of scope.
class Child {
public:
    /// `output` receives the program's standard output and error; `displayPipe` becomes its descriptor 3.
    Child(std::vector<std::string> arguments, const std::vector<std::string>& extraEnvironment, int output = -1,
          int displayPipe = -1)
    {
        std::vector<std::string> environment = extraEnvironment;
        for (char** entry = environ; *entry; ++entry)
            environment.emplace_back(*entry);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (output >= 0) {
            posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
        }
        if (displayPipe >= 0)
            posix_spawn_file_actions_adddup2(&actions, displayPipe, 3);

        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> result;
            for (std::string& text : texts)
                result.push_back(text.data());
            result.push_back(nullptr);
            return result;
        };
        std::vector<char*> argv = pointers(arguments);
        std::vector<char*> envp = pointers(environment);
        if (posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~Child()
    {
        if (_pid > 0 && !_exited) {
            kill(_pid, SIGTERM);
            Wait();
        }
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return _pid > 0; }

    /// Its exit status, or -1 if a signal ended it.
    int Wait()
    {
        int status = 0;
        waitpid(_pid, &status, 0);
        _exited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void Terminate() const { kill(_pid, SIGTERM); }

private:
    pid_t _pid = -1;
    bool _exited = false;
};

/// Runs a short command to its end and gives what it printed.
std::string Output(std::vector<std::string> arguments, const std::vector<std::string>& environment)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    std::string text;
    {
        Child child(std::move(arguments), environment, channel[1]);
        close(channel[1]);
        char buffer[256];
        for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, std::size_t(count));
        child.Wait();
    }
    close(channel[0]);
    return text;
}

/// A virtual display of its own, on a number that the server picks.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int channel[2];
        if (pipe(channel) != 0)
            return;
        _server.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
            std::vector<std::string>{}, -1, channel[1]);
        close(channel[1]);
        std::string number;
        char letter = 0;
        while (read(channel[0], &letter, 1) == 1 && letter != '\n')
            number += letter;
        close(channel[0]);
        if (!number.empty())
            _name = ":" + number;
    }

    const std::string& Name() const { return _name; }
    std::vector<std::string> Environment() const { return {"DISPLAY=" + _name}; }

private:
    std::optional<Child> _server;
    std::string _name;
};

/// The centre of a visible element in the driver's list, in window pixels.
std::optional<Vec2> CentreOf(const std::string& listing, const std::string& element)
{
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t name = line.find('\t');
        if (name == std::string::npos || !line.substr(0, name).ends_with("/" + element))
            continue;
        std::istringstream numbers(line.substr(line.rfind('"') + 1));
        float x = 0, y = 0, width = 0, height = 0;
        if (numbers >> x >> y >> width >> height)
            return Vec2(x + width / 2, y + height / 2);
    }
    return std::nullopt;
}

/// The game in a window of its own on a virtual display, with a fresh data folder, worked by real pointer and key
/// events.
class GameWindow {
public:
    GameWindow()
        : _window({(ProgramFolder() / "brumvex").string(), "--size", "1280x720", "--data-dir", _data.Path().string()},
                  _display.Environment())
    {
        for (int attempt = 0; attempt < 100 && _id.empty() && _window.Started(); ++attempt) {
            std::this_thread::sleep_for(100ms);
            _id = Xdotool({"search", "--onlyvisible", "--name", "^Brumvex 3D$"});
        }
        _id = _id.substr(0, _id.find('\n'));
    }

    /// Empty if there is no window to work.
    std::string Fault() const
    {
        if (_display.Name().empty())
            return "Xvfb did not start";
        return _id.empty() ? "the window never opened" : "";
    }

    const std::filesystem::path& DataFolder() const { return _data.Path(); }

    void Click(Vec2 at)
    {
        Xdotool({"mousemove", "--window", _id, std::to_string(int(at.x)), std::to_string(int(at.y))});
        Xdotool({"click", "--window", _id, "1"});
    }

    void Key(const std::string& name) { Xdotool({"key", "--window", _id, name}); }

    /// Ends the game as the system would, and gives its exit status.
    int Close()
    {
        _window.Terminate();
        return _window.Wait();
    }

private:
    std::string Xdotool(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), "xdotool");
        return Output(std::move(arguments), _display.Environment());
    }

    VirtualDisplay _display;
    TemporaryFolder _data;
    Child _window;
    std::string _id;
};

TEST(RealWindow, TheEngineSampleRunsInAWindowUntilItIsClosed)
{
    const VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    const TemporaryFolder folder;
    const std::filesystem::path log = folder.Path() / "sample.log";
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(output, 0);
    Child sample({(ProgramFolder() / "brumvex-sample").string()}, display.Environment(), output);
    close(output);
    const auto printed = [&] {
        std::ifstream file(log);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    std::string id;
    for (int attempt = 0; attempt < 150 && id.empty(); ++attempt) {
        std::this_thread::sleep_for(100ms);
        id = Output({"xdotool", "search", "--onlyvisible", "--name", "^Brumvex 3D engine sample$"},
                    display.Environment());
    }
    ASSERT_FALSE(id.empty()) << "the sample's window never opened:\n" << printed();
    // Its car tours the playground meanwhile. A scene that does not load leaves the window open but empty, and says
    // why in an error line.
    std::this_thread::sleep_for(5s);
    sample.Terminate();
    EXPECT_EQ(sample.Wait(), 0) << printed();
    std::istringstream lines(printed());
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(line.starts_with("error:")) << line;
}

/// The listing of the visible elements after each command of `lines`, from the same screens drawn without a window.
std::string ListingAfter(std::initializer_list<const char*> lines)
{
    std::ostringstream listing;
    Driver probe({}, listing);
    for (const char* line : lines)
        probe.Execute(line);
    return listing.str();
}

TEST(RealWindow, TheFirstLaunchTakesTheConsentByTheMouseAndTheNextOneSkipsIt)
{
    const std::string listing = ListingAfter({"launch", "wait 9", "ui"});
    const std::optional<Vec2> yes = CentreOf(listing, "ConsentYes");
    ASSERT_TRUE(yes) << listing;

    GameWindow window;
    ASSERT_EQ(window.Fault(), "");
    // The first scene, the sign-in and the filling bar take about ten seconds of real time.
    std::this_thread::sleep_for(12s);
    window.Click(*yes);
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(window.Close(), 0);

    // The answer was kept: the next launch goes straight from the bar to the map.
    std::ostringstream output;
    Driver next({.dataFolder = window.DataFolder()}, output);
    next.Execute("launch");
    EXPECT_TRUE(next.RunUntil([&] { return next.Report().scene == "map_v3"; }, 30));
    EXPECT_EQ(next.ErrorCount(), 0);
}

TEST(RealWindow, TheMapsSettingsTakeTheMouseAndKeepTheLanguageItChose)
{
    // Where the consent's answer, the settings' button and the language's arrow lie.
    const std::string listing = ListingAfter({"launch", "wait 9", "ui", "click ConsentYes", "wait scene map_v3",
                                              "wait 3", "ui", "click Buttons/Settings", "wait 1", "ui"});
    const std::optional<Vec2> yes = CentreOf(listing, "ConsentYes");
    const std::optional<Vec2> settings = CentreOf(listing, "Buttons/Settings");
    const std::optional<Vec2> next = CentreOf(listing, "NextLanguage");
    ASSERT_TRUE(yes && settings && next) << listing;

    GameWindow window;
    ASSERT_EQ(window.Fault(), "");
    std::this_thread::sleep_for(12s);
    window.Click(*yes);
    // The loading screen, then the map setting itself up, with room for a busy machine.
    std::this_thread::sleep_for(15s);
    window.Click(*settings);
    std::this_thread::sleep_for(1500ms);
    window.Click(*next);
    std::this_thread::sleep_for(1500ms);
    window.Key("Escape");
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(window.Close(), 0);

    // The next launch speaks the language chosen by the mouse, and stands on the map.
    std::ostringstream output;
    Driver again({.dataFolder = window.DataFolder()}, output);
    again.Execute("launch");
    ASSERT_TRUE(again.RunUntil([&] { return again.Report().scene == "map_v3"; }, 30));
    EXPECT_NE(Localisation::Instance().Language(), Localisation::Instance().Languages().front());
    EXPECT_EQ(again.ErrorCount(), 0);
}

} // namespace
} // namespace brumvex
