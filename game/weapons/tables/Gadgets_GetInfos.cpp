/*
 * Translates a display family into the equipment type behind it; Convert is static and so needs no
 * instance.
 */
#include "game/weapons/tables/Gadgets_GetInfos.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"

namespace brumvex {

Gadgets_GetInfos& Gadgets_GetInfos::Instance()
{
    return Service<Gadgets_GetInfos>();
}

EquipmentType Gadgets_GetInfos::Convert(Types type)
{
    switch (type) {
    case Types::Gadgets: return EquipmentType::Gadget;
    case Types::Rams: return EquipmentType::Ram;
    case Types::Turrets: return EquipmentType::Turret;
    case Types::Drones: return EquipmentType::Drone;
    case Types::Bombs: return EquipmentType::Bomb;
    // `none` and `Cars` land here, so a caller must rule them out before converting.
    default: throw Error("Undefine type");
    }
}

} // namespace brumvex
