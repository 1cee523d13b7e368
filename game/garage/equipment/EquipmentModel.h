#pragma once

#include "game/garage/equipment/EquipmentType.h"

namespace brumvex {

/// An item as slots and panels show it.
struct EquipmentModel {
    EquipmentType Type;
    int Id;
    int Tier;
    int VisualizeTier; ///< Whose colours it wears; no part of its identity

    EquipmentModel(EquipmentType type, int id, int tier) : Type(type), Id(id), Tier(tier), VisualizeTier(tier) {}

    /// From an item of the player's inventory.
    template <class OwnedItem>
        requires requires(OwnedItem item) { item.configElemID; }
    explicit EquipmentModel(const OwnedItem& item)
        : Type(item.type), Id(item.configElemID), Tier(item.tier), VisualizeTier(item.VisualizeTier())
    {}

    bool operator==(const EquipmentModel& other) const
    {
        return Type == other.Type && Id == other.Id && Tier == other.Tier;
    }
};

} // namespace brumvex
