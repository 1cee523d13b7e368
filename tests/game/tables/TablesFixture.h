#pragma once

#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"
#include "game/progress/GameSection.h"
#include "tests/support/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace brumvex {

/// An engine on the game's own tables, which a test may edit before they are first read.
class Tables : public testing::Test {
protected:
    /// Replaces the first `from` in a table, and returns the line on which it stood.
    int Edit(const std::string& table, const std::string& from, const std::string& to)
    {
        const std::string path = fmt::format("tables/{}.yaml", table);
        std::ostringstream file;
        file << std::ifstream(Content::FindFile(path).value()).rdbuf();
        std::string text = file.str();
        const std::size_t at = text.find(from);
        if (at == std::string::npos)
            throw Error(fmt::format("{} has no \"{}\"", path, from));
        engine.WriteContent(path, text.replace(at, from.size(), to));
        return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n'));
    }

    static void StartNewPlayer() { Progress::Game::ModifyProgressByConfigs(); }

    TestEngine engine;
};

} // namespace brumvex
