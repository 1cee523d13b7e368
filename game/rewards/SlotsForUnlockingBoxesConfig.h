#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "game/core/config/GameConstants.h"
#include "game/core/config/Resources.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/core/toolkit/MultyEnums.h"

#include <vector>

namespace brumvex {

class Faults;

/// The garage's slots in which gift boxes unlock.
struct SlotsForUnlockingBoxesConfig : AbstractConfig<SlotsForUnlockingBoxesConfig> {
    struct BoxSlotUnlocking {
        int id = 0;
        /// An amount to pay, or a number of stars to have.
        MultyEnums::EnumElementPair<int, ResourcesType, GameConstants::StarEnum> price;
        bool isDefaultUnlocked = false;
        bool isComingSoon = false; ///< Not shown yet
        Where source;

        FIELDS(BoxSlotUnlocking, id, price, isDefaultUnlocked, isComingSoon)
    };

    std::vector<BoxSlotUnlocking> slots;
    Where source;

    FIELDS(SlotsForUnlockingBoxesConfig, slots)

    /// Null if there is none.
    const BoxSlotUnlocking* FindById(int id) const;

    void Check(Faults& faults) const;
};

} // namespace brumvex
