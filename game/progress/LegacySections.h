/*
 * Describes plain records that hold values and have no logic of their own. Drones, bombs and
 * gadgets each keep a vector of elements built on one shared base, so a change to that base
 * reaches all three lists. Achievements stands apart as a flat set of counters.
 */
#pragma once

#include "engine/content/Fields.h"
#include "game/progress/Progress.h"

#include <vector>

// What older saves hold and play no longer changes.
namespace brumvex {

/// Only carried along.
struct Progress::Achievements {
    // Counted apart from OnResourcesCollect below; neither stands in for the other.
    int ResourcesCollect = 0;
    int OnCivilKilled = 0;
    int OnEnemyKilled = 0;
    int OnEnemyKilled_ByMegaBite = 0;
    int OnEnemyKilled_ByBombs = 0;
    int OnEnemyKilled_ByGuns = 0;
    int OnDestruct = 0;
    int OnUpgradeCar = 0;
    int OnBuyGadget = 0;
    int OnOpenGiftBox = 0;
    int OnResourcesCollect = 0;
    int OnAddStars = 0;
    int OnCompleteWeeklyMission = 0;
    int OnSecretPlace_Open = 0;

    FIELDS(Achievements, ResourcesCollect, OnCivilKilled, OnEnemyKilled, OnEnemyKilled_ByMegaBite,
           OnEnemyKilled_ByBombs, OnEnemyKilled_ByGuns, OnDestruct, OnUpgradeCar, OnBuyGadget, OnOpenGiftBox,
           OnResourcesCollect, OnAddStars, OnCompleteWeeklyMission, OnSecretPlace_Open)
};

/// An item from before the inventory. The migration moves the bought ones there.
struct Progress::AbstractGadget {
    bool IsShowedMarkerNewHighLight = false;
    int ID = 0; ///< Its design
    int CurrentLevel = 0;
    bool IsPlayedAnimUnlocked = false;
    bool Buyed = false;
    // A fresh record starts out locked and not bought.
    bool Locked = true;
    bool ContetUnlocked_Showed = false;

    FIELDS(AbstractGadget, IsShowedMarkerNewHighLight, ID, CurrentLevel, IsPlayedAnimUnlocked, Buyed, Locked,
           ContetUnlocked_Showed)
};

struct Progress::Drones {
    struct Dron : AbstractGadget {};

    std::vector<Dron> List;

    FIELDS(Drones, List)
};

struct Progress::Bombs {
    struct Bomb : AbstractGadget {};

    std::vector<Bomb> List;

    FIELDS(Bombs, List)
};

struct Progress::Gadgets {
    struct Gadget : AbstractGadget {
        int Section = 0; ///< 0 ram, 1 turret, 2 gadget

        // Names just the member added here; the inherited ones are named in the FIELDS of
        // AbstractGadget. Dron and Bomb add no members and so have no list of their own.
        FIELDS(Gadget, Section)
    };

    std::vector<Gadget> List;

    FIELDS(Gadgets, List)
};

} // namespace brumvex
