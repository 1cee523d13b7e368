/*
 * Looks enemies up by id or type in one list, removes them by position, and checks the list for
 * duplicates with the same lookups. The pointers it returns lead into that list.
 */
#include "game/core/config/EnemiesConfig.h"

#include "game/core/toolkit/CustomExtensions.h"
#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(EnemiesConfig)

const EnemiesConfig::EnemyData* EnemiesConfig::GetEnemyByID(int id) const
{
    const EnemyData* enemy = FindBy(enemiesData, &EnemyData::id, id);
    if (!enemy)
        LogError("EnemiesConfig wrong ID {}", id);
    return enemy;
}

const EnemiesConfig::EnemyData* EnemiesConfig::GetEnemyByType(Pool::Enemy enemyType) const
{
    return FindBy(enemiesData, &EnemyData::type, enemyType);
}

void EnemiesConfig::RemoveEnemyById(int id)
{
    if (id < 0 || enemiesData.empty())
        return;
    // An empty list has returned above, whatever the position. With three entries, position 3
    // throws.
    if (id >= std::ssize(enemiesData))
        throw Error(fmt::format("There is no enemy at position {}", id));
    // Later entries move down by one, so pointers from the lookups must not be kept across this
    // call.
    enemiesData.erase(enemiesData.begin() + id);
}

void EnemiesConfig::Check(Faults& faults) const
{
    // Each entry must be the one that the lookups return for its own id and type; of two that
    // share an id, one fails.
    for (const EnemyData& enemy : enemiesData) {
        faults.Require(GetEnemyByID(enemy.id) == &enemy, enemy.source, fmt::format("The id {} is taken", enemy.id));
        faults.Require(GetEnemyByType(enemy.type) == &enemy, enemy.source, EnumName(enemy.type) + " is listed twice");
    }
}

} // namespace brumvex
