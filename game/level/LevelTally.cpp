/*
 * Books one run's counts into the achievements, the statistics and, after a win, the weekly
 * missions. It keeps no mark of having run, so each run must be booked once.
 */
#include "game/level/LevelTally.h"

#include "game/progress/CarsSection.h"
#include "game/progress/GameSection.h"
#include "game/rewards/WeeklyMissions_Manager.h"
#include "game/services/platform/GameCenter.h"

namespace brumvex {

void LevelTally::Book(bool isWin) const
{
    GameCenter::OnCivilKilled(civils);
    // A bomb's kill is also among the plain ones, so it is counted there only.
    GameCenter::OnEnemyKilled(AllEnemies());
    // These are shares of the total just reported: with 5 plain kills, 2 of them by bombs, 1 by
    // mega bite and 3 by guns, that total was 9.
    GameCenter::OnEnemyKilled_ByMegaBite(enemiesByMegaBite);
    GameCenter::OnEnemyKilled_ByBombs(enemiesByBombs);
    GameCenter::OnEnemyKilled_ByGuns(enemiesByGuns);
    GameCenter::OnDestruct(destructedObjects);

    Progress::Game& game = Progress::game();
    game.CivilsKilled += civils;
    game.EnemiesKilled += enemies;
    // Stands before the test for a win, so a lost run counts as played too.
    ++Progress::cars().GetCurrentCar().countPlayLevels;

    if (!isWin)
        return;
    using Weekly = WeeklyMissions_Manager::Type;
    WeeklyMissions_Manager& weekly = WeeklyMissions_Manager::Instance();
    if (AllEnemies() == 0 && civils == 0)
        weekly.AddMissionAction(Weekly::NoKillLevel, 1);
    if (!isUsedBomb)
        weekly.AddMissionAction(Weekly::DontUseBomb, 1);
    if (!isPlayerWasDamaged)
        weekly.AddMissionAction(Weekly::NoDamageLevel, 1);
    weekly.AddMissionAction(Weekly::FinishLevelOnTime, timePlaying);
}

} // namespace brumvex
