#pragma once

#include "game/core/startup/Startup.h"
#include "tests/support/TestEngine.h"

namespace brumvex {

/// An engine in which the start-up has run for a new player, with no scene loaded. To change a table or the save
/// before that, use a plain `TestEngine` and call `Startup::RunAtOnce` yourself.
class StartedGame : public TestEngine {
public:
    explicit StartedGame(std::uint64_t seed = 1) : TestEngine(seed) { Startup::RunAtOnce(); }

    /// Quits, and starts again on the same save.
    void Relaunch()
    {
        Restart();
        Startup::RunAtOnce();
    }

    /// False if it did not come.
    bool RunUntilScene(const std::string& name)
    {
        return RunUntil([&] { return World::ActiveScene() == name; });
    }
};

} // namespace brumvex
