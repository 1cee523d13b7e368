#pragma once

#include "game/core/Game.h"
#include "game/progress/AdaptProgressToNewVersion.h"
#include "game/progress/ProgressSnapshot.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace brumvex {

/// A fixture with a player's progress on the game's own tables, without any scene.
struct PlayerTest : testing::Test {
    TestEngine engine;

    /// What every start does to the progress.
    static void Reconcile()
    {
        Progress::Game::ModifyProgressByConfigs();
        AdaptProgressToNewVersion::Do();
    }

    static void PassHours(double hours) { Game::SetTimeNow(Game::timeNow().AddHours(hours)); }
};

} // namespace brumvex
