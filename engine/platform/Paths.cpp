/*
 * Finds the program's folders on Linux from /proc and the environment, and makes temporary folders
 * that last as long as their object.
 */
#include "engine/platform/Paths.h"

#include "engine/base/Log.h"

#include <cstdlib>

namespace brumvex {

namespace fs = std::filesystem;

fs::path ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::vector<fs::path> GameContentFolders()
{
    return {ProgramFolder() / "content", ProgramFolder() / "baked"};
}

fs::path UserDataFolder(const fs::path& programName)
{
    // A relative XDG_DATA_HOME is passed over, as the XDG standard asks, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return data / programName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / programName;
    throw Error("There is no folder for the game's data: neither XDG_DATA_HOME nor HOME is set.");
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the X's in place, so name must be writable and afterwards holds the real
    // path.
    std::string name = fs::temp_directory_path() / "brumvex-XXXXXX";
    if (!mkdtemp(name.data()))
        throw Error(fmt::format("The temporary folder {} cannot be made.", name));
    _path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports failure without throwing, which in a destructor would
    // end the program.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace brumvex
