#pragma once

#include "game/core/Game.h"

namespace brumvex {

/// Counts how often each scene was loaded.
class LoadScenesLogger {
public:
    static void Log(Game::Scenes scene) { ++Service<LoadScenesLogger>()._logs[scene]; }

private:
    std::map<Game::Scenes, int> _logs;
};

} // namespace brumvex
