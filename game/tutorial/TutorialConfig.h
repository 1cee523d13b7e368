#pragma once

#include "engine/base/Enum.h"
#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <string>
#include <vector>

namespace brumvex {

class Faults;

/// The tutorials of the map and the garage.
struct TutorialConfig : AbstractConfig<TutorialConfig> {
    struct Pattern {
        NESTED_ENUM(Type, Map_StartLevel_A1, Garage_Boxes, Garage_Equip_Equipment, Garage_Merge_Equipment,
                    Garage_UpgradeCar)

        Type type{};
        std::string name; ///< A label for designers

        FIELDS(Pattern, type, name)
    };

    std::vector<Pattern> Patterns;
    Where source;

    FIELDS(TutorialConfig, Patterns)

    /// Null if there is none.
    const Pattern* FindBy(Pattern::Type type) const;
    bool IsExist(Pattern::Type type) const { return FindBy(type) != nullptr; }

    void Check(Faults& faults) const;
};

} // namespace brumvex
