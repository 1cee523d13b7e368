#pragma once

#include "game/garage/equipment/EquipmentType.h"

namespace brumvex {

/// The families by which information screens and the shop name things.
struct Gadgets_GetInfos {
    NESTED_ENUM(Types, none, Gadgets, Rams, Turrets, Drones, Bombs, Cars)

    static Gadgets_GetInfos& Instance();
    /// An `Error` for a family that is no equipment.
    static EquipmentType Convert(Types type);
};

} // namespace brumvex
