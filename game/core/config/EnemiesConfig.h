#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "engine/render/Sprite.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/core/toolkit/Pool.h"

#include <string>
#include <vector>

namespace brumvex {

class Faults;

/// The catalogue of enemies.
struct EnemiesConfig : AbstractConfig<EnemiesConfig> {
    static constexpr const char* kTableName = "Enemies_Config";

    struct EnemyData {
        std::string name;        ///< A text key
        std::string description; ///< A text key
        Pool::Enemy type = Pool::Enemy::none;
        Sprite ico;
        int id = 0;
        int bossIndex = 0; ///< The number that the results show after "BOSS"
        std::string boss_name_from_analitycs;
        std::string pathToPrefab; ///< The template that the library shows
        Where source;

        FIELDS(EnemyData, name, description, type, ico, id, bossIndex, boss_name_from_analitycs, pathToPrefab)
    };

    std::vector<EnemyData> enemiesData;

    FIELDS(EnemiesConfig, enemiesData)

    /// Null, with a log line, for an unknown id.
    const EnemyData* GetEnemyByID(int id) const;
    /// Null for a kind without an entry.
    const EnemyData* GetEnemyByType(Pool::Enemy enemyType) const;
    /// Removes the entry at that position; nothing for a negative one.
    void RemoveEnemyById(int id);

    void Check(Faults& faults) const;
};

} // namespace brumvex
