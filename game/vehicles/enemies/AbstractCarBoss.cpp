/*
 * Turns a boss's death into a single defeat that either runs the ordinary enemy death or leaves
 * the car to the level's cinematic. Both ways then meet again to count the mission and let the
 * subclass end its attacks.
 */
#include "game/vehicles/enemies/AbstractCarBoss.h"

#include "game/core/toolkit/GameFuncs.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Level_Controller.h"
#include "game/level/Missions_Level.h"
#include "game/level/cinematics/BossCinematics.h"
#include "game/progress/LevelsSection.h"
#include "game/vehicles/enemies/EnemyCarParts.h"

namespace brumvex {

REGISTER_COMPONENT(CarBossRaider)

namespace {

constexpr float kHideForCinematicSec = 0.5f;

} // namespace

void AbstractCarBoss::OnEnable()
{
    // Without this a boss that is enabled again could not be defeated.
    _isDefeated = false;
    Car_Enemy::OnEnable();
}

void AbstractCarBoss::DeathFunctional()
{
    // Handed to the cinematic it is not dead, and may be hit again.
    if (_isDefeated)
        return;
    _isDefeated = true;

    const Ref<Level_Controller> level = Level_Controller::Instance();
    const Progress::Levels::LevelClass* record = Progress::levels().GetCurrentLevel();
    // Without a level or a record the boss counts as not beaten before; it then still dies
    // normally if no cinematic is found.
    const bool isBeatenBefore = level && level->LevelInfo && level->LevelInfo->IsBossLevel() && record &&
                                record->IsKilledBoss;
    const Ref<Cinematic_Boss_Defeat> cinematic = level ? level->CheckBossCinematicDefeat() : Ref<Cinematic_Boss_Defeat>();
    if (isBeatenBefore || !cinematic) {
        Car_Enemy::DeathFunctional();
    } else {
        cinematic->actionAfteActivate = [boss = Ref<Object>(Owner())] {
            // The boss may be gone when the delay ends, so it is checked again.
            GameFuncs::DoActionAfterTime(kHideForCinematicSec, [boss] {
                if (boss)
                    boss->SetActive(false);
            });
        };
    }

    if (level && level->Missions && level->Missions->IsActive(MissionType::BossKilled))
        level->Missions->AddMissionCounter(MissionType::BossKilled, 1);
    OnDefeated();
}

} // namespace brumvex
