#pragma once

#include "engine/base/Enum.h"
#include "game/core/Game.h"

namespace brumvex {

/// Counts how often each scene was loaded since the game started. Nothing is saved.
class LoadScenesLogger {
public:
    static void Log(Game::Scenes scene) { ++Logs()._logs[scene]; }
    /// Every scene, with 0 for those not loaded yet.
    static const std::map<Game::Scenes, int>& GetLogs() { return Logs()._logs; }

private:
    static LoadScenesLogger& Logs()
    {
        LoadScenesLogger& logger = Service<LoadScenesLogger>();
        if (logger._logs.empty()) {
            for (const Game::Scenes scene : EnumValues<Game::Scenes>())
                logger._logs.emplace(scene, 0);
        }
        return logger;
    }

    std::map<Game::Scenes, int> _logs;
};

} // namespace brumvex
