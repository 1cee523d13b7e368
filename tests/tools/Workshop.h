/*
 * Lets a test write sources, bake them with all kinds and look at the results, all under one
 * temporary folder.
 */
#pragma once

#include "engine/platform/Paths.h"
#include "tools/bake/Baker.h"

#include <fstream>

namespace brumvex::bake {

/// A source folder and a baked folder that last for one test.
class Workshop {
public:
    // Assigned in the body because _root is declared after folders, and so is not yet constructed
    // when folders is initialized.
    Workshop() { folders = {_root.Path() / "source", _root.Path() / "baked"}; }

    Folders folders;

    void Write(const std::string& name, const std::string& text) const
    {
        std::filesystem::create_directories((folders.source / name).parent_path());
        std::ofstream(folders.source / name) << text;
    }

    Result Bake() const { return bake::Bake(folders, AllKinds()); }
    std::filesystem::path Baked(const std::string& name) const { return folders.baked / name; }

    std::string BakedBytes(const std::string& name) const
    {
        // A file that was not baked reads as an empty string.
        std::ifstream file(Baked(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    TemporaryFolder _root;
};

} // namespace brumvex::bake
