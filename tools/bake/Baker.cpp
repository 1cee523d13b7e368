#include "tools/bake/Baker.h"

#include "engine/base/Parallel.h"
#include "engine/content/Node.h"
#include "tools/bake/Bytes.h"
#include "tools/bake/geometry/Remembered.h"

#include <fmt/format.h>
#include <malloc.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace brumvex::bake {

/// A print of the code that the baker is built from, which the build makes.
std::string_view BakeBuild();

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifest = ".manifest";
constexpr std::string_view kWildcard = "/*"; ///< Stands between the folder and the extension of a listing
constexpr int kFailed = -1;                  ///< The version noted for a job that must run again
constexpr std::string_view kBakerLine = "baker";
constexpr size_t kTrimmedBefore = 3; ///< Jobs that are still running when the memory of the others is given back

std::string ReadBytes(const fs::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

void WriteBytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream file(Fresh(path), std::ios::binary);
    file << bytes;
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

std::optional<fs::path> Locate(const Folders& folders, const std::string& name)
{
    for (const fs::path& root : {folders.source, folders.library})
        if (!root.empty() && fs::is_regular_file(root / name))
            return root / name;
    return std::nullopt;
}

std::set<std::string> FilesIn(const fs::path& root, const std::string& folder, const std::string& extension)
{
    std::set<std::string> names;
    if (root.empty() || !fs::is_directory(root / folder))
        return names;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(extension))
            names.insert(entry.path().lexically_relative(root).generic_string());
    return names;
}

std::vector<std::string> Listing(const Folders& folders, const std::string& folder, const std::string& extension)
{
    std::set<std::string> names = FilesIn(folders.source, folder, extension);
    names.merge(FilesIn(folders.library, folder, extension));
    return {names.begin(), names.end()};
}

std::string Fingerprint(const Folders& folders, const std::string& input)
{
    std::string content;
    if (const size_t star = input.find(kWildcard); star != std::string::npos) {
        for (const std::string& name : Listing(folders, input.substr(0, star), input.substr(star + kWildcard.size())))
            content += name + '\n';
    } else if (const auto path = Locate(folders, input)) {
        content = ReadBytes(*path);
    } else {
        return "absent";
    }
    return fmt::format("{:x}", std::hash<std::string>()(content));
}

std::set<std::string> SourcesOf(const Kind& kind, const fs::path& root)
{
    std::set<std::string> sources;
    for (const std::string& file : FilesIn(root, kind.folder, kind.extension)) {
        const size_t slash = file.find('/', kind.folder.size() + 1);
        const bool nested = slash != std::string::npos;
        if (kind.unit == Kind::Unit::Folder)
            sources.insert(kind.folder);
        else if (kind.unit == Kind::Unit::SubFolder && nested)
            sources.insert(file.substr(0, slash));
        else if (kind.unit == Kind::Unit::File || (kind.unit == Kind::Unit::TopFile && !nested))
            sources.insert(file);
    }
    return sources;
}

/// What the last run of each source's job did.
struct LastRun {
    int version = kFailed;
    Job::Record record;
    long milliseconds = 0; ///< That it took
};
using Manifest = std::map<std::string, LastRun>;

/// Also gives the print of the baker that wrote it, or nothing.
Manifest LoadManifest(const fs::path& path, std::string& baker)
{
    Manifest manifest;
    LastRun* run = nullptr;
    std::ifstream file(path);
    for (std::string what, value, name; file >> what >> value && std::getline(file >> std::ws, name);) {
        if (what == kBakerLine) {
            baker = name;
        } else if (what == "job") {
            run = &manifest[name];
            std::istringstream(value) >> run->version;
        } else if (run && what == "in") {
            run->record.inputs[name] = value;
        } else if (run && what == "out") {
            run->record.outputs.insert(name);
        } else if (run && what == "took") {
            std::istringstream(value) >> run->milliseconds;
        }
    }
    return manifest;
}

void SaveManifest(const fs::path& path, const Manifest& manifest, std::string_view baker)
{
    std::string text = fmt::format("{} - {}\n", kBakerLine, baker);
    for (const auto& [source, run] : manifest) {
        text += fmt::format("job {} {}\n", run.version, source);
        for (const auto& [name, fingerprint] : run.record.inputs)
            text += fmt::format("in {} {}\n", fingerprint, name);
        for (const std::string& name : run.record.outputs)
            text += fmt::format("out - {}\n", name);
        text += fmt::format("took {} -\n", run.milliseconds);
    }
    const fs::path draft = path.string() + ".new";
    WriteBytes(draft, text);
    fs::rename(draft, Fresh(path));
}

bool IsCurrent(const LastRun& run, const Kind& kind, const Folders& folders, bool sameBaker)
{
    const auto unchanged = [&](const auto& input) { return Fingerprint(folders, input.first) == input.second; };
    const auto present = [&](const std::string& output) { return fs::exists(folders.baked / output); };
    return sameBaker && run.version == kind.version && std::ranges::all_of(run.record.inputs, unchanged) &&
           std::ranges::all_of(run.record.outputs, present);
}

std::string FaultIn(const Folders& folders, const std::string& source, std::string_view message)
{
    return fmt::format("{}:1: {}", (folders.source / source).string(), message);
}

/// Runs a job and returns its fault, if it has one.
std::optional<std::string> Run(const Kind& kind, const Folders& folders, const std::string& source, LastRun& run)
{
    const auto start = std::chrono::steady_clock::now();
    Job job(folders, source);
    std::optional<std::string> fault;
    try {
        job.Has(source);
        kind.bake(job);
    } catch (const ContentError& error) {
        fault = error.what();
    } catch (const std::exception& error) {
        fault = FaultIn(folders, source, error.what());
    }

    // A faulty source keeps its last good files, so that a slip in one recipe does not take the game down.
    Job::Record record = job.Done();
    if (fault)
        record.outputs.merge(run.record.outputs);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    run = {fault ? kFailed : kind.version, std::move(record), took.count()};
    return fault;
}

/// Removes the files that no job makes any more, and reports those that two jobs make.
void SettleOutputs(const Folders& folders, const Manifest& before, const Manifest& now, Result& result)
{
    std::map<std::string, std::string> makers;
    for (const auto& [source, run] : now)
        for (const std::string& output : run.record.outputs)
            if (const auto [first, added] = makers.emplace(output, source); !added)
                result.faults.push_back(
                    FaultIn(folders, source, fmt::format("{} also makes {}", first->second, output)));

    for (const auto& [source, run] : before)
        for (const std::string& output : run.record.outputs)
            if (!makers.contains(output))
                fs::remove(folders.baked / output);
}

} // namespace

Job::Job(const Folders& folders, std::string source) : _folders(folders), _source(std::move(source)) {}

std::string Job::Name() const
{
    return fs::path(_source.substr(_source.find('/') + 1)).replace_extension().generic_string();
}

bool Job::Has(const std::string& name)
{
    Note(name);
    return Locate(_folders, name).has_value();
}

fs::path Job::Input(const std::string& name)
{
    if (!Has(name))
        throw std::runtime_error(fmt::format("there is no file {}", name));
    return *Locate(_folders, name);
}

std::string Job::Read(const std::string& name)
{
    return ReadBytes(Input(name));
}

std::vector<std::string> Job::List(const std::string& folder, const std::string& extension)
{
    Note(fmt::format("{}{}{}", folder, kWildcard, extension));
    return Listing(_folders, folder, extension);
}

fs::path Job::Output(const std::string& name)
{
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        throw std::runtime_error(fmt::format("{} lies outside the baked folder", name));

    const fs::path path = _folders.baked / relative;
    fs::create_directories(path.parent_path());
    const std::scoped_lock lock(_mutex);
    _record.outputs.insert(name);
    return path;
}

void Job::Write(const std::string& name, std::string_view bytes)
{
    WriteBytes(Output(name), bytes);
}

fs::path Job::Keep(const std::string& name)
{
    if (_folders.cache.empty())
        return {};
    const fs::path path = _folders.cache / fs::path(name).lexically_normal();
    fs::create_directories(path.parent_path());
    return path;
}

void Job::Note(const std::string& input)
{
    const std::scoped_lock lock(_mutex);
    if (!_record.inputs.contains(input))
        _record.inputs[input] = Fingerprint(_folders, input);
}

Result Bake(const Folders& folders, const std::vector<Kind>& kinds, std::ostream* progress, std::string_view baker)
{
    fs::create_directories(folders.baked);
    std::string bakerBefore;
    const Manifest before = LoadManifest(folders.baked / kManifest, bakerBefore);
    // Another build of the baker may make something else of the same sources, so what it made is all made again.
    const bool sameBaker = !baker.empty() && bakerBefore == baker;
    Manifest now;
    Result result;

    std::vector<std::pair<const Kind*, std::string>> due;
    for (const Kind& kind : kinds) {
        for (const std::string& source : SourcesOf(kind, folders.source)) {
            now[source] = before.contains(source) ? before.at(source) : LastRun();
            if (IsCurrent(now[source], kind, folders, sameBaker))
                ++result.upToDate;
            else
                due.emplace_back(&kind, source);
        }
    }

    // The jobs that took longest last time start first, so that none of them is left to run on its own at the end.
    // A job's own work is shared among the threads, and a thread that waits for its share of one job must not take
    // up another job meanwhile, or the first waits for all of the second.
    std::ranges::stable_sort(due, std::ranges::greater(),
                             [&](const auto& job) { return now.at(job.second).milliseconds; });
    std::mutex mutex;
    size_t finished = 0;
    std::atomic<size_t> next = 0; ///< Whichever piece a thread is given, it takes the next job in that order
    std::atomic<size_t> ended = 0;
    ParallelFor(due.size(), [&](size_t) {
        const auto& [kind, source] = due[next++];
        std::optional<std::string> fault;
        tbb::this_task_arena::isolate([&] { fault = Run(*kind, folders, source, now.at(source)); });
        // When the last few jobs are left running, the memory that the others have left is given back while they run,
        // on threads that would wait, so that the program's exit, which gives back memory on one, has less to do.
        if (const size_t running = due.size() - ++ended; running > 0 && running <= kTrimmedBefore)
            malloc_trim(0);

        const std::scoped_lock lock(mutex);
        if (fault)
            result.faults.push_back(*fault);
        else
            ++result.baked;
        if (progress)
            *progress << fmt::format("\rBaking {}/{} {:<50.50}", ++finished, due.size(), source) << std::flush;
    });
    if (progress && !due.empty())
        *progress << '\n';

    SettleOutputs(folders, before, now, result);
    SaveManifest(folders.baked / kManifest, now, baker);

    // A fault in a shared recipe is met by every job that uses it.
    std::ranges::sort(result.faults);
    result.faults.erase(std::unique(result.faults.begin(), result.faults.end()), result.faults.end());
    return result;
}

std::string BakerPrint()
{
    return std::string(BakeBuild());
}

int BakeAndReport(Folders folders)
{
    // The levels are baked side by side, each making and dropping large meshes. Memory that is given back to the
    // system and taken again costs more than the work, since each time the whole program waits on its map of memory.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
    if (folders.cache.empty()) {
        fs::path baked = folders.baked.lexically_normal();
        if (!baked.has_filename())
            baked = baked.parent_path();
        folders.cache = baked.parent_path() / (baked.filename() += ".cache");
    }
    RememberIn(folders.cache / "models", BakerPrint());
    try {
        if (!fs::is_directory(folders.source))
            throw std::runtime_error(fmt::format("there is no folder {}", folders.source.string()));

        const Result result = Bake(folders, AllKinds(), &std::cout);
        for (const std::string& fault : result.faults)
            std::cerr << fault << '\n';
        return result.faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "Cannot bake: " << error.what() << '\n';
        return 1;
    }
}

} // namespace brumvex::bake
