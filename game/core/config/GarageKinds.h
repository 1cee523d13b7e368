#pragma once

#include "engine/base/Enum.h"

namespace brumvex {

/// The inventory's tabs; the garage knows them as `UIEquipmentsInventoryFilters::FilterType`.
ENUM(EquipmentFilterType, None = -1, Bombs = 1, Drones, Gadgets, Rams, Turrets)

/// What the library can put on show.
ENUM(GarageLibraryVisualizeType, None, Gadget, Ram, Turret, Drone, Bomb, Enemy)

} // namespace brumvex
