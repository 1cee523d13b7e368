#pragma once

#include "engine/base/Enum.h"

namespace brumvex {

/// The garage's buttons that can wear an attention badge.
ENUM(GarageMarkers, MainCategoriesCars = 0, MainCategoriesSlotsBoxUnlocking = 1, MainCategoriesPlay = 3,
     MainCategoriesEquipmentInventory = 12, ButtonMerge = 13, InventoryCategoriesEquipToCar = 20,
     InventoryCategoriesMerge = 21, ButtonFilterEquipmentTurrets = 200, ButtonFilterEquipmentRams,
     ButtonFilterEquipmentGadgets, ButtonFilterEquipmentBombs, ButtonFilterEquipmentDrones, ButtonDailyBonus = 300,
     ButtonWeeklyMissions)

/// Those that can wear a "new" badge.
ENUM(GarageNewMarkers, MainCategoriesEquipmentInventory = 0, InventoryCategoriesEquipToCar = 20,
     ButtonFilterEquipmentTurrets = 200, ButtonFilterEquipmentRams, ButtonFilterEquipmentGadgets,
     ButtonFilterEquipmentBombs, ButtonFilterEquipmentDrones)

} // namespace brumvex
