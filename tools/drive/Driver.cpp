/*
 * Plays the game from lines of text, without a player. Execute splits a line, finds its command in
 * a table and calls the method behind it; RunScript does so for a whole stream. Commands that
 * press or click push events and then run frames until the game has taken them. RunFrame steps the
 * engine and gathers the times that Report sums up and resets. A command that fails throws, and
 * RunScript turns that into a message and stops.
 */
#include "tools/drive/Driver.h"

#include "engine/base/LogBook.h"
#include "engine/base/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "engine/ui/Inspect.h"
#include "game/core/Game.h"
#include "game/core/startup/Launch.h"
#include "game/core/startup/Startup.h"
#include "tools/drive/LevelRun.h"
#include "tools/drive/Monkey.h"

#include <sys/resource.h>

#include <bit>
#include <iostream>

namespace brumvex {
namespace {

constexpr float kSceneTimeout = 60;
constexpr float kDefaultBotSeconds = 600;
constexpr int kDragFrames = 15;

// Infinities and NaN are refused along with negative numbers, since the result is turned into
// frame counts and pixels.
float Number(std::string_view word)
{
    const std::optional<float> number = ParseFloat(word);
    if (!number || !std::isfinite(*number) || *number < 0)
        throw std::invalid_argument(fmt::format("'{}' is not a number from 0 up", word));
    return *number;
}

// Commands count y from the top and the engine from the bottom: at a height of 720, a y of 20
// becomes 700.
Vec2 Pixel(std::string_view x, std::string_view y)
{
    return {Number(x), float(Screen::Height()) - Number(y)};
}

void Require(bool holds, std::string_view otherwise)
{
    if (!holds)
        throw std::invalid_argument(std::string(otherwise));
}

// Finds the value by rank without a full sort, and leaves the vector in another order. The place
// is rounded down: of {4, 1, 3, 2}, a share of 0.5 gives place 1.5, so 1, which is the value 2.
double Percentile(std::vector<float>& values, double share)
{
    if (values.empty())
        return 0;
    const auto place = values.begin() + std::ptrdiff_t(share * double(values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

// A fingerprint of the physics state, for telling whether two runs ended alike. It takes the exact
// bits of each number, so the smallest drift changes it, and even 0 and -0 differ. The order of
// the bodies counts too.
std::uint64_t WorldHash()
{
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](float number) { hash = (hash ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001b3; };
    for (const auto& body : Physics::Bodies()) {
        const Vec3 place = body->TruePosition();
        const Quat turn = body->TrueRotation();
        for (const float number : {place.x, place.y, place.z, turn.x, turn.y, turn.z, turn.w})
            mix(number);
    }
    std::ranges::for_each(LevelRun::ActorHealths(), mix);
    return hash;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the figure in kilobytes. It is the peak over the life of the process, so it does
    // not fall from one report to the next.
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

std::string DriverReport::ToJson() const
{
    // Doubled braces are how fmt writes a single one. The hash is a string because many JSON
    // readers keep numbers as doubles, which cannot hold all 64 bits.
    return fmt::format(
        R"({{"scene":"{}","state":"{}","result":"{}","errors":{},"peakMB":{:.1f},"hash":"{:016x}",)"
        R"("gameSeconds":{:.2f},"wallSeconds":{:.3f},"frames":{},"frameMsP50":{:.3f},"frameMsP99":{:.3f}}})",
        scene, state, result, errors, peakMB, hash, gameSeconds, wallSeconds, frames, frameMsP50, frameMsP99);
}

std::string_view Driver::Help()
{
    return R"(Commands, one a line (places are pixels from the top left):
  launch [lobby]            start from the first scene, as the game does (with --lobby)
  level 1_5 [STAGE] [unimproved]
                            start that stage (from 0) with what a player has earned by then, or
                            with the starter car as it was bought
  wait SECONDS              let time pass
  wait scene NAME           wait until that scene is loaded
  key NAME down|up|tap      a key
  click NAME | click X Y    the pointer; a covered or hidden element fails
  drag X Y X Y
  bot [SECONDS]             play with the player's keys until the run ends
  monkey SECONDS            random keys, clicks, drags and focus changes
  ui                        list the visible elements
  shot OUT.png              save a picture of the frame
  report                    print one line of JSON)";
}

Driver::Driver(DriverOptions options, std::ostream& output) : _options(std::move(options)), _output(output)
{
    // The temporary folder is a member, so it lasts as long as the driver and across restarts of
    // the engine.
    if (_options.dataFolder.empty())
        _options.dataFolder = _temporaryData.emplace().Path();
    std::filesystem::create_directories(_options.dataFolder);
    StartEngine();
}

Driver::~Driver() = default;

// Also called for a relaunch. The listener, the screen size and the recording are set up again
// each time, while the count of errors runs on.
void Driver::StartEngine()
{
    _engine.emplace(EngineOptions{_options.contentFolders, _options.dataFolder, _options.seed, true, _options.verbose});
    Service<LogBook>().written.Add(nullptr, [this](const LogLine& line) { _errors += line.IsError(); });
    Screen::SetSize(_options.width, _options.height);
    if (!_options.recording.empty())
        Sound::Record(_options.recording);
}

void Driver::PrepareLaunch()
{
    // exchange gives the old value, so the first launch uses the engine made by the constructor
    // and each later one gets a new engine.
    if (std::exchange(_hasLaunched, true))
        StartEngine();
}

void Driver::Execute(std::string_view line)
{
    struct Command {
        std::string_view name;
        // Each command is a method that takes the words after its name; the two limits below count
        // those words only.
        void (Driver::*run)(Words);
        std::size_t minWords;
        std::size_t maxWords;
    };
    static constexpr Command kCommands[] = {
        {"launch", &Driver::Launch, 0, 1}, {"level", &Driver::Level, 1, 3},        {"wait", &Driver::Wait, 1, 2},
        {"key", &Driver::PressKey, 2, 2},  {"click", &Driver::Click, 1, 16},       {"drag", &Driver::Drag, 4, 4},
        {"bot", &Driver::Bot, 0, 1},       {"monkey", &Driver::Monkey, 1, 1},      {"ui", &Driver::ListInterface, 0, 0},
        {"shot", &Driver::Shot, 1, 1},     {"report", &Driver::PrintReport, 0, 0},
    };

    std::vector<std::string_view> words = Split(Trim(line), ' ');
    // Several spaces in a row leave empty words behind, which would upset the count.
    std::erase(words, "");
    if (words.empty() || words[0].starts_with('#'))
        return;
    const Command* command = std::ranges::find(kCommands, words[0], &Command::name);
    Require(command != std::end(kCommands), "there is no such command; see --help");
    // Only views into the line and into the local vector, so a command must copy what it wants to
    // keep.
    const Words arguments = Words(words).subspan(1);
    Require(arguments.size() >= command->minWords && arguments.size() <= command->maxWords,
            "wrong number of words; see --help");
    (this->*command->run)(arguments);
}

bool Driver::RunScript(std::istream& script)
{
    std::string line;
    // Blank lines and comments are counted as well, so the number in a message is the line's place
    // in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Execute(line);
        } catch (const std::exception& failure) {
            std::cerr << fmt::format("line {}: {}: {}\n", number, Trim(line), failure.what());
            return false;
        }
    }
    return true;
}

void Driver::RunFrame()
{
    const WallClock::time_point start = WallClock::now();
    // Game time follows the time scale: a frame at half speed adds half a frame's time, and a
    // paused one adds nothing.
    _gameSeconds += double(Time::Scale()) / Time::kFramesPerSecond;
    _engine->RunFrame();
    if (_options.draw) {
        // Set before each draw, so that settings the game changed during the frame do not reach
        // the picture.
        ApplyQuality();
        Offscreen::Draw();
    }
    _frameMs.push_back(std::chrono::duration<float, std::milli>(WallClock::now() - start).count());
}

// Tests the condition before the first frame and again after the last, so a condition that already
// holds costs no frame and a limit of 0 still gets one test. False means that time ran out or the
// game quit.
bool Driver::RunUntil(const std::function<bool()>& condition, float maxSeconds)
{
    for (long left = std::lround(double(maxSeconds) * Time::kFramesPerSecond); !condition(); --left) {
        if (left <= 0 || _engine->HasQuit())
            return false;
        RunFrame();
    }
    return true;
}

void Driver::DeliverInput()
{
    // Gives up after a second of frames, so input that is never taken cannot hang the script.
    RunUntil([] { return !Input::HasPending(); }, 1);
}

void Driver::ApplyQuality() const
{
    constexpr GraphicsSettings kQualities[] = {{0.55f, false, false}, {0.75f, true, false}, {0.9f, true, true}};
    // The quality is an index from 0 to 2 into the table. Without one, the game's own settings
    // stay.
    if (_options.quality)
        GraphicsSettings::Instance() = kQualities[*_options.quality];
}

DriverReport Driver::Report()
{
    DriverReport report{World::ActiveScene(), EnumName(Game::CurrentState()),
                        LevelRun::Result(),   _errors,
                        PeakMegabytes(),      WorldHash()};
    const WallClock::time_point now = WallClock::now();
    // The times and frames cover the span since the last report and start again from zero here;
    // the errors are not reset.
    report.gameSeconds = std::exchange(_gameSeconds, 0);
    report.wallSeconds = std::chrono::duration<double>(now - std::exchange(_lastReport, now)).count();
    report.frames = _frameMs.size();
    report.frameMsP50 = Percentile(_frameMs, 0.5);
    report.frameMsP99 = Percentile(_frameMs, 0.99);
    _frameMs.clear();
    return report;
}

void Driver::Launch(Words words)
{
    // Checked first, so a mistyped word does not cost the engine that is running.
    Require(words.empty() || words[0] == "lobby", "launch, or launch lobby");
    PrepareLaunch();
    LaunchGame(!words.empty());
    RunFrame();
}

void Driver::Level(Words words)
{
    // A game that is already running is kept, and the level starts inside it. Only before the
    // first launch or after the game has quit is the startup run.
    if (!_hasLaunched || _engine->HasQuit()) {
        PrepareLaunch();
        Startup::RunAtOnce();
    }
    Require(words.size() < 3 || words[2] == "unimproved", "level NAME STAGE, or level NAME STAGE unimproved");
    // The stage is the second word even when "unimproved" follows, as in "level 1_5 0 unimproved".
    LevelRun::Start(*this, std::string(words[0]), words.size() > 1 ? int(Number(words[1])) : 0, words.size() > 2);
}

void Driver::Wait(Words words)
{
    if (words.size() == 1) {
        // The condition never holds, so this runs the full time unless the game quits.
        RunUntil([] { return false; }, Number(words[0]));
        return;
    }
    Require(words[0] == "scene", "wait for SECONDS, or for scene NAME");
    // The message is built only after the wait has failed, so it names the scene in which the game
    // got stuck.
    if (!RunUntil([&] { return World::IsSceneLoaded(words[1]); }, kSceneTimeout))
        Require(false, fmt::format("the scene did not come; the game is in '{}'", World::ActiveScene()));
}

void Driver::PressKey(Words words)
{
    const std::optional<Key> key = KeyByName(words[0]);
    Require(key.has_value(), "there is no such key");
    Require(words[1] == "down" || words[1] == "up" || words[1] == "tap", "a key goes down or up, or gets a tap");
    // A tap passes both this test and the next, and so pushes a press followed by a release.
    if (words[1] != "up")
        Input::Push(KeyEvent{*key, true});
    if (words[1] != "down")
        Input::Push(KeyEvent{*key, false});
    DeliverInput();
}

void Driver::Click(Words words)
{
    // Two numbers are a place; anything else is joined again into one name, so "click Play Again"
    // looks for "Play Again".
    const bool isPlace = words.size() == 2 && ParseFloat(words[0]) && ParseFloat(words[1]);
    const ClickTarget target =
        isPlace ? ClickTarget{Pixel(words[0], words[1])} : FindClickTarget(fmt::format("{}", fmt::join(words, " ")));
    Require(target.pixel.has_value(), target.problem);
    // The move comes first, so that the pointer is already over the target when the button goes
    // down.
    for (const auto kind : {PointerEvent::Kind::Move, PointerEvent::Kind::Down, PointerEvent::Kind::Up})
        Input::Push(PointerEvent{kind, *target.pixel});
    DeliverInput();
}

void Driver::Drag(Words words)
{
    const Vec2 from = Pixel(words[0], words[1]);
    const Vec2 to = Pixel(words[2], words[3]);
    Input::Push(PointerEvent{PointerEvent::Kind::Down, from});
    DeliverInput();
    // Each move is delivered before the next is pushed, so the game sees a gradual drag: from x =
    // 100 to 400 it goes in 15 steps of 20. The last step lands on the end point.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Input::Push(PointerEvent{PointerEvent::Kind::Move, Lerp(from, to, float(frame) / kDragFrames)});
        DeliverInput();
    }
    Input::Push(PointerEvent{PointerEvent::Kind::Up, to});
    DeliverInput();
}

void Driver::Bot(Words words)
{
    LevelRun::PlayByBot(*this, words.empty() ? kDefaultBotSeconds : Number(words[0]));
}

void Driver::Monkey(Words words)
{
    // The qualified name is needed because Monkey alone means this method here. Adding the frame
    // count gives a later monkey in the same run another seed.
    brumvex::Monkey monkey(_options.seed + std::uint64_t(Time::FrameCount()));
    for (long left = std::lround(double(Number(words[0])) * Time::kFramesPerSecond); left > 0; --left) {
        // Sooner or later it finds the way out of the game.
        if (_engine->HasQuit())
            Launch({});
        monkey.Act();
        RunFrame();
    }
    // Has the monkey's input released and delivered, so that nothing stays held for the next
    // command.
    monkey.LetGo();
    DeliverInput();
}

void Driver::ListInterface(Words)
{
    for (const VisibleElement& element : VisibleElements()) {
        // One element a line, with tabs between the fields; line breaks in a text become spaces to
        // keep it so. The place is the upper left corner counted from the top, as click and drag
        // expect it: at a height of 720, an upper edge at 700 is printed as 20.
        _output << fmt::format("{}\t\"{}\"\t{:.0f} {:.0f} {:.0f} {:.0f}{}{}{}\n", element.path,
                               ReplaceAll(element.text, "\n", " "), element.rect.min.x,
                               float(Screen::Height()) - element.rect.max.y, element.rect.Size().x,
                               element.rect.Size().y, element.clickable ? "\tclickable" : "",
                               element.overflows ? "\toverflows" : "", element.offScreen ? "\toffscreen" : "");
    }
    _output.flush();
}

void Driver::Shot(Words words)
{
    // Needed here as well, since RunFrame sets the quality only when it draws.
    ApplyQuality();
    Offscreen::Capture().Save(std::string(words[0]));
}

void Driver::PrintReport(Words)
{
    // endl also flushes, so a program reading through a pipe gets the report at once.
    _output << Report().ToJson() << std::endl;
}

} // namespace brumvex
