#pragma once

#include "engine/content/Fields.h"
#include "game/garage/equipment/EquipmentType.h"

namespace brumvex {

/// One owned bomb, drone, gadget, turret or ram.
struct OwnedEquipment {
    int progressElemID = 0; ///< Unique in the inventory; slots name the item by it
    int configElemID = 0;   ///< Its design, in the table of its kind
    int tier = 1;
    bool isNew = false; ///< The garage has not shown it yet
    EquipmentType type = EquipmentType::None;

    FIELDS(OwnedEquipment, progressElemID, configElemID, tier, isNew, type)

    /// The tier to show: a legendary item always looks like the highest.
    int VisualizeTier() const;
};

} // namespace brumvex
