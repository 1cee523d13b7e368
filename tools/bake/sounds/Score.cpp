/*
 * Plays a score in ABC notation into music layers, one for each tune, in the order of the file.
 * `ReadScore` checks the headers, `ConvertToMidi` has abc2midi write a MIDI file for each tune,
 * and a `Band` of its own renders each file, in parallel. The endings are then finished, all
 * layers are checked to be equally long, and one common gain is applied. That order matters, since
 * the loudness is measured on the sum of the finished layers.
 */
#include "tools/bake/sounds/Score.h"

#include "engine/base/Parallel.h"
#include "engine/base/Strings.h"
#include "engine/content/Node.h"
#include "engine/platform/Paths.h"

#include <fcntl.h>
#include <fluidsynth.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <mutex>

namespace brumvex::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kTicksPerBeat = 480; ///< As abc2midi writes them
constexpr double kRingOut = 2;     ///< Seconds
constexpr double kLongestPiece = 600;
constexpr float kLoudness = 0.16f; ///< Mean level of all layers together

struct Tune {
    std::string number;
    std::string title;
    int line = 0;
};

struct Score {
    std::vector<Tune> tunes;
    bool loops = true;
};

// Reads only the header fields needed here and leaves the notes to abc2midi. `X:` starts a tune, a
// later `T:` replaces an earlier one, and a single `R:jingle` anywhere keeps the whole score from
// looping.
Score ReadScore(const fs::path& file)
{
    Score score;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // The minimum keeps `substr` from throwing on lines shorter than two characters.
        const std::string value(Trim(std::string_view(text).substr(std::min<std::size_t>(2, text.size()))));
        if (text.starts_with("X:"))
            score.tunes.push_back({value, {}, line});
        else if (text.starts_with("T:") && !score.tunes.empty())
            score.tunes.back().title = value;
        else if (text.starts_with("R:") && value == "jingle")
            score.loops = false;
    }
    if (score.tunes.empty())
        throw ContentError(Where::InFile(file), "the score has no tune");

    // Takes an unsigned char because `isalnum` is undefined for negative values. The title becomes
    // a file name in a temporary folder, so separators and dots are refused, and a repeated title
    // would overwrite another tune's file.
    const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    for (const Tune& tune : score.tunes) {
        const bool isNumbered = ParseInteger(tune.number).value_or(0) > 0 &&
                                std::ranges::count(score.tunes, tune.number, &Tune::number) == 1;
        const bool isNamed = !tune.title.empty() && std::ranges::all_of(tune.title, isNameLetter) &&
                             std::ranges::count(score.tunes, tune.title, &Tune::title) == 1;
        if (!isNumbered || !isNamed)
            throw ContentError(Where::InFile(file, tune.line), "a tune needs its own number and one-word title");
    }
    return score;
}

/// Runs a program, with no shell in between, and tells whether it succeeded. What it prints goes into `log`.
bool RunProgram(std::vector<std::string> arguments, const fs::path& log)
{
    // The argument list must end in a null pointer. The pointers lead into `arguments`, which
    // therefore must not change until the program is started.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);
    int status = 0;
    // A status of zero means a normal exit with code 0; an end by a signal gives another value.
    return waitpid(child, &status, 0) == child && status == 0;
}

/// abc2midi succeeds even with a bar too short, which would put the voices out of step: any complaint is a fault.
void ConvertToMidi(const fs::path& file, const Tune& tune, const fs::path& midi)
{
    const fs::path log = midi.string() + ".log";
    const bool succeeded = RunProgram({"abc2midi", fs::absolute(file), tune.number, "-o", midi}, log);
    std::ifstream in(log);
    for (std::string text; std::getline(in, text);) {
        if (!text.starts_with("Error") && !text.starts_with("Warning"))
            continue;
        int line = tune.line;
        int messageStart = 0;
        std::sscanf(text.c_str(), "%*s in line-char %d-%*d : %n", &line, &messageStart);
        throw ContentError(Where::InFile(file, std::max(line, tune.line)), text.substr(messageStart));
    }
    if (!succeeded || !fs::exists(midi))
        throw ContentError(Where::InFile(file, tune.line), "abc2midi made nothing of this tune");
}

/// A synthesizer with our instruments.
class Band {
public:
    Band()
    {
        // FluidSynth sets up shared tables, unguarded, when the first synthesizer is made.
        static std::mutex mutex;
        const std::lock_guard lock(mutex);
        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.5);
        _synth.reset(new_fluid_synth(_settings.get()));
        if (!_synth || fluid_synth_sfload(_synth.get(), kSoundFont, 1) == FLUID_FAILED)
            throw std::runtime_error(fmt::format("cannot load the sound font {}", kSoundFont));
    }

    /// The stereo sound up to the end of the last bar, and after it `kRingOut` more.
    Signal Play(const fs::path& midi)
    {
        constexpr std::size_t kBlock = 4096;
        const Owned<fluid_player_t> player(new_fluid_player(_synth.get()), delete_fluid_player);
        fluid_player_add(player.get(), midi.c_str());
        fluid_player_play(player.get());

        Signal stereo;
        const auto playOn = [&] {
            // Growing may move the samples, so the block's address is taken anew each time. Left
            // and right go into the same block, at offsets 0 and 1 with a step of 2.
            stereo.resize(stereo.size() + 2 * kBlock);
            float* block = &stereo[stereo.size() - 2 * kBlock];
            fluid_synth_write_float(_synth.get(), kBlock, block, 0, 2, block, 1, 2);
        };
        playOn(); // The player reads the file only now.
        // The last event can fall a little short of the bar's end, so the ticks are rounded to
        // whole beats: 7679 become 16 beats. At 500000 microseconds a beat, that is 8 seconds. The
        // tempo is read once, so it has to hold for the whole tune.
        const int beats = (fluid_player_get_total_ticks(player.get()) + kTicksPerBeat / 2) / kTicksPerBeat;
        const double seconds = beats * 1e-6 * fluid_player_get_midi_tempo(player.get());
        if (seconds <= 0 || seconds > kLongestPiece)
            throw std::runtime_error(fmt::format("a tune must last between one beat and {} s", kLongestPiece));

        const std::size_t size = 2 * (SampleCount(seconds) + SampleCount(kRingOut));
        while (stereo.size() < size)
            playOn();
        stereo.resize(size);
        return stereo;
    }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    // Members are destroyed in reverse order, so the synthesizer goes before the settings it was
    // made from, as FluidSynth requires.
    Owned<fluid_settings_t> _settings{nullptr, delete_fluid_settings};
    Owned<fluid_synth_t> _synth{nullptr, delete_fluid_synth};
};

// Expects the ring-out that `Play` appends. A jingle keeps it; for a loop it is cut off and mixed
// into the beginning, so the last notes fade over the repeat without a gap. A piece of 8 seconds
// arrives with 10 and leaves with 8, exactly its bars.
void FinishEnding(Signal& stereo, bool loops)
{
    const std::size_t ringOut = 2 * SampleCount(kRingOut);
    FadeOut(stereo, ringOut / 2);
    if (!loops)
        return;
    const Signal tail(stereo.end() - ringOut, stereo.end());
    stereo.resize(stereo.size() - ringOut);
    MixInto(stereo, tail, 0, true);
}

// One gain for all layers keeps their balance. It aims at the mean level of the sum, but the
// highest peak, of a layer alone or of the first few together, limits it: a mean of 0.08 asks for
// a gain of 2, and a peak of 0.6 allows no more than `kPeakLimit` / 0.6. All layers must be as
// long as the first.
void SetLoudness(std::vector<MusicLayer>& layers)
{
    Signal sum(layers.front().stereo.size());
    float peak = 0;
    for (const MusicLayer& layer : layers) {
        MixInto(sum, layer.stereo, 0, false);
        peak = std::max({peak, Peak(layer.stereo), Peak(sum)});
    }
    // Silence has no level to raise, and the divisions below would be by zero.
    if (peak == 0)
        return;
    const float gain = std::min(kLoudness / RootMeanSquare(sum), kPeakLimit / peak);
    for (MusicLayer& layer : layers)
        Amplify(layer.stereo, gain);
}

} // namespace

std::vector<MusicLayer> PlayScore(const fs::path& file)
{
    const Score score = ReadScore(file);
    const TemporaryFolder folder;
    for (const Tune& tune : score.tunes)
        ConvertToMidi(file, tune, folder.Path() / tune.title);

    std::vector<MusicLayer> layers(score.tunes.size());
    // The vector has its full size beforehand, so each worker writes only to its own elements.
    // Every tune gets a new synthesizer, so no sound or setting carries over from another.
    ParallelFor(layers.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            layers[i] = {score.tunes[i].title, Band().Play(folder.Path() / score.tunes[i].title)};
            FinishEnding(layers[i].stereo, score.loops);
        }
    });
    // Layers sound together, so a tune of another length would drift out of step when looped.
    for (std::size_t i = 1; i < layers.size(); ++i) {
        if (layers[i].stereo.size() != layers[0].stereo.size())
            throw ContentError(Where::InFile(file, score.tunes[i].line), "the tune is not as long as the first");
    }
    SetLoudness(layers);
    return layers;
}

} // namespace brumvex::bake
