#pragma once

#include "engine/base/Enum.h"
#include "engine/content/Fields.h"

#include <array>

namespace brumvex {

ENUM(EquipmentType, None, Bomb, Drone, Gadget, Turret, Ram)
ENUM(Rarity, Common = 1, Rare, Epic, Legendary)

/// Every kind but `None`, in the order of a car's slots.
inline constexpr std::array kEquipmentTypes{EquipmentType::Bomb, EquipmentType::Drone, EquipmentType::Gadget,
                                            EquipmentType::Turret, EquipmentType::Ram};

/// An item as a slot holds it or an offer gives it.
struct EquipmentData {
    EquipmentType type = EquipmentType::None;
    int id = 0; ///< The design, within its kind
    int tier = 0;

    FIELDS(EquipmentData, type, id, tier)
    bool operator==(const EquipmentData&) const = default;
};

} // namespace brumvex
