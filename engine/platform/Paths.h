#pragma once

#include <filesystem>
#include <vector>

namespace brumvex {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();
/// The game's content sources and what was baked from them, both beside the program.
std::vector<std::filesystem::path> GameContentFolders();
/// Where the player's data for a program of that name belongs.
std::filesystem::path UserDataFolder(const std::filesystem::path& programName);

/// A new, empty folder that is removed again with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace brumvex
