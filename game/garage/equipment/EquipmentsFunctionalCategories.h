#pragma once

#include "game/core/interface/ButtonsCategories.h"

namespace brumvex {

ENUM(EquipmentTab, None = -1, Inventory, Merge)

/// The two tabs of the garage's equipment screen. Neither is chosen at first, so the first press always switches.
class EquipmentsFunctionalCategories : public AbstractButtonsCategories<EquipmentTab> {
public:
    using Categories = EquipmentTab;

    FIELDS(EquipmentsFunctionalCategories)

    EquipmentsFunctionalCategories() { Current = Categories::None; }
};

} // namespace brumvex
