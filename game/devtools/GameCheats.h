#pragma once

#include "game/core/toolkit/Singletons.h"

namespace brumvex {

/// The cheat window.
class GameCheats : public DontDestroyOnLoadInstance<GameCheats> {
public:
    static constexpr const char* kObjectName = "_cheats";

    /// Only once the developer tools are unlocked.
    void Show();
};

} // namespace brumvex
