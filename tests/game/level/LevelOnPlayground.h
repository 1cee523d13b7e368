#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/core/startup/Startup.h"
#include "game/level/CivilGenerator.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/progress/LevelsSection.h"
#include "game/vehicles/Car_Player.h"
#include "game/vehicles/CarsData.h"
#include "tests/support/TestEngine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brumvex {

/// A design of one stage whose only wave waits far longer than any test, so that only the cars that a test places take
/// part. It is won once `civilsToWin` civil cars have died.
inline std::string QuietLevel(int civilsToWin = 5)
{
    return fmt::format(R"(Level: 2
LevelId: 2
Stages:
  - Missions:
      - {{MissionType: CivilKilled, TargetCount: {}, unUniqueWinRewards: [[ResourcesType.Ruby, 1]]}}
Waves:
  - {{SecToStartWave: 600, EnemyCount: 1, Enemies: [[enemy_01_01, 100]]}}
)",
                       civilsToWin);
}

/// A level of one stage on the playground, with the level's controller, its enemy and civil generators, the far-civil
/// switch and its missions, but no HUD: `Open` starts play. The design is that of level 1_2 in the form of its table.
struct LevelOnPlayground {
    TestEngine engine;
    Ref<Level_Controller> level;
    Ref<EnemyGenerator> generator;
    Ref<CivilGenerator> civils;

    explicit LevelOnPlayground(const std::string& design, const std::string& extraObjects = "")
    {
        engine.WriteContent("tables/levels/1_2.yaml", design);
        Startup::RunAtOnce();
        // The first car may not name its template yet.
        for (CarsData::Car& car : CarsData::Instance().Cars)
            if (car.ID == 0 && !car.Patch)
                car.Patch = Template("cars/beetle");
        Progress::Levels& levels = Progress::levels();
        levels.LastLoad_Pack = 1;
        levels.LastLoad_Level = 2;
        levels.GetCurrentLevel()->Locked = false;
        levels.GetCurrentLevel()->StageCurrent = 0;

        engine.LoadScene("playground");
        engine.RunFrames(1);
        Game::AddNextState(GameState::Level);
        engine.Spawn("position: [0, 0.6, -6]\nPlayerStartPoint: {}");
        if (!extraObjects.empty())
            engine.Spawn(extraObjects);
        Object& system = engine.Spawn("EnemyGenerator: {}\n"
                                      "CivilGenerator: {}\n"
                                      "CalcDistJob: {}\n"
                                      "OptimizeCivilCarByDist: {CalcDistSystem: .}\n"
                                      "Missions_Level: {}\n"
                                      "Level_Controller: {Enemy_Generator: ., Civil_Generator: ., Missions: .}");
        level = system.Get<Level_Controller>();
        generator = system.Get<EnemyGenerator>();
        civils = system.Get<CivilGenerator>();
        engine.RunFrames(3);
    }

    Car_Player& Player() const { return *level->Player; }

    /// Opens play. The player's car does not bite back, so that nobody dies.
    void Open()
    {
        if (level->Player)
            level->Player->EatDmgPerFrame = 0;
        level->StartLevel();
        Level_Controller::SetIsGamePlay(true);
    }
};

} // namespace brumvex
