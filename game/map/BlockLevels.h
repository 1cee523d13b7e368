#pragma once

#include "engine/content/Checks.h"
#include "game/core/config/Resources.h"
#include "game/core/toolkit/AbstractConfig.h"

namespace brumvex {

/// What it costs to repair each road block of the map.
struct BlockLevels : AbstractConfig<BlockLevels> {
    static constexpr const char* kTableName = "BlockLevels_Config";

    struct BlockLevel {
        struct ResourceToUnlock {
            NESTED_ENUM(ResourceTypeToUnlock, Alloy, Chems, Electronics, Energycell, Ruby)

            ResourceTypeToUnlock ResourceType = ResourceTypeToUnlock::Alloy;
            int Count = 0;

            FIELDS(ResourceToUnlock, ResourceType, Count)

            /// The resource as the player's wallet names it.
            ResourcesType PaidFrom() const;
        };

        int ID = 0;
        std::string Description; ///< Text key
        std::vector<ResourceToUnlock> ResourceToUnlocks;
        Where source;

        FIELDS(BlockLevel, ID, Description, ResourceToUnlocks)
    };

    std::vector<BlockLevel> LevelsBlockers;

    FIELDS(BlockLevels, LevelsBlockers)

    const BlockLevel* GetBlockLevelByID(int id) const;
    /// Whether the player can pay the repair.
    bool GetCanByuBlockById(int id) const;
    void Check(Faults& faults) const;
};

} // namespace brumvex
