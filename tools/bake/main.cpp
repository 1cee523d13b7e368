/*
 * Turns the command line into one run of the baker: either the given folders, or the game's own
 * content followed by a picture sheet.
 */
#include "engine/platform/Paths.h"
#include "tools/bake/Baker.h"
#include "tools/bake/sheet/Sheet.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace brumvex;

    if (argc == 4 && std::string_view(argv[1]) == "--sheet") {
        // A fault in one source should not keep the others from being seen.
        const auto folders = GameContentFolders();
        const int baked = bake::BakeAndReport({std::filesystem::canonical(folders.front()), folders.back()});
        // The larger result wins, so a positive one from either step reaches the exit code.
        return std::max(bake::WriteSheet(folders, argv[2], argv[3]), baked);
    }
    // A leading dash also catches `--sheet` with the wrong number of arguments.
    if (argc < 3 || argc > 4 || argv[1][0] == '-') {
        std::cerr << "Usage: brumvex-bake SOURCE_DIR BAKED_DIR [LIBRARY_DIR]\n"
                     "       brumvex-bake --sheet PATTERN OUT.png\n"
                     "Bakes the sources that have changed. They may reuse those in LIBRARY_DIR.\n"
                     "--sheet bakes the game's content and saves a picture of some of it, such as 'models/cars/*'.\n";
        return 2;
    }
    return bake::BakeAndReport({argv[1], argv[2], argc == 4 ? argv[3] : ""});
}
