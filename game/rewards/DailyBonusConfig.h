#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "engine/render/Sprite.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/garage/equipment/EquipmentType.h"
#include "game/rewards/DailyBonusType.h"

#include <vector>

namespace brumvex {

class Faults;

/// The calendar of daily bonuses.
struct DailyBonusConfig : AbstractConfig<DailyBonusConfig> {
    static constexpr const char* kTableName = "DailyBonus_Config";

    struct DailyBonusByDayArr {
        struct DailyBonusByDay {
            using Type = DailyBonusType;

            Type BonusType = Type::Ruby;
            int Count = 0;
            int Id = 0;   ///< The car or the equipment design, for kinds that need one
            int tier = 0; ///< Of an equipment bonus
            /// Not read: the kind follows from `BonusType`.
            EquipmentType equipmentType = EquipmentType::None;
            Sprite Ico; ///< For resources and keys; the other kinds show their own picture
            Where source;

            FIELDS(DailyBonusByDay, BonusType, Count, Id, tier, equipmentType, Ico)
        };

        /// What this day gives in the first cycle, the second and so on; the last one repeats.
        std::vector<DailyBonusByDay> ListProgressiveDailyBonuses{DailyBonusByDay()};
        Where source;

        FIELDS(DailyBonusByDayArr, ListProgressiveDailyBonuses)
    };

    std::vector<DailyBonusByDayArr> DailyBonusesList; ///< Day 1 first
    Where source;

    FIELDS(DailyBonusConfig, DailyBonusesList)

    bool HasDay(int dayNumber) const { return dayNumber >= 1 && dayNumber <= std::ssize(DailyBonusesList); }
    // A day outside the cycle is an `Error`.
    /// The position of that day's last reward.
    int LastIndexOfDay(int dayNumber) const;
    const DailyBonusByDayArr& GetBonusDayArrByDayNumber(int dayNumber) const;
    /// What that day gives in the player's current cycle.
    const DailyBonusByDayArr::DailyBonusByDay& GetBonusByDayNumber(int dayNumber) const;

    void Check(Faults& faults) const;
};

} // namespace brumvex
