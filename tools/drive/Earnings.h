#pragma once

#include "game/garage/equipment/EquipmentType.h"

#include <vector>

namespace brumvex {

/// A stage of the campaign.
struct StageId {
    int pack = 0;
    int level = 0;
    int stage = 0;
};

/// What a player has on arriving at a stage, worked out from the tables alone: every earlier stage won once, by its
/// main mission only, with nothing picked up, the road blocks paid, and the rest spent on the starter car.
struct Earnings {
    std::vector<StageId> wonStages;
    int upgrades = 0;
    std::vector<EquipmentData> equipment; ///< In the order in which it was won

    static Earnings Before(StageId arrival);

    /// Raises the progress to this, and mounts the newest equipment. Nothing that it already has is taken away.
    void Give() const;
};

} // namespace brumvex
