/*
 * Searches two font folders and their subfolders in turn for the first exact file name.
 */
#include "engine/platform/SystemFonts.h"

namespace brumvex {

std::optional<std::filesystem::path> FindSystemFont(std::string_view fileName)
{
    namespace fs = std::filesystem;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code error;
        // With an error code, a missing folder yields the end iterator instead of throwing.
        for (fs::recursive_directory_iterator file(folder, fs::directory_options::skip_permission_denied, error), end;
             file != end; file.increment(error))
            if (file->path().filename() == fileName)
                return file->path();
    }
    return {};
}

} // namespace brumvex
