#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "engine/render/Sprite.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <string>
#include <vector>

namespace brumvex {

class Faults;

/// The parts of the rocket, which lie hidden in levels.
struct RocketPartsConfig : AbstractConfig<RocketPartsConfig> {
    static constexpr const char* kTableName = "RocketParts_Config";

    struct Part {
        int ID = 0;
        std::string PathPart; ///< The template shown at its level on the map
        Sprite Ico;
        Where source;

        FIELDS(Part, ID, PathPart, Ico)
    };

    std::vector<Part> Parts;
    Where source;

    FIELDS(RocketPartsConfig, Parts)

    /// Null, with a logged error, for an unknown id.
    const Part* GetPart(int id) const;

    void Check(Faults& faults) const;
};

} // namespace brumvex
