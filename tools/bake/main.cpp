#include "tools/bake/Baker.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4 || argv[1][0] == '-') {
        std::cerr << "Usage: brumvex-bake SOURCE_DIR BAKED_DIR [LIBRARY_DIR]\n"
                     "Bakes the sources that have changed. They may reuse those in LIBRARY_DIR.\n";
        return 2;
    }
    return brumvex::bake::BakeAndReport({argv[1], argv[2], argc == 4 ? argv[3] : ""});
}
