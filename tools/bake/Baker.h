#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brumvex::bake {

/// Where a bake reads and writes.
struct Folders {
    std::filesystem::path source;  ///< Everything in here is baked
    std::filesystem::path baked;   ///< Belongs to the bake, which removes what no source makes any more
    std::filesystem::path library; ///< Optional: sources that may be reused, but are not baked themselves
    std::filesystem::path cache;   ///< Optional: where jobs keep what lets them redo only part of their work later
};

/// One run of a baker. Whatever it learns through this object is remembered, and the job runs again only when
/// some of that has changed. Names are relative and use slashes: "models/cars/beetle.yaml". Safe to share among
/// threads.
class Job {
public:
    Job(const Folders& folders, std::string source);

    /// The file or folder to bake: "sounds/ui/click.yaml".
    const std::string& Source() const { return _source; }

    /// The source without its kind's folder and its extension: "ui/click".
    std::string Name() const;

    /// Whether a source file exists.
    bool Has(const std::string& name);

    /// The path of a source file that the job is about to read. Throws if there is none.
    std::filesystem::path Input(const std::string& name);

    /// The text of a source file. Throws if there is none.
    std::string Read(const std::string& name);

    /// The sorted names of the source files in and below `folder` that end in `extension`.
    std::vector<std::string> List(const std::string& folder, const std::string& extension);

    /// The path of a baked file that the job is about to write. Its folder exists.
    std::filesystem::path Output(const std::string& name);

    /// Writes a baked file.
    void Write(const std::string& name, std::string_view bytes);

    /// The path of a file where the job may keep what would let a later run redo only part of its work, or nothing
    /// if there is no place for such files. Its folder exists. Nothing else reads it, and it may be gone next time.
    std::filesystem::path Keep(const std::string& name);

    /// What the job has read and written.
    struct Record {
        std::map<std::string, std::string> inputs; ///< File name or listing pattern, and its fingerprint
        std::set<std::string> outputs;
    };
    const Record& Done() const { return _record; }

private:
    void Note(const std::string& input);

    const Folders& _folders;
    std::string _source;
    Record _record;
    std::mutex _mutex;
};

/// One sort of source, and how to bake it.
struct Kind {
    /// What makes one job.
    enum class Unit {
        File,      ///< Each file in or below the folder that has the extension
        TopFile,   ///< The same, leaving out sub-folders
        SubFolder, ///< Each direct sub-folder
        Folder,    ///< The whole folder
    };

    std::string folder;    ///< "models"
    std::string extension; ///< ".yaml"
    Unit unit = Unit::File;
    int version = 1; ///< Raise it when the same sources should give another result

    /// Runs on any thread, beside other jobs. It reports a fault by throwing: a ContentError is printed as it is, any
    /// other exception against the job's source.
    std::function<void(Job&)> bake;
};

/// Every kind of source that the game has.
std::vector<Kind> AllKinds();

struct Result {
    int baked = 0;
    int upToDate = 0;
    std::vector<std::string> faults; ///< Each as "file:line: message"
};

/// Tells one build of the baker's code from another, since another may bake the same sources otherwise: a print of
/// all that it is compiled from, the same in every program that bakes.
std::string BakerPrint();

/// Brings the baked folder up to date. A faulty source stops no other. `progress`, if any, gets a progress line.
/// What another build of the baker made (`baker` tells them apart) is all baked again.
Result Bake(const Folders& folders, const std::vector<Kind>& kinds, std::ostream* progress = nullptr,
            std::string_view baker = BakerPrint());

/// Bakes all kinds, prints the progress and the faults, and returns the program's exit code. Without a cache folder,
/// it keeps one beside the baked folder.
int BakeAndReport(Folders folders);

} // namespace brumvex::bake
