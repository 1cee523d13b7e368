#pragma once

#include "engine/content/Checks.h"
#include "game/core/config/GarageKinds.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/garage/equipment/EquipmentType.h"

namespace brumvex {

/// When each entry of the library opens, and what it pays once.
struct ConfigLibrary : AbstractConfig<ConfigLibrary> {
    static constexpr const char* kTableName = "Config_Library";

    NESTED_ENUM(Type, Ruby, Alloy, Chems, Electronics, Energycell, GoldenKeys, SilverKeys)

    struct LibrariItem {
        int id = 0;           ///< Of the enemy or the design
        int countForOpen = 1; ///< Enemies met or items obtained
        Type typeReward = Type::Ruby;
        int countReward = 1;
        Where source;

        FIELDS(LibrariItem, id, countForOpen, typeReward, countReward)
    };

    struct ListItems {
        std::vector<LibrariItem> items;
        Where source;

        FIELDS(ListItems, items)
    };

    ListItems EnemyCFG, GadgetsCFG, BombsCFG, TurretsCFG, RamsCFG, DronesCFG;

    FIELDS(ConfigLibrary, EnemyCFG, GadgetsCFG, BombsCFG, TurretsCFG, RamsCFG, DronesCFG)

    const LibrariItem* GetItemFromTypeAndId(GarageLibraryVisualizeType type, int id) const;
    /// An `Error` for `None`.
    const ListItems& GetListItemsByType(EquipmentType equipmentType) const;
    void Check(Faults& faults) const;
};

} // namespace brumvex
