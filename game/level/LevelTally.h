#pragma once

namespace brumvex {

/// What the player has done in one run, for the achievements, the statistics and the weekly missions.
struct LevelTally {
    int enemies = 0; ///< Killed by bite, ram or bomb
    int enemiesByMegaBite = 0;
    int enemiesByBombs = 0; ///< These are also among `enemies`
    int enemiesByGuns = 0;
    int civils = 0;
    int destructedObjects = 0;
    int alienBuildings = 0;
    bool isUsedBomb = false;
    bool isPlayerWasDamaged = false;
    float timePlaying = 0; ///< Game seconds of open play

    int AllEnemies() const { return enemies + enemiesByMegaBite + enemiesByGuns; }

    /// Adds the counts to the achievements and the progress; a win also counts for the weekly missions.
    void Book(bool isWin) const;
};

} // namespace brumvex
